/*
 * Connects the widgets of one form page to the fields of its tax form. The first syncData() lets
 * the page bind its widgets and then fills them, and later calls only refill them. After that, an
 * edit reaches a slot, the slot stores the widget's value through the binding tables, and
 * CalcFormData() emits signalCalc for the stored field. m_bUpdating is set during a fill so that
 * the widgets' own change signals are not taken for edits. Worksheet requests and the Enter key
 * arrive through event(), while a CSV import writes to the form directly and bypasses the widgets.
 */
#include "widgets/basetaxpage.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/formregistry.h"
#include "forms/taxdataform.h"
#include "util/csv.h"
#include "util/filehelpers.h"
#include "util/texthelpers.h"
#include "widgets/csvimportdialog.h"
#include "widgets/events.h"
#include "widgets/lineedits.h"
#include "widgets/msgdialogs.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"
#include "widgets/wizardbase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>

#include <cmath>

namespace {
const int kBoldCaptionAbove = 10;
// Base size of the worksheet window; the page's own extra size is added to it, so an extra width
// of 100 gives a window 870 wide.
const int kWorksheetWidth = 770;
const int kWorksheetHeight = 640;
// Rows named one by one in an import report; the rest are counted.
const int kReportedRows = 20;

// The cell as a number by the rule of myStringToDouble; false when it is not
// one, so that a stray text never passes for an amount of 0.
bool cellNumber(const std::string &cell, double &value)
{
    // These characters are removed before the test, so "1,234.50" is read as 1234.50.
    static const QString dropped = QStringLiteral(",\"#!*()[]{}<>");
    QString kept;
    for (QChar c : QString::fromUtf8(cell.c_str()))
        if (!dropped.contains(c))
            kept += c;
    // An empty cell, or one holding only dropped characters, is refused here rather than read as
    // 0.
    if (kept.isEmpty() || !isNumericStr(CString(kept), false))
        return false;
    bool ok = false;
    // The C locale makes the point the decimal sign whatever the user's regional settings are.
    const double v = QLocale::c().toDouble(kept, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// With 25 lines the report shows the first 20 and then "... and 5 more.", which keeps the message
// box to a readable height.
QString reportLines(const QStringList &lines)
{
    QStringList shown = lines.mid(0, kReportedRows);
    if (lines.size() > kReportedRows)
        shown << QStringLiteral("... and %1 more.").arg(lines.size() - kReportedRows);
    return shown.join(QLatin1Char('\n'));
}
}

// ---------------------------------------------------------------- BaseTaxPage

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent)
    : QWidget(parent)
    , FieldBindingTables(this)
    , m_pData(form)
    , m_nPageNo(pageNumber)
    , m_pParent(parent)
    , m_pTextFilter(new ActionOnEvent(ActionOnEvent::KIND_TEXT))
    , m_pDateFilter(new ActionOnEvent(ActionOnEvent::KIND_DATE))
    , m_pAmountFilter(new ActionOnEvent(ActionOnEvent::KIND_AMOUNT))
{
}

// A page known by a text id has page number 0, so with a null or blank id getTitle() falls back to
// "Page 0".
BaseTaxPage::BaseTaxPage(const char *textId, CTaxData_Form *form, QWidget *parent)
    : BaseTaxPage(0, form, parent)
{
    m_strTextId = textId ? QString::fromUtf8(textId) : QString();
}

// Defined here because the header only forward-declares ActionOnEvent, and unique_ptr needs the
// complete type to delete it.
BaseTaxPage::~BaseTaxPage() = default;

QString BaseTaxPage::getTitle() const
{
    const QString id = m_strTextId.trimmed();
    if (!id.isEmpty())
        return id;
    return QCoreApplication::translate("BaseTaxPage", "Page %1").arg(m_nPageNo);
}

// Must run after the derived page is fully constructed, because AssociateFormData() is virtual.
void BaseTaxPage::syncData()
{
    // Binding a second time would connect the slots again, and each edit would then be stored and
    // calculated twice.
    if (m_bAssociated) {
        GetDataFromDoc();
        return;
    }
    AssociateFormData();
    m_bAssociated = true;
    // Formats and filters walk the binding tables, so they have to follow AssociateFormData().
    // Lengths and decimals are set before the fill so that the values are shown with them.
    applyFieldFormats();
    for (QLineEdit *edit : m_texts.widgets)
        m_pTextFilter->installOn(edit);
    for (StyledDateEdit *edit : m_dates.widgets)
        m_pDateFilter->installOn(edit);
    for (DoubleLineEdit *edit : m_amounts.widgets)
        m_pAmountFilter->installOn(edit);

    // Captions that are empty or longer than 10 characters become bold: one of 11 characters does,
    // one of 10 does not. Boxes that are not StyledCheckBox are left alone.
    for (QCheckBox *box : m_checkBoxes.widgets) {
        auto *styled = qobject_cast<StyledCheckBox *>(box);
        const int captionLength = box->text().length();
        if (styled && (captionLength == 0 || captionLength > kBoldCaptionAbove))
            styled->makeBold();
    }

    // Multi-line texts are set once: a refill would throw away the cursor
    // and the undo history of a text being written.
    m_bUpdating = true;
    // setPlainText() emits textChanged, which is connected to onMultiLineEditFinished();
    // m_bUpdating keeps that slot from writing back to the field.
    for (auto it = m_multiLineTexts.fields.cbegin(); it != m_multiLineTexts.fields.cend(); ++it) {
        QPlainTextEdit *edit = it.key();
        edit->document()->setUndoRedoEnabled(false);
        edit->setUpdatesEnabled(false);
        edit->setPlainText(it.value()->m_value.m_str);
        edit->setUpdatesEnabled(true);
    }
    m_bUpdating = false;

    GetDataFromDoc();
}

// Setting a check box, list or date emits the same signals as a user's edit. Without the flag a
// refill would store values and ask for a recalculation for every widget that changes.
void BaseTaxPage::GetDataFromDoc()
{
    m_bUpdating = true;
    fillWidgets(true);
    m_bUpdating = false;
}

// Copies all editable widgets at once without emitting signalCalc; a caller that needs new results
// must ask for them.
void BaseTaxPage::PutDataToDoc()
{
    putWidgetsToFields();
}

int BaseTaxPage::AutoDataCorrection()
{
    return 0;
}

// Hook called after a code list's new value is stored and before the recalculation, so an override
// can adjust dependent fields in time. Its result is ignored there.
int BaseTaxPage::AfterFieldChanged(ENUMTYPE_FIELD, int, int)
{
    return 0;
}

// Makes the same choice as event(): an id found in m_mapForward names a source form, any other id
// stands for a worksheet.
QString BaseTaxPage::getTooltip(int attributeId)
{
    const auto it = m_mapForward.constFind(attributeId);
    if (it == m_mapForward.cend())
        return QStringLiteral("Press key or mouse to open worksheet");
    return QStringLiteral("Calculated from tax form [%1]")
        .arg(QString::fromLatin1(getFormInfo(it->nFormType).shortName));
}

int BaseTaxPage::CheckData(CField *, StringLineEdit *, std::string)
{
    return 0;
}

int BaseTaxPage::CalcFormData(CField *field)
{
    emit signalCalc(m_pData, field);
    return 1;
}

// Pages override this to call the bind functions. With this empty version the tables stay empty
// and fills do nothing.
void BaseTaxPage::AssociateFormData()
{
}

int BaseTaxPage::getWSDefaultTitle(int, QString &)
{
    return 0;
}

PpgWizardPage *BaseTaxPage::getWorksheetEditDlg(int, long, QString &)
{
    return nullptr;
}

// Asks the page for a title and then for the wizard page, which may still change the title.
// Without an override getWorksheetEditDlg() returns null and no window opens.
int BaseTaxPage::ShowWorksheetEditDlg(int worksheetType, long parameter)
{
    QString title;
    getWSDefaultTitle(worksheetType, title);
    PpgWizardPage *page = getWorksheetEditDlg(worksheetType, parameter, title);
    if (!page)
        return 0;

    WizardBase wizard(this, title);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // The wizard takes ownership of the page and deletes it when it goes out of scope, so
    // getWorksheetEditDlg() must return a new heap object on each call.
    wizard.addPage(page);
    wizard.setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoCancelButton);
    wizard.initUI(kWorksheetWidth + page->m_nExtraWidth, kWorksheetHeight + page->m_nExtraHeight);
    wizard.exec();
    // Runs however the wizard was closed. The worksheet may have changed several fields, so no
    // single one is named.
    CalcFormData(nullptr);
    return 0;
}

