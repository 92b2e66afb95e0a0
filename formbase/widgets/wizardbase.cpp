/*
 * Runs wizard pages whose widgets are bound to the fields of a worksheet data object. initUI()
 * binds and fills the pages; later a widget's signal reaches a slot, a store call takes the value
 * from the sender, and refreshAfter() refills the whole page if a field comes back. m_bUpdating is
 * true for the length of a refill.
 */
#include "widgets/wizardbase.h"

#include "core/fields.h"
#include "forms/wsbasedata.h"
#include "widgets/lineedits.h"

#include <QPlainTextEdit>

// ---------------------------------------------------------------- WizardBase

WizardBase::WizardBase(QWidget *parent, const QString &title)
    : QWizard(parent, Qt::WindowFlags())
{
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(title);
}

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
    const QList<int> ids = pageIds();
    for (int id : ids) {
        // Pages of other classes fail the cast and are skipped. Binding comes before filling,
        // because the fill walks the binding tables.
        if (auto *wizardPage = qobject_cast<PpgWizardPage *>(page(id))) {
            wizardPage->AssociateFormData();
            wizardPage->GetDataFromDoc();
        }
    }
}

// ------------------------------------------------------------- PpgWizardPage

PpgWizardPage::PpgWizardPage(CWSBaseData *data, CTaxData_Form *, QWidget *parent)
    : QWizardPage(parent)
    , FieldBindingTables(this)
    , m_pData(data)
    , m_pAmountFilter(new ActionOnEvent(ActionOnEvent::KIND_AMOUNT))
{
}

PpgWizardPage::~PpgWizardPage() = default;

void PpgWizardPage::AssociateFormData()
{
}

void PpgWizardPage::GetDataFromDoc()
{
    // The flag is raised before the first widget is touched, and the data is prepared before its
    // values are read into the widgets.
    m_bUpdating = true;
    if (m_pData)
        m_pData->prepareForDisplay();
    applyFieldFormats();
    for (DoubleLineEdit *edit : m_amounts.widgets)
        m_pAmountFilter->installOn(edit);
    fillWidgets(false);
    for (auto it = m_multiLineTexts.fields.cbegin(); it != m_multiLineTexts.fields.cend(); ++it) {
        // Only a changed text is set: setting it would move the cursor of
        // the edit being typed in back to the start after every key.
        const QString text = it.value()->m_value.m_str;
        if (it.key()->toPlainText() != text)
            it.key()->setPlainText(text);
    }
    m_bUpdating = false;
}

void PpgWizardPage::PutDataToDoc()
{
    putWidgetsToFields();
}

// Writes the page back before the wizard moves on. It returns true in every case, so a page that
// must hold the user back has to override it.
bool PpgWizardPage::validatePage()
{
    PutDataToDoc();
    return true;
}

// Null skips the refill and leaves the widgets as they are.
void PpgWizardPage::refreshAfter(CField *stored)
{
    if (stored)
        GetDataFromDoc();
}

// This slot and those below rely on sender(), which is null when they are called directly and not
// by a signal.
void PpgWizardPage::onStringEditFinished()
{
    refreshAfter(storeTextFrom(sender()));
}

void PpgWizardPage::onMultiLineEditFinished()
{
    refreshAfter(storeMultiLineFrom(sender()));
}

void PpgWizardPage::onFloatEditFinished()
{
    refreshAfter(storeAmountFrom(sender()));
}

void PpgWizardPage::onBoolChanged(int state)
{
    refreshAfter(storeBoolFrom(sender(), state));
}

void PpgWizardPage::onRadioIdClicked(int)
{
    refreshAfter(storeRadioFrom(sender()));
}

void PpgWizardPage::onDateChanged(const QDate &)
{
    refreshAfter(storeDateFrom(sender()));
}

void PpgWizardPage::onCmbCurIndexChanged(int)
{
    refreshAfter(storeCodeFrom(sender()));
}

// --------------------------------------------------------------- PpgBaseData

PpgBaseData::~PpgBaseData() = default;

int PpgBaseData::initData()
{
    return 0;
}

int PpgBaseData::checkData()
{
    return 0;
}
