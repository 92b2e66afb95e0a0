/*
 * Checks the steps by which CT2AppConfig gets its values: defaults on construction, folders from
 * setDerivedPaths, lines from configuration files, and last the hosts, paths and service key that
 * applyModeDefaults picks by MODEDEBUG. The order matters: the files are read first, so that the
 * mode is known and a host named in a file is kept, while one left empty gets the default. The
 * tests compare with freshly built configurations where a default host is expected, so the host
 * names are not repeated here.
 */
#include "shell/t2appconfig.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestT2AppConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInDefaults();
    void derivedPaths();
    void modeDefaults_data();
    void modeDefaults();
    void fileLines_data();
    void fileLines();
    void passwordLineNotTaken();
    void programFileWins();

private:
    QByteArray write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

void TestT2AppConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the path as bytes for readConfigFile. Callers use constData() on the temporary within
// the same statement, which is as long as it lives.
QByteArray TestT2AppConfig::write(const QString &name, const QByteArray &content)
{
    QFile f(m_dir.filePath(name));
    // QVERIFY returns without a value and so cannot be used in this function; qFatal ends the run
    // instead.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    f.close();
    return f.fileName().toLatin1();
}

void TestT2AppConfig::builtInDefaults()
{
    CT2AppConfig c;
    QCOMPARE(c.LeftPaneSize.m_str, QStringLiteral("270"));
    QCOMPARE(c.BKColor.m_str, QStringLiteral("#c1fffd"));
    QCOMPARE(c.FontSize.m_str, QStringLiteral("12"));
    QCOMPARE(c.T2WebServiceURL.m_str, QStringLiteral("/ebci/tgif/t2ws/services/T2FileReturnService"));
    QVERIFY(c.URL_SEND_RETURN_FILE.m_str.startsWith(QStringLiteral("https://")));
    QVERIFY(c.URL_SEND_RETURN_FILE.m_str.endsWith(QStringLiteral("/php/fileupload2.php")));
    QVERIFY(c.T2WebServiceServer.IsEmpty());
    QVERIFY(c.T2SoftwareCode.IsEmpty());
    // Six settings that start at zero, checked through their sum.
    QCOMPARE(c.LeftX + c.LeftY + c.Width + c.Height + c.PrintOptionDefault + c.PdfPathSameAsRet, 0);
    QVERIFY(!c.FilingReport && !c.MODEDEBUG && !c.AFRLog);
    // Issued secrets are never built in.
    QVERIFY(c.TDDServiceKeyProduction.IsEmpty());
    QVERIFY(c.TDDServiceKeyCertTest.IsEmpty());
    QVERIFY(c.RequestSignSecret.IsEmpty());
}

void TestT2AppConfig::derivedPaths()
{
    CT2AppConfig c;
    // The install folder is the parent of the first argument: "/opt/quorvin/bin" gives
    // "/opt/quorvin", from which the pdf, xml and class paths are built. The second argument is
    // the base of the return folders.
    c.setDerivedPaths("/opt/quorvin/bin", "/home/u/Documents/quorvin/2026.2");
    const QString sep = QDir::separator();
    const QString install = QDir::toNativeSeparators("/opt/quorvin");
    QCOMPARE(c.BFORM_XMLPATH.m_str, QStringLiteral("/opt/quorvin/bin/BFormxml"));
    QCOMPARE(c.T2SoftwareCode.m_str, QStringLiteral("QV17"));
    QCOMPARE(c.PDFPATH.m_str, install + sep + "pdf");
    QCOMPARE(c.XMLPATH.m_str, install + sep + "xml");
    const QString bin = install + sep + "bin" + sep;
#ifdef Q_OS_WIN
    // Java separates class path entries by a semicolon on Windows and by a colon elsewhere.
    const QString listSep = ";";
#else
    const QString listSep = ":";
#endif
    QCOMPARE(c.JAVACLASSPATH.m_str, bin + "itext13.jar" + listSep + bin + "mr.jar");
    QCOMPARE(c.RetPath.m_str, QDir::toNativeSeparators("/home/u/Documents/quorvin/2026.2/data"));
    QCOMPARE(c.RetPdfPath.m_str, c.RetPath.m_str);
}