void BaseTaxPage::importExcelFile(CImportFromExcelDlg *)
{
}

int BaseTaxPage::importCSVFile(CImportFromExcelDlg *dlg)
{
    if (!dlg || !m_pData)
        return -1;
    const QString path = dlg->m_strCSVFilePath.m_str;
    // Checked before loading so that a folder gets its own message instead of the general one
    // about an unreadable file.
    if (QFileInfo(path).isDir()) {
        gMsgInformation(QStringLiteral("\"%1\" is a folder. Please choose a CSV file.").arg(path), this);
        return -1;
    }
    std::string text;
    if (path.isEmpty() || loadFileToString(dlg->m_strCSVFilePath, text, LOADFILE_UTF8) != 0) {
        gMsgInformation(QStringLiteral("The file \"%1\" cannot be read.").arg(path), this);
        return -1;
    }

    std::vector<std::vector<std::string>> rows;
    ParseCSV(text, rows);
    const int codeColumn = dlg->m_nFieldCodeColumn;
    const int amountColumn = dlg->m_nAmountColumn;
    const size_t used = std::min(rows.size(), size_t(CSV_IMPORT_MAX_ROWS));

    QStringList problems;
    for (size_t r = 0; r < used; ++r) {
        const std::vector<std::string> &row = rows[r];
        const int cells = int(row.size());
        // Columns count from 1 and rows may differ in length, so the check is made for each row. A
        // row too short for either column is skipped without a report.
        if (codeColumn < 1 || codeColumn > cells || amountColumn < 1 || amountColumn > cells)
            continue;
        // A row without a line number is a heading or a note, not data.
        double code = 0;
        if (!cellNumber(row[size_t(codeColumn - 1)], code) || std::trunc(code) < 1)
            continue;
        const int fieldNumber = int(std::trunc(code));
        const std::string &amountCell = row[size_t(amountColumn - 1)];
        double amount = 0;
        // A blank amount also lands here, so it is reported and leaves the field as it was instead
        // of setting it to 0.
        if (!cellNumber(amountCell, amount)) {
            problems << QStringLiteral("Row %1, line %2: \"%3\" is not a number; the amount was kept.")
                            .arg(r + 1)
                            .arg(fieldNumber)
                            .arg(QString::fromUtf8(amountCell.c_str()));
            continue;
        }
        // Rows are applied in file order, so a line number listed twice is set twice, the later
        // row last.
        m_pData->setFloatField(fieldNumber, amount);
    }

    if (rows.size() > used)
        problems << QStringLiteral("Only the first %1 rows of the file were imported.").arg(CSV_IMPORT_MAX_ROWS);
    if (!problems.isEmpty())
        gMsgInformation(QStringLiteral("Some rows of \"%1\" were not imported:\n%2").arg(path, reportLines(problems)),
                        this);
    return 0;
}

