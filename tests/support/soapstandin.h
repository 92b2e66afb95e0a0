#ifndef SOAPSTANDIN_H
#define SOAPSTANDIN_H

#include "loopbackhttpserver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class TestCertificateAuthority;

// An XML document as a stand-in received it: every element with its
// qualified name, namespace, path of local names from the root
// ("Envelope/Body/preValidate/BusinessNumber") and text (references
// resolved, CDATA included).
struct ReceivedXml
{
    struct Element
    {
        QString qualifiedName;
        QString namespaceUri;
        QString path;
        QString text;
    };

    bool wellFormed = false;
    QString error;
    QList<Element> elements;

    static ReceivedXml parse(const QByteArray &xml); // encoding from the XML declaration, else UTF-8
    static ReceivedXml parse(const QString &xml);
    // The body decoded by the charset its content type names.
    static ReceivedXml parseBody(const QByteArray &contentType, const QByteArray &body);

    bool has(const QString &path) const;
    const Element *find(const QString &path) const;
    QString text(const QString &path) const; // "" when absent
    // Local names of the children of the element at path, in order.
    QStringList childNames(const QString &path) const;
};

// One part of a multipart body.
struct ReceivedPart
{
    LoopbackHeaders headers;
    QByteArray body;
    QByteArray header(const QByteArray &name) const;
};

// The parts of a multipart body with the boundary named in its content type;
// empty when it is none.
QList<ReceivedPart> splitMultipart(const QByteArray &contentType, const QByteArray &body);

// XML text with the five markup characters escaped.
QByteArray xmlEscaped(const QString &text);

// The common ground of the loopback SOAP service stand-ins: an HTTPS server
// on 127.0.0.1 with the test CA's certificate at a port the OS picks. Tests
// put host() into the endpoint setting the client reads.
class SoapServiceStandIn
{
public:
    SoapServiceStandIn();
    virtual ~SoapServiceStandIn();
    SoapServiceStandIn(const SoapServiceStandIn &) = delete;
    SoapServiceStandIn &operator=(const SoapServiceStandIn &) = delete;

    bool start(const TestCertificateAuthority &ca);
    // Closes the server: from now on its port refuses connections.
    void stop();
    bool isRunning() const { return m_server != nullptr; }

    // "127.0.0.1:<port>", the form of the host settings.
    QString host() const;
    // Requests are read and never answered.
    void setSilent(bool silent);

    // Every request received, in order (also those of a silent server).
    QList<LoopbackRequest> rawRequests() const;

protected:
    // The answer to one request. The default is 404.
    virtual LoopbackResponse answer(const LoopbackRequest &request);

private:
    std::unique_ptr<LoopbackHttpServer> m_server;
    quint16 m_port = 0;
    bool m_silent = false;
    QList<LoopbackRequest> m_requests;
};

#endif