void TestT2AppConfig::modeDefaults_data()
{
    QTest::addColumn<bool>("test");
    QTest::newRow("production") << false;
    QTest::newRow("certification test") << true;
}

void TestT2AppConfig::modeDefaults()
{
    QFETCH(bool, test);
    CT2AppConfig prod;
    prod.applyModeDefaults();
    CT2AppConfig c;
    c.MODEDEBUG = test;
    // The two keys differ, so that the test can tell which one was copied to TDDServiceKey.
    c.TDDServiceKeyProduction = "P0000000000000000000000000000000";
    c.TDDServiceKeyCertTest = "T0000000000000000000000000000000";
    c.applyModeDefaults();

    for (const CString *host : {&c.T2WebServiceServer, &c.ABAT1WebServiceServer, &c.TDDSignInHost})
        QVERIFY(!host->IsEmpty() && !host->m_str.contains('/'));
    QVERIFY(c.SigvaultServer.m_str.startsWith(QStringLiteral("https://")));
    QCOMPARE(c.TDDServiceHost.m_str, c.T2WebServiceServer.m_str);
    QCOMPARE(c.TDDServicePath.m_str, QStringLiteral("/ebci/awsc/tdd/ws/"));
    QCOMPARE(c.TDDNoaServiceName.m_str, QStringLiteral("/notused"));
    if (test) {
        QVERIFY(c.T2WebServiceServer.m_str != prod.T2WebServiceServer.m_str);
        QVERIFY(c.ABAT1WebServiceServer.m_str != prod.ABAT1WebServiceServer.m_str);
        QVERIFY(c.SigvaultServer.m_str != prod.SigvaultServer.m_str);
        QCOMPARE(c.TDDServiceKey.m_str, c.TDDServiceKeyCertTest.m_str);
        QCOMPARE(c.TDDServiceName.m_str, QStringLiteral("/CertTestT2Service"));
        // In test mode the sign-in runs on the T2 host itself, and the script address follows from
        // it.
        QCOMPARE(c.TDDSignInHost.m_str, c.T2WebServiceServer.m_str);
        QCOMPARE(c.TDDSignInPath.m_str, QStringLiteral("/ebci/awsc/tdd/certtest/auth/start"));
        QCOMPARE(c.TDDScriptURL.m_str, "https://" + c.TDDSignInHost.m_str + "/ebci/awsc/tdd/certtest/pub/js/cra.js");
    } else {
        QCOMPARE(c.TDDServiceKey.m_str, c.TDDServiceKeyProduction.m_str);
        QCOMPARE(c.TDDServiceName.m_str, QStringLiteral("/T2TaxDataDeliveryService"));
        QCOMPARE(c.TDDSignInPath.m_str, QStringLiteral("/gol-ged/awsc/tdd/auth/start"));
        QCOMPARE(c.TDDScriptURL.m_str,
                 "https://" + c.TDDSignInHost.m_str + "/gol-ged/awsc/tdd/auth/pub/js/cra.js");
    }
}