// A null field means that the signal came during a fill or from an unbound widget, so there is
// nothing to recalculate.
void BaseTaxPage::calcIfStored(CField *field)
{
    if (field)
        CalcFormData(field);
}

void BaseTaxPage::onStringEditFinished()
{
    calcIfStored(storeTextFrom(sender()));
}

// This runs on every change of the text, so it stores the value but does not ask for a
// recalculation at each keystroke.
void BaseTaxPage::onMultiLineEditFinished()
{
    storeMultiLineFrom(sender());
}

void BaseTaxPage::onFloatEditFinished()
{
    calcIfStored(storeAmountFrom(sender()));
}

void BaseTaxPage::onBoolChanged(int state)
{
    calcIfStored(storeBoolFrom(sender(), state));
}

void BaseTaxPage::onRadioIdClicked(int)
{
    calcIfStored(storeRadioFrom(sender()));
}

void BaseTaxPage::onDateChanged(const QDate &)
{
    calcIfStored(storeDateFrom(sender()));
}

void BaseTaxPage::onDateTimeChanged(const QDateTime &)
{
    calcIfStored(storeDateTimeFrom(sender()));
}

// The order matters: the old code is saved, the new one stored, AfterFieldChanged() told of both,
// and only then is the return recalculated. Going from 3 to 5 passes 3 as the previous value while
// the field already holds 5.
void BaseTaxPage::onCmbCurIndexChanged(int)
{
    int previous = 0;
    CIntField *field = storeCodeFrom(sender(), &previous);
    if (!field)
        return;
    qInfo("cmb: %s:%d", qUtf8Printable(sender()->objectName()), field->m_fieldNumber);
    AfterFieldChanged(ENUMTYPE_FIELD(0), field->m_fieldNumber, previous);
    CalcFormData(field);
}

