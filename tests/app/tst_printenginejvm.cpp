// The bridge on the real Java runtime with the stand-in engine beside the
// program. A process can hold one machine only, hence a test of its own.

#include "print/printenginebridge.h"
#include "shell/tabwndapp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "pdftext.h"

#include <QtTest>

namespace {

// The flush counts towards the result because QFile buffers writes: a full disk may show up only
// when the buffer is emptied. A short write also gives false, so a test stops here and does not
// hand the engine a cut file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A small internet-filing file: two forms, a looped line, a Latin-1 value
// and the closing marker.
const QByteArray kCorFile = "100\x1D"
                            "1\n"
                            "1000150000\n"
                            "200\x1D"
                            "1\n"
                            "001ACME HOLDINGS LTD\n"
                            "002Caf\xE9 \xC9lan\n"
                            "0551234\x1D"
                            "2\n"
                            "EOD";

// The first value holds an escaped ampersand, which must come out of the PDF as a plain "&". Each
// item's number and value are looked for on one line, as in "001010001 2500".
const QByteArray kAt1File = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AT1>\n"
                            "<Value LineItemID=\"000001001\">ACME &amp; SONS</Value>\n"
                            "<Value LineItemID=\"001010001\">2500</Value>\n"
                            "</AT1>\n";

} // namespace

// The tests share one running machine and one output folder, both prepared by initTestCase(). Each
// job therefore has to leave the bridge usable for the next, and output names differ between the
// tests so that none finds another's PDF.
class TestPrintEngineJvm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void barcodeReturn();
    void clientCopy_data();
    void clientCopy();
    void at1Print();
    void failures_data();
    void failures();
    void nameBeyondBmp();

private:
    // Makes the bridge ready and runs one job. With a cor path the job is the bar-code print, with
    // an at1 path the AT1 print, and with both null the client copy. The name of the PDF comes
    // back in name, without its folder.
    int print(const QString &returnFile, int formType, int entryId, const char *cor, const char *at1,
              QString folder, CString &name);

    QTemporaryDir m_dir;
    QString m_returnFile;
    QString m_out;
};

void TestPrintEngineJvm::initTestCase()
{
    TabWndApp *app = GetTabWndApp();
    // This has to come before setDerivedPaths(), which gets the folder as an argument and builds
    // the class path from it.
    app->programFolder = QCoreApplication::applicationDirPath();
    // The defaults: the engine's jar beside the program, the system runtime.
    app->config.setDerivedPaths(app->programFolder.m_str, m_dir.path());
    QVERIFY(app->config.JVMPATH.IsEmpty());
    QVERIFY(app->config.JAVACLASSPATH.m_str.contains(QStringLiteral("mr.jar")));

    m_returnFile = m_dir.filePath(QStringLiteral("Acme_20262.t26"));
    QVERIFY(writeFile(m_returnFile, "return"));
    m_out = m_dir.filePath(QStringLiteral("out"));
    // The engine does not make the output folder itself: a job sent to a missing one ends with
    // -117, as failures() shows.
    QVERIFY(QDir().mkpath(m_out));

    CString error;
    const int rc = GetPrintEngineBridge()->init(error);
    QVERIFY2(rc == 0, qPrintable(QStringLiteral("code %1: %2").arg(rc).arg(error.m_str)));
}

int TestPrintEngineJvm::print(const QString &returnFile, int formType, int entryId, const char *cor,
                              const char *at1, QString folder, CString &name)
{
    CString error;
    // A start-up code is returned in place of the job's code. Callers compare with 0, -116 or
    // -117, so a runtime that did not start shows up as a wrong number in their comparison.
    const int ready = GetPrintEngineBridge()->init(error);
    if (ready != 0)
        return ready;
    return GetPrintEngineBridge()->runPrintJob(returnFile, formType, entryId, 0, cor, at1, folder, name);
}