void TestT2AppConfig::fileLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("t2Host");
    QTest::addColumn<bool>("filingReport");

    // Built and called on the spot, so the rows follow the built-in host of each mode.
    const QString prod = [] { CT2AppConfig c; c.applyModeDefaults(); return c.T2WebServiceServer.m_str; }();
    const QString cert = [] { CT2AppConfig c; c.MODEDEBUG = true; c.applyModeDefaults(); return c.T2WebServiceServer.m_str; }();
    QTest::newRow("nothing") << QByteArray() << false << prod << false;
    QTest::newRow("host in any case") << QByteArray("t2webserviceSERVER = my.host\n") << false << "my.host" << false;
    // The mode line comes after the host, yet the host stays: defaults are applied only once the
    // whole file is read, and only where nothing was given.
    QTest::newRow("host kept in test mode") << QByteArray("T2WebServiceServer=my.host\nMODEDEBUG=yes\n") << true
                                            << "my.host" << false;
    QTest::newRow("empty host falls back") << QByteArray("T2WebServiceServer=\n") << false << prod << false;
    QTest::newRow("test mode") << QByteArray("MODEDEBUG=yes\n") << true << cert << false;
    QTest::newRow("filing report on") << QByteArray("FilingReport=1\n") << false << prod << true;
    // An unknown word leaves the setting as it was: the first line turns it on and "maybe" does
    // not turn it off.
    QTest::newRow("filing report odd word") << QByteArray("FilingReport=1\nFilingReport=maybe\n") << false << prod
                                            << true;
    // Neither line is taken: the host stays the default of the mode and the key stays empty.
    QTest::newRow("auto-fill fixed") << QByteArray("TDDServiceHost=evil.example\nTDDServiceKey=abc\n") << false
                                     << prod << false;
}

void TestT2AppConfig::fileLines()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, test);
    QFETCH(QString, t2Host);
    QFETCH(bool, filingReport);
    CT2AppConfig c;
    c.readConfigFile(write("gr_path.ini", content).constData());
    c.applyModeDefaults();
    QCOMPARE(c.MODEDEBUG, test);
    QCOMPARE(c.T2WebServiceServer.m_str, t2Host);
    QCOMPARE(c.FilingReport, filingReport);
    // Compared with a configuration that read no file, so a T2 host named in a file must not carry
    // over to this one either.
    QCOMPARE(c.TDDServiceHost.m_str, [&] { CT2AppConfig d; d.MODEDEBUG = test; d.applyModeDefaults();
                                           return d.TDDServiceHost.m_str; }());
    QVERIFY(c.TDDServiceKey.IsEmpty());
}

void TestT2AppConfig::passwordLineNotTaken()
{
    CT2AppConfig c;
    // Set before the file is read, so the test shows that the file's line does not replace it,
    // while the e-mail line beside it is taken.
    c.SigvaultPswd = "from-database";
    c.readConfigFile(write("pw.ini", "SigvaultPswd=from-file\nSigvaultEmail=a@b.ca\n").constData());
    QCOMPARE(c.SigvaultPswd.m_str, QStringLiteral("from-database"));
    QCOMPARE(c.SigvaultEmail.m_str, QStringLiteral("a@b.ca"));
    QCOMPARE(c.takeIgnoredPasswordKeys(), QStringList{"SigvaultPswd"});
    // The first call handed the names over and cleared them, so each ignored line is reported
    // once.
    QCOMPARE(c.takeIgnoredPasswordKeys(), QStringList{});
}

void TestT2AppConfig::programFileWins()
{
    CT2AppConfig c;
    c.readConfigFile(write("run.ini", "LeftPaneSize=300\nJVMPATH=/run/jvm\nTDDServiceKeyProduction=K1\n").constData());
    // A later file replaces only the keys it names: LeftPaneSize goes from 300 to 310, while
    // JVMPATH and the key stay from the first file.
    c.readConfigFile(write("prog.ini", "LeftPaneSize=310\n").constData());
    c.applyModeDefaults();
    QCOMPARE(c.LeftPaneSize.m_str, QStringLiteral("310"));
    QCOMPARE(c.JVMPATH.m_str, QStringLiteral("/run/jvm"));
    // MODEDEBUG is off, so applyModeDefaults copied the production key.
    QCOMPARE(c.TDDServiceKey.m_str, QStringLiteral("K1"));
}

QTEST_GUILESS_MAIN(TestT2AppConfig)
#include "tst_t2appconfig.moc"