void BaseTaxPage::onFocussed(bool hasFocus, StringLineEdit *pEdt)
{
    if (!pEdt || !hasFocus)
        return;
    // When the same edit gains focus again, as it can when the message box closes, only the memory
    // is cleared, so the message does not reappear at once.
    if (pEdt == m_pCurEdit) {
        m_pCurEdit = nullptr;
        return;
    }
    m_pCurEdit = pEdt;
    if (pEdt->mode() == StringLineEdit::MODE_FORWARD)
        showMsgBox(QMessageBox::Information, QStringLiteral("Forward form"),
                   QStringLiteral("to type %1").arg(pEdt->target()), QMessageBox::Ok, QMessageBox::NoButton, this);
    else if (pEdt->mode() == StringLineEdit::MODE_WORKSHEET)
        showMsgBox(QMessageBox::Information, QStringLiteral("worksheet"),
                   QStringLiteral("to field %1").arg(pEdt->target()), QMessageBox::Ok, QMessageBox::NoButton, this);
}

bool BaseTaxPage::event(QEvent *e)
{
    if (e->type() == QEvent::Type(EVENTID_NEED_WORKSHEET)) {
        if (auto *request = dynamic_cast<EventNeedWorksheet *>(e)) {
            const int attributeId = request->m_value;
            const auto it = m_mapForward.constFind(attributeId);
            if (it != m_mapForward.cend()) {
                // m_pParent is the parent given to the constructor. It does not follow a later
                // reparenting, such as the one by ScrollTaxForm, so that widget must outlive the
                // page. The event queue owns and deletes the posted event.
                if (m_pParent)
                    QCoreApplication::postEvent(m_pParent, new EventForwardEdit(it->nFormType));
            } else {
                ShowWorksheetEditDlg(attributeId, 0);
            }
            return true;
        }
    }
    // Enter acts like Tab. Returning true ends the event here, so it does not travel on to a
    // parent such as a dialog with a default button.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The edit has already finished on the key; leaving it must not
            // finish it, and recalculate the return, a second time.
            QSignalBlocker quiet(QApplication::focusWidget());
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::event(e);
}

// --------------------------------------------------------- LastYearDataFields

LastYearDataFields::LastYearDataFields() = default;

void LastYearDataFields::displayLastYearFields(bool show, bool enable)
{
    for (const QPointer<QWidget> &widget : m_lastYearWidgets) {
        // The QPointer becomes null when its widget is destroyed, so the list may safely outlast
        // its widgets.
        if (!widget)
            continue;
        widget->setVisible(show);
        widget->setEnabled(enable);
    }
}

// -------------------------------------------------------------- ScrollTaxForm

ScrollTaxForm::ScrollTaxForm(const QString &bkColor, QWidget *parent, QWidget *page)
    : QScrollArea(parent)
    , m_pContent(page)
{
    // The bars get a style of their own because the area's background set in setBKColor() would
    // otherwise apply to them too.
    const QString barStyle = QStringLiteral("background: #e0e0e0;");
    verticalScrollBar()->setStyleSheet(barStyle);
    horizontalScrollBar()->setStyleSheet(barStyle);
    setWidgetResizable(true);
    // setWidget() makes the page a child of the area, which then deletes it. A null page leaves
    // the area empty and getCtntWgt() returns null.
    if (page)
        setWidget(page);
    setBKColor(bkColor);
}

ScrollTaxForm::~ScrollTaxForm() = default;

// A style sheet without a selector also applies to child widgets, so the colour reaches the page
// as well as the area.
void ScrollTaxForm::setBKColor(const QString &color)
{
    m_strBKColor = color;
    setStyleSheet(QStringLiteral("background:%1").arg(color));
}