void TestPrintEngineJvm::barcodeReturn()
{
    const QString cor = m_dir.filePath(QStringLiteral("Acme_20262.cor"));
    QVERIFY(writeFile(cor, kCorFile));
    CString name;
    QCOMPARE(print(m_returnFile, 0, 0, cor.toUtf8().constData(), nullptr, m_out, name), 0);
    QCOMPARE(name.m_str, QStringLiteral("Acme_20262_barcode.pdf"));
    const QFileInfo pdf(QDir(m_out).filePath(name.m_str));
    QVERIFY(pdf.size() > 0);
    const QString text = pdfText(pdf.filePath());
    // Two form feeds match the two forms, 100 and 200, in the filing file. The client copies below
    // have one.
    QCOMPARE(text.count(QLatin1Char('\f')), 2);
    // The looped line "0551234", separator, "2" must read "0551234 row 2". The bytes E9 and C9
    // must arrive as é and É, which fails if the file is read as UTF-8, where they are not valid
    // on their own.
    for (const QString &expected : {QStringLiteral("Form 100 (1)"), QStringLiteral("1000150000"),
                                    QStringLiteral("Form 200 (1)"), QStringLiteral("001ACME HOLDINGS LTD"),
                                    QStringLiteral("002Café Élan"), QStringLiteral("0551234 row 2")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    QVERIFY(!text.contains(QStringLiteral("EOD")));
}

void TestPrintEngineJvm::clientCopy_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<int>("entryId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("whole return") << 0 << 0 << QStringLiteral("Acme_20262.pdf") << QStringLiteral("Return Acme_20262.t26");
    // A selected form puts its entry id into the output name: entry 2 turns Acme_20262.pdf into
    // Acme_20262_2.pdf. The form type appears in the text but not in the name.
    QTest::newRow("one form") << 131 << 2 << QStringLiteral("Acme_20262_2.pdf")
                              << QStringLiteral("Selected form type 131, entry 2");
}

void TestPrintEngineJvm::clientCopy()
{
    QFETCH(int, formType);
    QFETCH(int, entryId);
    QFETCH(QString, name);
    QFETCH(QString, line);
    CString output;
    QCOMPARE(print(m_returnFile, formType, entryId, nullptr, nullptr, m_out, output), 0);
    QCOMPARE(output.m_str, name);
    const QString text = pdfText(QDir(m_out).filePath(name));
    QVERIFY2(text.contains(line), qPrintable(text));
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
}

void TestPrintEngineJvm::at1Print()
{
    const QString xml = m_dir.filePath(QStringLiteral("Acme_20262_AT1NET.xml"));
    QVERIFY(writeFile(xml, kAt1File));
    CString name;
    QCOMPARE(print(m_returnFile, 0, 0, nullptr, xml.toUtf8().constData(), m_out, name), 0);
    QCOMPARE(name.m_str, QStringLiteral("Acme_20262_AT1RSI.pdf"));
    const QString text = pdfText(QDir(m_out).filePath(name.m_str));
    QCOMPARE(text.count(QLatin1Char('\f')), 2);
    QVERIFY2(text.contains(QStringLiteral("000001001 ACME & SONS")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("001010001 2500")), qPrintable(text));
}

void TestPrintEngineJvm::failures_data()
{
    QTest::addColumn<QString>("returnFile");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("code");
    // m_out is filled in by initTestCase(), which Qt runs before it asks for the rows of a data
    // table.
    QTest::newRow("return file missing") << m_dir.filePath(QStringLiteral("none.t26")) << m_out << -116;
    QTest::newRow("output folder missing") << m_returnFile << m_dir.filePath(QStringLiteral("none")) << -117;
}

void TestPrintEngineJvm::failures()
{
    QFETCH(QString, returnFile);
    QFETCH(QString, folder);
    QFETCH(int, code);
    CString name;
    QCOMPARE(print(returnFile, 0, 0, nullptr, nullptr, folder, name), code);
    // A refused job must not take the bridge down, since a process cannot start a second machine
    // for the tests that follow.
    QVERIFY(GetPrintEngineBridge()->isReady());
}

void TestPrintEngineJvm::nameBeyondBmp()
{
    // These four bytes are one character, U+1F600, which both QString and Java keep as two UTF-16
    // units. JNI's own byte form of strings writes such a pair as six bytes, so plain UTF-8 passed
    // that way would spoil the file name.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString returnFile = m_dir.filePath(QStringLiteral("Acme ") + grin + QStringLiteral(".t26"));
    QVERIFY(writeFile(returnFile, "return"));
    CString name;
    QCOMPARE(print(returnFile, 0, 0, nullptr, nullptr, m_out, name), 0);
    QCOMPARE(name.m_str, QStringLiteral("Acme ") + grin + QStringLiteral(".pdf"));
    QVERIFY(QFileInfo(QDir(m_out).filePath(name.m_str)).size() > 0);
}

int main(int argc, char **argv)
{
    // The application object must exist before the tests run, because initTestCase() reads it
    // through GetTabWndApp(). It is deleted after qExec(), when no test uses it any more.
    TabWndApp *app = CreateTabWndApp(argc, argv);
    TestPrintEngineJvm test;
    const int rc = QTest::qExec(&test, argc, argv);
    delete app;
    return rc;
}

#include "tst_printenginejvm.moc"
