/*
 * Collects the corporation's basic data on the wizard's first page and checks it before the user
 * may go on. AssociateFormData() fills the lists and binds each widget to a field; validatePage()
 * stores the edits, then judges the stored fields rather than the widgets.
 */
#include "windows/ppgnewreturnbasic_tab1.h"

#include "ui_ppgnewreturnbasic_tab1.h"

#include "windows/ppgdatanewreturnbasic.h"

#include "util/checks.h"
#include "widgets/msgdialogs.h"

namespace {
// The tax years this version can compute.
const char kFirstSupportedDate[] = "01/01/2024";
// The last day is itself allowed: a year ending 2027-05-31 passes, one ending 2027-06-01 is
// refused.
const char kLastSupportedDate[] = "05/31/2027";
const char kSupportedDateFormat[] = "MM/dd/yyyy";

// Spaces alone count as blank.
bool isBlank(const CString &text)
{
    return text.m_str.trimmed().isEmpty();
}

// The text must follow kSupportedDateFormat exactly, or the result is an invalid date and the
// range check loses its meaning.
QDate supportedDate(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), QString::fromLatin1(kSupportedDateFormat));
}
} // namespace

PpgNewReturnBasic_tab1::PpgNewReturnBasic_tab1(CWSBaseData *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent)
    , ui(new Ui::PpgNewReturnBasic_tab1)
{
    ui->setupUi(this);
}

PpgNewReturnBasic_tab1::~PpgNewReturnBasic_tab1()
{
    delete ui;
}

void PpgNewReturnBasic_tab1::AssociateFormData()
{
    auto *d = dynamic_cast<PpgDataNewReturnBasic *>(m_pData);
    if (!d)
        return;
    ui->fld_tys->setCalendarPopup(true);
    ui->fld_tye->setCalendarPopup(true);
    // Filled before they are bound, so loading stores nothing.
    ui->fld_TaxProv->LoadProvs();
    ui->fld_TaxProv->setFocusPolicy(Qt::StrongFocus);
    ui->fld_BusiType->loadT2Sch5CorpTypes();
    ui->fld_BusiType->setFocusPolicy(Qt::StrongFocus);

    bindText(ui->fld_BusiName, &d->fld_BusiName);
    bindText(ui->fld_BN1, &d->fld_BN1);
    bindText(ui->fld_BN2, &d->fld_BN2);
    bindDate(ui->fld_tys, &d->fld_tys);
    bindDate(ui->fld_tye, &d->fld_tye);
    bindCodeList(ui->fld_TaxProv, &d->fld_TaxProv);
    bindCodeList(ui->fld_BusiType, &d->fld_BusiType);
}

bool PpgNewReturnBasic_tab1::validatePage()
{
    // Must come first: the checks below read the data object, which could otherwise lack the
    // latest edits.
    PutDataToDoc();
    auto *d = dynamic_cast<PpgDataNewReturnBasic *>(m_pData);
    if (!d)
        return false;
    // An edit at its minimum shows "0000/01/01": no date was given.
    if (!ui->fld_tys->nullDate().isValid())
        d->fld_tys.setNull();
    if (!ui->fld_tye->nullDate().isValid())
        d->fld_tye.setNull();

    // Read after the clearing above, so a date that was not given is judged as cleared.
    const QDate start = d->fld_tys.m_date;
    const QDate end = d->fld_tye.m_date;
    const QDate first = supportedDate(kFirstSupportedDate);
    const QDate last = supportedDate(kLastSupportedDate);
    QString problem;
    // The first failed check sets the only message. Validity and order of the dates are tested
    // before the supported range, so the range comparison sees real dates. Equal start and end
    // dates are refused; 2026-01-01 to 2026-12-31 passes every date check.
    if (isBlank(d->fld_BusiName.m_value) || !CheckT2ValidChar(d->fld_BusiName.m_value))
        problem = tr("Please enter a valid business name.");
    else if (isBlank(d->fld_BN1.m_value) || isBlank(d->fld_BN2.m_value))
        problem = tr("Please enter business number.");
    else if (!start.isValid() || !end.isValid() || start >= end)
        problem = tr("Please enter a valid tax year start and end date.");
    else if (start < first || end > last)
        problem = tr("This version of Quorvin can only process tax year dates between ")
                  + first.toString(QStringLiteral("yyyy/MM/dd")) + tr(" to ")
                  + last.toString(QStringLiteral("yyyy/MM/dd"));
    if (problem.isEmpty())
        return true;
    // Returning false after the message keeps the wizard on this page.
    gMsgInformation(problem, this);
    return false;
}
