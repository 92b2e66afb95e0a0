#ifndef ALBERTASTANDIN_H
#define ALBERTASTANDIN_H

#include "soapstandin.h"

#include <QPair>
#include <QQueue>

// Alberta's corporate income tax net-filing service (SOAP 1.2), as the
// program meets it. The answer to a filing is an "S:Envelope" whose "S:Body"
// holds "fileReturnResponse" with one "return" element per item, each with a
// "code" and a "type": 30001 the confirmation number, 30002 and 30003
// informational texts, 30004 the corporation's account number, 30005 the tax
// year end, 30006 the receipt time; other codes are errors. It answers the
// next queued answer, or by default: a well-formed AT1 return submission is
// confirmed, anything else gets error item 40001.
class AlbertaNetFileStandIn : public SoapServiceStandIn
{
public:
    static const char kPath[];
    static const char kCitNamespace[];

    using Item = QPair<QString, QString>; // code, type

    struct Request
    {
        QByteArray contentType;
        QByteArray body;
        ReceivedXml xml;
        QString operation; // local name of the body's element: "fileReturn"
        QString at1Xml;    // the text of arg0: the AT1 filing XML
        static Request read(const LoopbackRequest &raw);
    };

    static LoopbackResponse items(const QList<Item> &items);
    // A SOAP 1.2 fault.
    static LoopbackResponse soapFault(const QString &reason, int status = 500);

    void queueItems(const QList<Item> &list) { m_answers.enqueue(items(list)); }
    void queueResponse(const LoopbackResponse &response) { m_answers.enqueue(response); }

    QList<Request> requests() const;

protected:
    LoopbackResponse answer(const LoopbackRequest &request) override;

private:
    QQueue<LoopbackResponse> m_answers;
    int m_confirmations = 0;
};

#endif
