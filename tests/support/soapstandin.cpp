/*
 * Runs a loopback HTTPS server for SOAP tests and turns what it received into something a test can
 * query. XML goes through one reader loop into a flat list of elements, each with its path of
 * local names, and the lookups scan that list. Multipart bodies are cut into parts with their own
 * headers. The server lives between start() and stop() and passes each request to the virtual
 * answer(), while the silence setting and the requests saved by stop() outlast it.
 */
#include "soapstandin.h"

#include "testcertificateauthority.h"

#include <QXmlStreamReader>

// ---- ReceivedXml

namespace {

ReceivedXml read(QXmlStreamReader &reader)
{
    using Element = ReceivedXml::Element;
    ReceivedXml doc;
    // Indexes rather than pointers, because appending to doc.elements can move the elements
    // already there.
    QList<int> open; // indexes of the open elements
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            Element e;
            e.qualifiedName = reader.qualifiedName().toString();
            e.namespaceUri = reader.namespaceUri().toString();
            // Prefixes are left out of the path and the root gets no leading slash, so a:Envelope
            // holding b:Body gives "Envelope" and "Envelope/Body".
            const QString parent = open.isEmpty() ? QString() : doc.elements[open.last()].path + QLatin1Char('/');
            e.path = parent + reader.name().toString();
            doc.elements.append(e);
            open.append(doc.elements.size() - 1);
        } else if (reader.isCharacters() && !open.isEmpty()) {
            // Text goes to the innermost open element only and is appended, since child elements
            // can split it: "x", a child holding "y", then "z" gives the parent "xz" and the child
            // "y".
            doc.elements[open.last()].text += reader.text().toString();
        } else if (reader.isEndElement() && !open.isEmpty()) {
            open.removeLast();
        }
    }
    // After an error the elements read up to that point stay in the list, so lookups can succeed
    // on a document that is not well-formed.
    doc.wellFormed = !reader.hasError() && !doc.elements.isEmpty();
    doc.error = reader.hasError() ? reader.errorString() : QString();
    return doc;
}

} // namespace

ReceivedXml ReceivedXml::parse(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    return read(reader);
}

ReceivedXml ReceivedXml::parse(const QString &xml)
{
    QXmlStreamReader reader(xml);
    return read(reader);
}

ReceivedXml ReceivedXml::parseBody(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray type = contentType.toLower();
    // Decoding first makes the content type win over the encoding in the XML declaration. Other
    // bodies reach the reader as bytes, and it works out the encoding itself.
    if (type.contains("charset=iso-8859-1") || type.contains("charset=latin1"))
        return parse(QString::fromLatin1(body));
    return parse(body);
}

const ReceivedXml::Element *ReceivedXml::find(const QString &path) const
{
    // Repeated siblings share a path, and the first in document order is returned. The pointer
    // leads into elements, so it lasts only while that list is unchanged.
    for (const Element &e : elements)
        if (e.path == path)
            return &e;
    return nullptr;
}

bool ReceivedXml::has(const QString &path) const
{
    return find(path) != nullptr;
}

QString ReceivedXml::text(const QString &path) const
{
    const Element *e = find(path);
    return e ? e->text : QString();
}

QStringList ReceivedXml::childNames(const QString &path) const
{
    QStringList names;
    const QString prefix = path + QLatin1Char('/');
    for (const Element &e : elements) {
        // A further slash after the prefix marks a deeper descendant: for "A/B", "A/B/C" counts
        // and "A/B/C/D" does not.
        if (e.path.startsWith(prefix) && e.path.indexOf(QLatin1Char('/'), prefix.size()) < 0)
            names << e.path.mid(prefix.size());
    }
    return names;
}

// ---- multipart

QByteArray ReceivedPart::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

QList<ReceivedPart> splitMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<ReceivedPart> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // Skips the 9 characters of "boundary="; further parameters, spaces and quotes are then cut
    // off.
    QByteArray boundary = contentType.mid(at + 9);
    const int end = boundary.indexOf(';');
    if (end >= 0)
        boundary = boundary.left(end);
    boundary = boundary.trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);

    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        // The CRLF before a delimiter belongs to the delimiter, so searching for both together
        // keeps it out of the part's body.
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray raw = body.mid(pos, next - pos);
        const int headEnd = raw.indexOf("\r\n\r\n");
        ReceivedPart part;
        const QByteArray head = headEnd < 0 ? QByteArray() : raw.left(headEnd);
        // Splitting at LF leaves a CR at the end of each line, which trimmed() removes.
        for (const QByteArray &line : head.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        part.body = headEnd < 0 ? raw : raw.mid(headEnd + 4);
        parts.append(part);
        // Skips the CRLF so that pos is on the delimiter again, as the top of the loop expects.
        pos = next + 2;
    }
    return parts;
}

QByteArray xmlEscaped(const QString &text)
{
    // The apostrophe is replaced last; done earlier, the ampersand of its reference would be
    // escaped again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&apos;")).toUtf8();
}

// ---- SoapServiceStandIn

SoapServiceStandIn::SoapServiceStandIn() = default;

SoapServiceStandIn::~SoapServiceStandIn() = default;

bool SoapServiceStandIn::start(const TestCertificateAuthority &ca)
{
    m_server.reset(new LoopbackHttpServer);
    m_server->setHandler([this](const LoopbackRequest &request) { return answer(request); });
    // setSilent() may have been called before there was a server, so the stored setting is applied
    // to the new one.
    setSilent(m_silent);
    if (!m_server->listen(ca)) {
        m_server.reset();
        return false;
    }
    m_port = m_server->port();
    return true;
}

void SoapServiceStandIn::stop()
{
    if (!m_server)
        return;
    // The server's own list goes away with it, so its requests are saved first for rawRequests().
    m_requests += m_server->requests();
    m_server.reset();
}

QString SoapServiceStandIn::host() const
{
    // The port is kept after stop(), so this still names the address that now refuses connections.
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void SoapServiceStandIn::setSilent(bool silent)
{
    m_silent = silent;
    if (m_server)
        m_server->setBehaviour(silent ? LoopbackHttpServer::Behaviour::Silent
                                      : LoopbackHttpServer::Behaviour::Answer);
}

QList<LoopbackRequest> SoapServiceStandIn::rawRequests() const
{
    return m_server ? m_requests + m_server->requests() : m_requests;
}

LoopbackResponse SoapServiceStandIn::answer(const LoopbackRequest &)
{
    return LoopbackResponse::text(404, "no such service");
}
