#ifndef SIGVAULTCLIENT_H
#define SIGVAULTCLIENT_H

#include "core/cstring.h"

#include <QString>

class QWidget;

// Client of the Sigvault document-signing service. Every call is one HTTPS
// POST to the setting SigvaultServer, made on the GUI thread and waited for;
// the account comes from SigvaultEmail and SigvaultPswd.
//
// The service address must be https ("http" only in test mode, MODEDEBUG),
// with no user name, path, query or fragment; any other address sends
// nothing and the call fails. The account password travels only to https or
// this machine.

// What a filing report says about the return that was filed (T2 items 102,
// 101, 997 and 110).
struct SigvaultTaxpayer
{
    QString businessNumber;
    QString name;
    QString taxYearEnd; // "yyyyMMdd"
    QString phone;
};

// Request-signature source text: the software tag, the function, the tag and
// "_", the form code, the data and the text agreed with the service (the
// setting RequestSignSecret).
void MakeRequestSignSource(const char *function, const QString &form, const QString &data, CString &out);

// True when the account is set; otherwise tells the user and returns false.
bool CheckSigvaultAccountSet(QWidget *parent);

// 0 and the access token, or 99 (the user has been told).
int SigvaultLogin(QWidget *parent, QString &token);

// Sends the PDF to the taxpayer for download, after the user confirms. Each
// send has its own random password, shown in the confirmation only: the
// preparer passes it on apart from the e-mail, which does not carry it.
void SendForEDelivery(QWidget *window, int formType, const QString &email, const QString &businessNumber,
                      const QString &name, const QString &taxYearEnd, const QString &pdfPath);

// Sends the PDF to the taxpayer for signature, after the user confirms, with
// a one-time password as for e-delivery. For
// the T183 Corp (form 131) the id the service gives back is stored in
// *requestId, which the caller keeps as the form's signature request id.
void SendForESignature(QWidget *window, int formType, bool withDatePosition, const QString &email,
                       const QString &businessNumber, const QString &name, const QString &taxYearEnd,
                       const QString &pdfPath, QString *requestId);

// Records a filing with the service when the setting FilingReport is on.
// 0 sent (or reports off), -100 the request failed, -99 the reply was not
// accepted. Silent.
enum { SIGVAULT_REPORT_OK = 0, SIGVAULT_REPORT_NOT_ACCEPTED = -99, SIGVAULT_REPORT_FAILED = -100 };
int PostFilingReport(const SigvaultTaxpayer &taxpayer, int formType, bool success, const QString &confirmationCode,
                     const QString &filingMessage);

// The status of a signature request, with a token of SigvaultLogin; the
// reply is the caller's to read. False when the request failed.
bool SigvaultQuerySignatureStatus(const QString &token, const QString &requestId, QString &reply);

// Whether the typed e-mail and password are an account, before they are
// saved; the reply is the caller's to read. False when the request failed.
bool SigvaultVerifyAccount(const QString &email, const QString &password, QString &reply);

#endif
