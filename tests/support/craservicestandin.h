#ifndef CRASERVICESTANDIN_H
#define CRASERVICESTANDIN_H

#include "soapstandin.h"

#include <QQueue>

// The CRA's web services on their host, as the program meets them: the T2
// internet-filing service (return filing with the ".cor" file attached, and
// pre-validation), and the form-filing service (T1135). Answers are SOAP 1.1
// envelopes with the prefixes the CRA uses ("soapenv", "tgif", "t2ersp",
// "t2nrsp", "t1rsp"). Each operation answers the next queued answer, or its
// default: the filing is confirmed, pre-validation succeeds, the form is
// accepted with result code 480.
class CraServiceStandIn : public SoapServiceStandIn
{
public:
    static const char kT2Path[];
    static const char kFormFilingPath[];
    static const char kTgifNamespace[];

    // One request to the T2 service.
    struct T2Request
    {
        QByteArray contentType;
        QList<ReceivedPart> parts; // a filing: the envelope, then the ".cor" file
        QByteArray envelope;       // the SOAP envelope as sent
        QByteArray attachment;     // a filing's ".cor" file as sent
        ReceivedXml xml;           // the envelope
        QString operation;         // local name of the body's element: "fileReturn" or "preValidate"
        QString username;
        QString password;
        QString field(const QString &name) const; // a child of tgif:preValidate
        static T2Request read(const LoopbackRequest &raw);
    };

    // One request to the form-filing service.
    struct FormFilingRequest
    {
        QByteArray contentType;
        QByteArray body;
        ReceivedXml xml;
        QString kind; // "T2EfileReturnRequest", "T2NetfileReturnRequest" or "T5ReturnRequest"
        // Below the request element, e.g. "TaxProfessionalData/PasswordID".
        QString value(const QString &childPath) const;
        QStringList children() const; // local names below the request element
        static FormFilingRequest read(const LoopbackRequest &raw);
    };

    // What the form-filing service answers inside its response element; the
    // element and the result-code names follow the request (T2EfileReturnResponse
    // or T2NetfileReturnResponse; T5ResultCode for a partnership).
    struct FormAnswer
    {
        QString resultCode = QStringLiteral("480");
        QString transmissionNumber;
        QString corporationName;
        QString businessNumber;
        QString taxYear;
        QByteArray fileReturnResponse; // content of t1rsp:FileReturnResponse, as sent; none when empty
    };

    // ---- answers of the T2 service
    // A null timestamp leaves tgif:TimestampDateTime out.
    static LoopbackResponse filingConfirmation(const QString &number, const QString &timestamp);
    // prefixed: the message's children carry the tgif prefix.
    static LoopbackResponse filingError(const QString &code, const QString &text, bool prefixed = true);
    static LoopbackResponse preValidation(const QString &flag, const QString &timestamp);
    static LoopbackResponse preValidationError(const QString &code, const QString &text, bool prefixed = true);
    // ---- answers of either service
    // A null text leaves faultstring out.
    static LoopbackResponse soapFault(const QString &faultCode, const QString &text, int status = 500);
    static LoopbackResponse plainText(int status, const QByteArray &body);
    // ---- content of t1rsp:FileReturnResponse
    static QByteArray t1Confirmation(const QString &text);
    static QByteArray t1ProcessingError(const QString &text, const QString &errorCode, const QStringList &details);
    static QByteArray t1Rejection(const QStringList &texts);
    static QByteArray t1SystemError(const QStringList &texts);

    void queueFilingAnswer(const LoopbackResponse &response) { m_filing.enqueue(response); }
    void queuePreValidationAnswer(const LoopbackResponse &response) { m_preValidation.enqueue(response); }
    void queueFormAnswer(const FormAnswer &answer);
    void queueFormResponse(const LoopbackResponse &response); // as it stands: faults, text

    QList<T2Request> t2Requests() const;
    QList<FormFilingRequest> formFilingRequests() const;

protected:
    LoopbackResponse answer(const LoopbackRequest &request) override;

private:
    struct FormReply
    {
        bool raw = false;
        LoopbackResponse response;
        FormAnswer answer;
    };

    LoopbackResponse answerT2(const LoopbackRequest &request);
    LoopbackResponse answerFormFiling(const LoopbackRequest &request);

    QQueue<LoopbackResponse> m_filing;
    QQueue<LoopbackResponse> m_preValidation;
    QQueue<FormReply> m_forms;
    int m_confirmations = 0;
};

#endif
