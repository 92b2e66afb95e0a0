/*
 * Plays the Alberta filing service for tests over a loopback connection. A request on its path
 * gets the next queued response or, with none queued, one worked out from the envelope and the
 * return inside it. Tests can afterwards read the received requests in parsed form through
 * requests().
 */
#include "albertastandin.h"

#include <QDateTime>

const char AlbertaNetFileStandIn::kPath[] =
    "/CITNetFile-PublicWebServices-context-root/CITReturnFilingSoap12HttpPort";
const char AlbertaNetFileStandIn::kCitNamespace[] = "http://cit.netfile.finance.alberta.ca/";

namespace {

const char kSoap12[] = "http://www.w3.org/2003/05/soap-envelope";
const QByteArray kSoap12Type = "application/soap+xml; charset=utf-8";

// Inserts the body as it is, so callers must escape texts before they pass them in.
QByteArray soap12Envelope(const QByteArray &body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<S:Envelope xmlns:S=\"") + kSoap12
           + "\">\n<S:Body>\n" + body + "</S:Body>\n</S:Envelope>\n";
}

} // namespace

// value(0) yields an empty operation when the body has no element, so an unusable request can
// still be read and listed.
AlbertaNetFileStandIn::Request AlbertaNetFileStandIn::Request::read(const LoopbackRequest &raw)
{
    Request r;
    r.contentType = raw.header("Content-Type");
    r.body = raw.body;
    r.xml = ReceivedXml::parseBody(r.contentType, raw.body);
    r.operation = r.xml.childNames(QStringLiteral("Envelope/Body")).value(0);
    r.at1Xml = r.xml.text(QStringLiteral("Envelope/Body/fileReturn/arg0"));
    return r;
}

// Parses the recorded requests again on each call and leaves out those sent to other paths.
QList<AlbertaNetFileStandIn::Request> AlbertaNetFileStandIn::requests() const
{
    QList<Request> list;
    for (const LoopbackRequest &raw : rawRequests())
        if (raw.path() == kPath)
            list.append(Request::read(raw));
    return list;
}

LoopbackResponse AlbertaNetFileStandIn::items(const QList<Item> &list)
{
    QByteArray content = QByteArray("<fileReturnResponse xmlns=\"") + kCitNamespace + "\">\n";
    for (const Item &item : list)
        content += "<return><code>" + xmlEscaped(item.first) + "</code><type>" + xmlEscaped(item.second)
                   + "</type></return>\n";
    content += "</fileReturnResponse>\n";
    return LoopbackResponse::text(200, soap12Envelope(content), kSoap12Type);
}

LoopbackResponse AlbertaNetFileStandIn::soapFault(const QString &reason, int status)
{
    const QByteArray fault = "<S:Fault>\n<S:Code><S:Value>S:Sender</S:Value></S:Code>\n"
                             "<S:Reason><S:Text xml:lang=\"en\">"
                             + xmlEscaped(reason) + "</S:Text></S:Reason>\n</S:Fault>\n";
    return LoopbackResponse::text(status, soap12Envelope(fault), kSoap12Type);
}

LoopbackResponse AlbertaNetFileStandIn::answer(const LoopbackRequest &raw)
{
    if (raw.path() != kPath)
        return SoapServiceStandIn::answer(raw);
    // A queued response goes out before the request is even parsed, so a test can pair it with any
    // request on this path.
    if (!m_answers.isEmpty())
        return m_answers.dequeue();

    const Request request = Request::read(raw);
    if (!request.xml.wellFormed || request.operation != QLatin1String("fileReturn"))
        return soapFault(QStringLiteral("The request is not a fileReturn envelope."));
    // arg0 carries a whole XML document as text, hence the second parse. The well-formed test must
    // stay first, because first() needs a list that is not empty.
    const ReceivedXml at1 = ReceivedXml::parse(request.at1Xml.toUtf8());
    if (!at1.wellFormed || at1.elements.first().path != QLatin1String("ReturnSubmission"))
        return items({{QStringLiteral("40001"),
                       QStringLiteral("The return is not a well-formed AT1 return submission.")}});
    // The counter is raised before use and padded to eight digits, so the first number is
    // AB00000001. Queued responses do not advance it.
    return items({{QStringLiteral("30001"), QStringLiteral("AB%1").arg(++m_confirmations, 8, 10, QLatin1Char('0'))},
                  {QStringLiteral("30006"), QDateTime::currentDateTime().toString(Qt::ISODate)}});
}
