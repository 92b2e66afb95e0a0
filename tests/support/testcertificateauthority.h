#ifndef TESTCERTIFICATEAUTHORITY_H
#define TESTCERTIFICATEAUTHORITY_H

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority for HTTPS tests, made at test time with
// the openssl command line in a temporary folder that goes with the object.
// It holds a CA certificate and a server certificate signed by it for
// 127.0.0.1 and localhost (subjectAltName).
//
//     TestCertificateAuthority ca;
//     QVERIFY2(ca.create(&error), qPrintable(error));
//     ca.trustInDefaultConfiguration();       // clients of this process trust it
//     LoopbackHttpServer server;
//     QVERIFY(server.listen(ca));             // HTTPS with the server certificate
//
// A second authority that is never trusted gives a server whose certificate
// a client must refuse. Verification is never switched off: trust comes only
// from adding the CA certificate to the client's CA list.
class TestCertificateAuthority
{
public:
    TestCertificateAuthority() = default;
    TestCertificateAuthority(const TestCertificateAuthority &) = delete;
    TestCertificateAuthority &operator=(const TestCertificateAuthority &) = delete;

    // Makes the keys and certificates; on failure fills error (openssl's output).
    bool create(QString *error = nullptr);
    bool isValid() const { return !m_serverKey.isNull(); }

    QSslCertificate caCertificate() const { return m_caCert; }
    QSslCertificate serverCertificate() const { return m_serverCert; }
    QSslKey serverKey() const { return m_serverKey; }
    QString directory() const { return m_dir.path(); }

    // Server side: the server certificate and key, TLS 1.2 or later.
    QSslConfiguration serverConfiguration() const;

    // Client side: adds the CA certificate to the CA list of the process-wide
    // default configuration, which every new QNetworkRequest starts from.
    void trustInDefaultConfiguration() const;

private:
    bool runOpenssl(const QStringList &args, QString *error) const;
    bool writeFile(const QString &name, const QByteArray &content, QString *error) const;

    QTemporaryDir m_dir;
    QSslCertificate m_caCert;
    QSslCertificate m_serverCert;
    QSslKey m_serverKey;
};

#endif
