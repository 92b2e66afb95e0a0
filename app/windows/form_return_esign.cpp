// The return window's e-signature road of the T183 Corp and the
// attach-documents page of a filing report.

#include "windows/form_return.h"

#include "document/individualtaxdata.h"
#include "esign/sigvaultclient.h"
#include "forms/formids.h"
#include "forms/formregistry.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/jsonobjectwrapper.h"
#include "shell/waitcursor.h"
#include "t183corp/taxdata_t183corp.h"

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

#include <exception>

namespace {

const char kAttachPagePath[] = "/filing-report/attach-documents";
const char kAttachSoftwareId[] = "QV17";

// The date a new request starts from; a later signature time replaces it.
const QDate kRequestResetDate(2000, 1, 1);

QString shortFormName(int formType)
{
    return QString::fromLatin1(getFormInfo(formType).shortName);
}

// A signing time as the service gives it; a time without a zone is UTC.
QDateTime signedTimeFromService(const QString &text)
{
    QDateTime at = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!at.isValid())
        return QDateTime();
    if (at.timeSpec() == Qt::LocalTime)
        at.setTimeSpec(Qt::UTC);
    return at.toLocalTime();
}

// A query key or value encoded whole, so that none can end its item or the
// query; an empty value still keeps its "=" (a null text would drop it).
QString queryText(const QString &text)
{
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    if (encoded.isNull())
        encoded = QLatin1String("");
    return encoded;
}

// The values the attach page is opened with, read from the filed form.
struct FiledForm
{
    QString confirmationCode;
    QString businessNumber;
    QString taxYearStart;
    QString taxYearEnd;
    QString yearEndTime;
};

// What each form gives of the page's values: field numbers, 0 for none.
struct FiledFormFields
{
    int formType;
    int businessNumber;
    int yearEndTime;
};

const FiledFormFields kFiledFormFields[] = {
    {FORM_T2, 102, 994},
    {FORM_T1135, 0, 0},
};

} // namespace

void Form_Return::requestT183CorpESignature()
{
    STRUCT_TAXFORM_ENTRY *entry = doc ? doc->FindForm(FORM_T183CORP, 0, false) : nullptr;
    auto *t183 = entry ? dynamic_cast<TaxData_T183Corp *>(entry->data) : nullptr;
    if (!t183) {
        AppMsgInformation(tr("Form[%1] is not in the tax return.").arg(shortFormName(FORM_T183CORP)));
        return;
    }
    t183->fld_ws_ESignedDate.m_dateTime.setDate(kRequestResetDate);
    getDataFromDocForAllPages();

    QString path;
    if (!saveBeforeOutput(path, false))
        return;
    generatePrintFile(3, true, FORM_T183CORP, entry->id, 0);
}

int Form_Return::getT183CorpESignTime()
{
    if (!CheckSigvaultAccountSet(this))
        return 99;
    auto *t183 = doc ? doc->form<TaxData_T183Corp>(FORM_T183CORP) : nullptr;
    const QString requestId = t183 ? t183->fld_ws_ESignedReturnReqID.m_value.m_str.trimmed() : QString();
    if (requestId.isEmpty()) {
        AppMsgInformation(tr("Form T183 E-Signature request has not been initiated!"), this);
        return 99;
    }

    // The login keeps its own wait cursor, off again before it tells of a failure.
    QString token;
    if (SigvaultLogin(this, token) != 0)
        return 99;
    QString reply;
    bool answered = false;
    {
        WaitCursorScope wait;
        answered = SigvaultQuerySignatureStatus(token, requestId, reply);
    }

    QString text = QStringLiteral("Status: ");
    if (!answered) {
        text = QStringLiteral("Network query failed, check firewall settings.");
    } else {
        try {
            JsonObjectWrapper json;
            json.parse(reply);
            QString status;
            QString completedAt;
            if (!json.contains("sr_id")) {
                text = QStringLiteral("Invalid result returned.") + reply;
            } else if (!json.contains("status")) {
                text += QStringLiteral(" Signature time is not available.");
            } else {
                json.getString("status", status);
                text += status;
                if (status.compare(QLatin1String("completed"), Qt::CaseInsensitive) != 0) {
                    text += QStringLiteral(" Signature time is not available.");
                } else if (!json.contains("completed_at_utc")) {
                    text += QStringLiteral(" No signed time is returned.");
                } else {
                    json.getString("completed_at_utc", completedAt);
                    text += QStringLiteral(" Signed time: %1").arg(completedAt);
                    // An unreadable time leaves the stored one as it was.
                    const QDateTime signedAt = signedTimeFromService(completedAt);
                    if (signedAt.isValid()) {
                        t183->fld_ws_ESignedDate.m_dateTime = signedAt;
                        getDataFromDocForAllPages();
                    }
                }
            }
        } catch (const std::exception &) {
            text = QStringLiteral("Network query failed critically.");
        }
    }
    AppMsgInformation(text, this);
    return 0;
}

int Form_Return::attachDocumentsToFilingReport(int formType)
{
    const FiledFormFields *fields = nullptr;
    for (const FiledFormFields &candidate : kFiledFormFields)
        if (candidate.formType == formType)
            fields = &candidate;
    const CT2AppConfig *c = GetAppConfig();
    if (!fields && !(c && c->MODEDEBUG)) {
        AppMsgInformation(tr("This feature is still under development."), this);
        return 110;
    }

    auto read = [this, formType](int fieldNumber) {
        return fieldNumber > 0 ? formItemText(formType, fieldNumber).trimmed() : QString();
    };
    FiledForm filed;
    filed.confirmationCode = read(1000);
    filed.businessNumber = read(fields ? fields->businessNumber : 102);
    filed.taxYearStart = read(998);
    filed.taxYearEnd = read(997);
    filed.yearEndTime = read(fields ? fields->yearEndTime : 994);
    if (filed.confirmationCode.isEmpty()) {
        AppMsgInformation(tr("This return/form must have a successful filing confirmation code in the last 24 hours."),
                          this);
        return 111;
    }

    QUrl address(c ? c->SigvaultServer.m_str.trimmed() : QString(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // The browser opens whatever it is given: only a web page goes to it.
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        qWarning().noquote() << "attach page: the Sigvault server is not a web address";
        return 99;
    }
    address.setUserInfo(QString());
    address.setPath(QString::fromLatin1(kAttachPagePath));
    QUrlQuery query;
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("bn"), filed.businessNumber},
        {QStringLiteral("tax_type"), shortFormName(formType)},
        {QStringLiteral("confirmation_code"), filed.confirmationCode},
        {QStringLiteral("year_end_date"), filed.taxYearEnd},
        {QStringLiteral("softwareID"), QString::fromLatin1(kAttachSoftwareId)},
        {QStringLiteral("year_start_date"), filed.taxYearStart},
        {QStringLiteral("year_end_hourmin"), filed.yearEndTime},
    };
    for (const auto &item : items)
        query.addQueryItem(queryText(item.first), queryText(item.second));
    address.setQuery(query);
    address.setFragment(QString());

    qInfo().noquote() << address.toString(QUrl::FullyEncoded);
    return QDesktopServices::openUrl(address) ? 0 : 99;
}
