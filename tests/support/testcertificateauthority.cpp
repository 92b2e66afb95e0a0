/*
 * Builds a CA and a CA-signed localhost server certificate by writing OpenSSL config files into a
 * temporary folder and running the openssl program on them there. create() drives the whole chain,
 * then loads the PEM results into members. The two configuration methods only hand those members
 * on, so create() must have succeeded before either is useful. Errors travel as a false return
 * plus an optional message from the step that failed.
 */
#include "testcertificateauthority.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

namespace {

// Own configuration files, so the system's openssl.cnf cannot add or clash
// with extensions.
const char kCaConfig[] =
    "[req]\n"
    "distinguished_name = dn\n"
    "prompt = no\n"
    "x509_extensions = v3_ca\n"
    "[dn]\n"
    "CN = Quorvin Test CA\n"
    "[v3_ca]\n"
    "basicConstraints = critical, CA:TRUE\n"
    "keyUsage = critical, keyCertSign, cRLSign\n"
    "subjectKeyIdentifier = hash\n";

// Names the subject only. The extensions are kept apart because "x509 -req" takes them from the
// -extfile given at signing.
const char kServerConfig[] =
    "[req]\n"
    "distinguished_name = dn\n"
    "prompt = no\n"
    "[dn]\n"
    "CN = localhost\n";

const char kServerExtensions[] =
    "basicConstraints = CA:FALSE\n"
    "keyUsage = critical, digitalSignature, keyEncipherment\n"
    "extendedKeyUsage = serverAuth\n"
    "subjectAltName = IP:127.0.0.1, DNS:localhost\n"
    "subjectKeyIdentifier = hash\n"
    "authorityKeyIdentifier = keyid\n";

// An unreadable file gives an empty array, which create() then meets as a null certificate or key.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool TestCertificateAuthority::writeFile(const QString &name, const QByteArray &content,
                                         QString *error) const
{
    QFile f(m_dir.filePath(name));
    // The flush makes a failed buffered write show up here, before openssl reads the file, and not
    // unnoticed in the destructor.
    if (f.open(QIODevice::WriteOnly) && f.write(content) == content.size() && f.flush())
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(f.fileName(), f.errorString());
    return false;
}

bool TestCertificateAuthority::runOpenssl(const QStringList &args, QString *error) const
{
    QProcess p;
    // Lets the arguments use bare names such as ca.key, which resolve to the files writeFile() put
    // in this folder.
    p.setWorkingDirectory(m_dir.path());
    // openssl reports problems on stderr; merging puts them into the readAll() used for the error
    // message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000)) {
        if (error)
            *error = QStringLiteral("openssl cannot be started: %1").arg(p.errorString());
        return false;
    }
    p.waitForFinished(60000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    if (error)
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
    return false;
}

bool TestCertificateAuthority::create(QString *error)
{
    if (!m_dir.isValid()) {
        if (error)
            *error = QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
        return false;
    }
    // The shift clears the top bit, so 0xffffffffffffffff becomes 0x7fffffffffffffff and the
    // serial is positive even as a signed 64-bit number. The 0x prefix makes openssl read the
    // digits as hex. A random serial matters because every authority made here has the same issuer
    // name.
    const QString serial =
        QStringLiteral("0x%1").arg(QRandomGenerator::global()->generate64() >> 1, 0, 16);
    // -nodes leaves the keys unencrypted, so openssl asks for no passphrase and QSslKey needs
    // none.
    const QStringList rsa = {QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                             QStringLiteral("-nodes")};
    // The order matters: configuration files first, then the CA pair, then the server key and
    // request, and last the signing that needs them all. The || chain stops at the first failure,
    // so error describes that step.
    if (!writeFile(QStringLiteral("ca.cnf"), kCaConfig, error)
        || !writeFile(QStringLiteral("server.cnf"), kServerConfig, error)
        || !writeFile(QStringLiteral("server.ext"), kServerExtensions, error)
        || !runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + rsa
                           + QStringList{QStringLiteral("-config"), QStringLiteral("ca.cnf"),
                                         QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                                         QStringLiteral("-out"), QStringLiteral("ca.pem"),
                                         QStringLiteral("-days"), QStringLiteral("2")},
                       error)
        || !runOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + rsa
                           + QStringList{QStringLiteral("-config"), QStringLiteral("server.cnf"),
                                         QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                         QStringLiteral("-out"), QStringLiteral("server.csr")},
                       error)
        || !runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                        QStringLiteral("server.csr"), QStringLiteral("-CA"),
                        QStringLiteral("ca.pem"), QStringLiteral("-CAkey"),
                        QStringLiteral("ca.key"), QStringLiteral("-set_serial"), serial,
                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                        QStringLiteral("server.ext"), QStringLiteral("-out"),
                        QStringLiteral("server.pem")},
                       error))
        return false;

    m_caCert = QSslCertificate(readAll(m_dir.filePath(QStringLiteral("ca.pem"))), QSsl::Pem);
    m_serverCert =
        QSslCertificate(readAll(m_dir.filePath(QStringLiteral("server.pem"))), QSsl::Pem);
    m_serverKey = QSslKey(readAll(m_dir.filePath(QStringLiteral("server.key"))), QSsl::Rsa,
                          QSsl::Pem, QSsl::PrivateKey);
    if (m_caCert.isNull() || m_serverCert.isNull() || m_serverKey.isNull()) {
        // isValid() looks at the server key alone, so clearing it marks the object invalid even
        // when only a certificate failed to load.
        m_serverKey = QSslKey();
        if (error)
            *error = QStringLiteral("openssl output could not be read in %1").arg(m_dir.path());
        return false;
    }
    return true;
}

QSslConfiguration TestCertificateAuthority::serverConfiguration() const
{
    QSslConfiguration config;
    config.setLocalCertificate(m_serverCert);
    config.setPrivateKey(m_serverKey);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    return config;
}

void TestCertificateAuthority::trustInDefaultConfiguration() const
{
    // Works on a copy of the current default, so CAs already listed stay. Only configurations
    // taken from the default after the last line see the new CA, and it remains there after this
    // object is gone.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(m_caCert);
    QSslConfiguration::setDefaultConfiguration(config);
}
