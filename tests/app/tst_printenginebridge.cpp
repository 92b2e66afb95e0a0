/*
 * Runs the print bridge against a fake Java runtime library that logs each call it receives and
 * fails on demand. A test resets or scripts the fake, lets the bridge start the machine,
 * optionally runs a print job, and then compares the return code with the log. The log is how the
 * tests see call order, skipped steps, described exceptions and references left open. The fake for
 * the main library is shared by all tests, so init() resets it along with the settings before each
 * one. Each failing step has its own negative code, and these tables pin them down.
 */
#include "print/printenginebridge.h"
#include "shell/tabwndapp.h"

#include "fakejvmcontrol.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The accented letter makes sure the class path reaches the runtime in the right encoding; a path
// of plain ASCII would hide a wrong conversion.
const char kClassPath[] = "/cp/é.jar:/cp/b.jar";

// One object for the whole run, created on first use. Its script and log carry over from test to
// test unless they are reset.
FakeJvm &fake()
{
    static FakeJvm f(QStringLiteral(FAKEJVM_PATH));
    return f;
}

CT2AppConfig &config()
{
    return GetTabWndApp()->config;
}

// Starts the bridge and drops the error text; tests that care about the text call init()
// themselves.
int start(PrintEngineBridge &bridge)
{
    CString error;
    return bridge.init(error);
}

// Runs a job with fixed arguments that can be recognised in the log: 12 and 5 appear in "Call a
// (II)I 12 5", 5 again in "Call int (I)Ljava/lang/String; 5", and 132 in "Call if (I)V 132". A
// null cor or at1 means no such file, and the output name goes to a local when the caller doesn't
// want it.
int job(PrintEngineBridge &bridge, const char *cor = nullptr, const char *at1 = nullptr,
        CString *outputName = nullptr)
{
    QString folder = QStringLiteral("/out");
    CString name;
    return bridge.runPrintJob(QStringLiteral("/r.t26"), 12, 5, 132, cor, at1, folder, outputName ? *outputName : name);
}

} // namespace

class TestPrintEngineBridge : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void noRuntime_data();
    void noRuntime();
    void bundledRuntimeComesFirst();
    void missingEntryPoints_data();
    void missingEntryPoints();
    void startFailures_data();
    void startFailures();
    void startOptions();
    void classCheck_data();
    void classCheck();
    void failedCheckKeepsMachine();
    void readyOnce();
    void jobFailures_data();
    void jobFailures();
    void jobCalls();
    void emptyFolderTakesRetPdfPath();
    void filingFilePassed_data();
    void filingFilePassed();
    void noOutputName();
    void javaExceptions_data();
    void javaExceptions();
    void failedJobStaysReady();
    void namesBeyondBmp();
    void jobBeforeInit();

private:
    // Holds the "bin" folder used as program folder, and beside it the files that some tests
    // create. It lives as long as the test object, so what one test leaves here is seen by the
    // next.
    QTemporaryDir m_root;
};

void TestPrintEngineBridge::init()
{
    TabWndApp *app = GetTabWndApp();
    QDir(m_root.path()).mkpath(QStringLiteral("bin"));
    // The program folder is one level below the root because the bundled runtime is looked for
    // beside it, in "jre".
    app->programFolder = m_root.filePath(QStringLiteral("bin"));
    config().JVMPATH = QStringLiteral(FAKEJVM_PATH);
    config().JAVACLASSPATH = QString::fromUtf8(kClassPath);
    config().PDFPATH = QStringLiteral("/pdf");
    config().XMLPATH = QStringLiteral("/xml");
    config().RetPdfPath = QStringLiteral("/retpdf");
    fake().reset("");
}

void TestPrintEngineBridge::noRuntime_data()
{
    QTest::addColumn<QString>("jvmPath");
    QTest::newRow("no setting") << QString();
    QTest::newRow("missing file") << m_root.filePath(QStringLiteral("none/libjvm.so"));
    // This path exists but is no file, so a check for mere existence would not be enough.
    QTest::newRow("a folder") << m_root.path();
}

void TestPrintEngineBridge::noRuntime()
{
    QFETCH(QString, jvmPath);
    config().JVMPATH = jvmPath;
    PrintEngineBridge bridge(false);
    // The second attempt must give the same code and text as the first: a failed search leaves the
    // bridge neither ready nor stuck in another state.
    for (int attempt = 0; attempt < 2; ++attempt) {
        CString error;
        QCOMPARE(bridge.init(error), int(PrintEngineBridge::ERR_NO_RUNTIME));
        QCOMPARE(error.m_str, QStringLiteral("cannot detect print library"));
        QVERIFY(!bridge.isReady());
    }
    // Each print looks again.
    config().JVMPATH = QStringLiteral(FAKEJVM_PATH);
    QCOMPARE(start(bridge), 0);
}

void TestPrintEngineBridge::bundledRuntimeComesFirst()
{
    // Seen from the program folder "bin", this is ../jre/lib/server/libjvm.so.
    const QString bundled = m_root.filePath(QStringLiteral("jre/lib/server/libjvm.so"));
    QVERIFY(QDir().mkpath(QFileInfo(bundled).path()));
    QVERIFY(QFile::copy(QStringLiteral(FAKEJVM_PATH), bundled));
    // The setting names a runtime that would be refused.
    config().JVMPATH = QStringLiteral(FAKEJVM_NOCREATEDVMS_PATH);
    {
        // The copy is a library file of its own with its own log, so it needs its own control
        // object; fake() would not see its calls. The inner block ends the bridge and this object
        // before the folder is removed.
        FakeJvm copy(bundled);
        copy.reset("");
        PrintEngineBridge bridge(false);
        QCOMPARE(start(bridge), 0);
        QCOMPARE(copy.lines(QStringLiteral("CreateJavaVM")).size(), 1);
    }
    // A bundled runtime left here would win over JVMPATH in the tests that follow and bypass the
    // shared fake.
    QVERIFY(QDir(m_root.filePath(QStringLiteral("jre"))).removeRecursively());
}

void TestPrintEngineBridge::missingEntryPoints_data()
{
    QTest::addColumn<QString>("jvmPath");
    QTest::addColumn<int>("code");
    // One code for each entry point that is missing: -3, -4 and -5. A file that cannot be loaded
    // as a library ends in -3 as well, like the first missing entry point.
    QTest::newRow("no default arguments") << QStringLiteral(FAKEJVM_NODEFAULTARGS_PATH) << -3;
    // Refused although it is never called.
    QTest::newRow("no created machines") << QStringLiteral(FAKEJVM_NOCREATEDVMS_PATH) << -4;
    QTest::newRow("no create") << QStringLiteral(FAKEJVM_NOCREATEVM_PATH) << -5;
    const QString text = m_root.filePath(QStringLiteral("notalib.so"));
    // Closed when this function returns, which is before the test tries to load it.
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("text") == 4);
    QTest::newRow("not a library") << text << -3;
}

void TestPrintEngineBridge::missingEntryPoints()
{
    QFETCH(QString, jvmPath);
    QFETCH(int, code);
    config().JVMPATH = jvmPath;
    PrintEngineBridge bridge(false);
    // A text set beforehand shows whether init() writes to it. These failures report through the
    // code alone, unlike a missing runtime, which also sets a message.
    CString error("untouched");
    QCOMPARE(bridge.init(error), code);
    QCOMPARE(error.m_str, QStringLiteral("untouched"));
    QVERIFY(!bridge.isReady());
}

void TestPrintEngineBridge::startFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    // The number in the script is what the fake returns, not what the bridge reports: -1 becomes
    // -7 and -6 becomes -10. When the machine is not created, the error text is the class path
    // option, which tells what the runtime was started with.
    QTest::newRow("default arguments refused") << QByteArray("defaultargs=-1") << -7 << QStringLiteral("untouched");
    QTest::newRow("machine not created") << QByteArray("create=-6") << -10
                                         << QStringLiteral("-Djava.class.path=") + QString::fromUtf8(kClassPath);
}

void TestPrintEngineBridge::startFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(int, code);
    QFETCH(QString, error);
    fake().reset(script.constData());
    PrintEngineBridge bridge(false);
    CString text("untouched");
    QCOMPARE(bridge.init(text), code);
    QCOMPARE(text.m_str, error);
    QVERIFY(!bridge.isReady());
}

void TestPrintEngineBridge::startOptions()
{
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    QVERIFY(bridge.isReady());
    // The complete log of a successful start, in order. After creating the machine, the bridge
    // looks up the engine class and eight of its methods but calls none of them. An added, dropped
    // or moved lookup fails the comparison.
    const QStringList expected = {
        QStringLiteral("GetDefaultJavaVMInitArgs 0x10002"),
        QStringLiteral("CreateJavaVM 0x10002 ignore=0"),
        QStringLiteral("option -Djava.class.path=") + QString::fromUtf8(kClassPath),
        QStringLiteral("option -Djava.awt.headless=true"),
        QStringLiteral("FindClass a/b/a9"),
        QStringLiteral("GetMethodID <init> ()V"),
        QStringLiteral("GetMethodID do (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID if (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID a (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID for (Ljava/lang/String;)I"),
        QStringLiteral("GetMethodID a (II)I"),
        QStringLiteral("GetMethodID a ([B)V"),
        QStringLiteral("GetMethodID if ([B)V"),
    };
    QCOMPARE(fake().lines(), expected);
    QCOMPARE(fake().liveRefs(), 0);
}

void TestPrintEngineBridge::classCheck_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("code");
    // Each required name has its own code, and the names are looked up in the order startOptions()
    // lists.
    QTest::newRow("no class") << QByteArray("noclass") << -101;
    QTest::newRow("<init>") << QByteArray("nomethod=<init> ()V") << -102;
    QTest::newRow("do String") << QByteArray("nomethod=do (Ljava/lang/String;)V") << -103;
    QTest::newRow("if String") << QByteArray("nomethod=if (Ljava/lang/String;)V") << -104;
    QTest::newRow("a String") << QByteArray("nomethod=a (Ljava/lang/String;)V") << -105;
    QTest::newRow("a bytes") << QByteArray("nomethod=a ([B)V") << -130;
    QTest::newRow("if bytes") << QByteArray("nomethod=if ([B)V") << -132;
    // Looked at, not required, when the machine starts.
    QTest::newRow("for String") << QByteArray("nomethod=for (Ljava/lang/String;)I") << 0;
    QTest::newRow("a int int") << QByteArray("nomethod=a (II)I") << 0;
    // This method is looked up by a job, not at the start, so its absence goes unnoticed here;
    // jobFailures_data() expects -123 for it.
    QTest::newRow("not in the check") << QByteArray("nomethod=do (Z)V") << 0;
    QTest::newRow("found") << QByteArray() << 0;
}

void TestPrintEngineBridge::classCheck()
{
    QFETCH(QByteArray, script);
    QFETCH(int, code);
    fake().reset(script.constData());
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), code);
    QCOMPARE(bridge.isReady(), code == 0);
    // Every lookup that found nothing left an exception, described once.
    const bool lookedUp = fake().lines(QStringLiteral("GetMethodID")).contains(
        QStringLiteral("GetMethodID ") + QString::fromUtf8(script.mid(script.indexOf('=') + 1)));
    QCOMPARE(fake().lines(QStringLiteral("ExceptionDescribe")).size(), script == "noclass" || lookedUp ? 1 : 0);
    QVERIFY(fake().lines(QStringLiteral("PENDING")).isEmpty());
    // Local references must be released on the failing paths too, not just after a successful
    // start.
    QCOMPARE(fake().liveRefs(), 0);
}

void TestPrintEngineBridge::failedCheckKeepsMachine()
{
    fake().reset("noclass");
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), -101);
    // The engine is in place now; the same machine is asked again.
    fake().script("");
    QCOMPARE(start(bridge), 0);
    QCOMPARE(fake().lines(QStringLiteral("CreateJavaVM")).size(), 1);
    QCOMPARE(job(bridge), 0);
}

void TestPrintEngineBridge::readyOnce()
{
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    const QStringList before = fake().lines();
    // With no path set, a bridge that searched again would return ERR_NO_RUNTIME. A result of 0
    // and an unchanged log prove that a ready bridge returns at once.
    config().JVMPATH.Empty();
    QCOMPARE(start(bridge), 0);
    QCOMPARE(fake().lines(), before);
}

void TestPrintEngineBridge::jobFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("cor");
    QTest::addColumn<QByteArray>("at1");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("lastCall");

    // Methods a job needs, with the code for each one missing. This includes "for
    // (Ljava/lang/String;)I" and "a (II)I", whose absence the start tolerates.
    const struct
    {
        const char *method;
        int code;
    } missing[] = {
        {"<init> ()V", -102},
        {"do (Ljava/lang/String;)V", -103},
        {"if (Ljava/lang/String;)V", -104},
        {"a (Ljava/lang/String;)V", -105},
        {"if (I)V", -112},
        {"a ([B)V", -130},
        {"if ([B)V", -132},
        {"for (Ljava/lang/String;)I", -106},
        {"a (II)I", -107},
        {"int (I)Ljava/lang/String;", -108},
        {"for ()V", -120},
        {"int ()V", -121},
        {"if ()V", -122},
        {"do (Z)V", -123},
    };
    for (const auto &m : missing)
        QTest::newRow(m.method) << QByteArray("nomethod=") + m.method << QByteArray() << QByteArray() << m.code
                                << QString();
    QTest::newRow("no class") << QByteArray("noclass") << QByteArray() << QByteArray() << -101 << QString();
    QTest::newRow("no print object") << QByteArray("noobject") << QByteArray() << QByteArray() << -109 << QString();
    // The fake refuses to build the string with this text, so each of these rows stops the job at
    // the place where that string is needed. The last call names the step just before it.
    QTest::newRow("no PDF folder string")
        << QByteArray("nostring=/pdf") << QByteArray() << QByteArray() << -110 << QString();
    QTest::newRow("no XML folder string") << QByteArray("nostring=/xml") << QByteArray() << QByteArray() << -111
                                          << QStringLiteral("Call do (Ljava/lang/String;)V /pdf");
    QTest::newRow("no return file string") << QByteArray("nostring=/r.t26") << QByteArray() << QByteArray() << -115
                                           << QStringLiteral("Call do (Z)V true");
    // Both filing file rows stop right after the output folder was passed, so nothing later runs
    // without the file that was asked for.
    QTest::newRow("no .cor bytes") << QByteArray("nobytes") << QByteArray("/c.cor") << QByteArray() << -131
                                   << QStringLiteral("Call a (Ljava/lang/String;)V /out");
    QTest::newRow("no AT1 bytes") << QByteArray("nobytes") << QByteArray() << QByteArray("/a.xml") << -133
                                  << QStringLiteral("Call a (Ljava/lang/String;)V /out");
    // Neither the name nor the write step follows a failed read.
    QTest::newRow("not read") << QByteArray("read=1") << QByteArray() << QByteArray() << -116
                              << QStringLiteral("Call for (Ljava/lang/String;)I /r.t26");
    // The write step is the last call of a job, so the output name has already been fetched when
    // it fails.
    QTest::newRow("not written") << QByteArray("write=2") << QByteArray() << QByteArray() << -117
                                 << QStringLiteral("Call a (II)I 12 5");
}

void TestPrintEngineBridge::jobFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, cor);
    QFETCH(QByteArray, at1);
    QFETCH(int, code);
    QFETCH(QString, lastCall);
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    // Scripted after the start, so the machine comes up normally and the failure hits the job
    // alone.
    fake().script(script.constData());
    // Empty data becomes a null pointer, because that is how the bridge is told that there is no
    // such file.
    QCOMPARE(job(bridge, cor.isEmpty() ? nullptr : cor.constData(), at1.isEmpty() ? nullptr : at1.constData()), code);
    QCOMPARE(fake().lastCall(), lastCall);
    QVERIFY(fake().lines(QStringLiteral("PENDING")).isEmpty());
    QCOMPARE(fake().liveRefs(), 0);
    // A failed job must not cost the bridge its machine, whichever step failed.
    QVERIFY(bridge.isReady());
}

void TestPrintEngineBridge::jobCalls()
{
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    fake().reset("name=Acme_20262.pdf");
    // The machine is the bridge's still; only the log was cleared.
    QTest::ignoreMessage(QtInfoMsg, "read data: 0");
    QTest::ignoreMessage(QtInfoMsg, "write data: 0");
    CString name;
    QCOMPARE(job(bridge, "/c.cor", nullptr, &name), 0);
    QCOMPARE(name.m_str, QStringLiteral("Acme_20262.pdf"));

    // The lookups are made anew for each job, in this fixed order; those made at the start are no
    // longer in the log.
    const QStringList lookups = {
        QStringLiteral("GetMethodID <init> ()V"),
        QStringLiteral("GetMethodID do (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID if (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID a (Ljava/lang/String;)V"),
        QStringLiteral("GetMethodID if (I)V"),
        QStringLiteral("GetMethodID a ([B)V"),
        QStringLiteral("GetMethodID if ([B)V"),
        QStringLiteral("GetMethodID for (Ljava/lang/String;)I"),
        QStringLiteral("GetMethodID a (II)I"),
        QStringLiteral("GetMethodID int (I)Ljava/lang/String;"),
        QStringLiteral("GetMethodID for ()V"),
        QStringLiteral("GetMethodID int ()V"),
        QStringLiteral("GetMethodID if ()V"),
        QStringLiteral("GetMethodID do (Z)V"),
    };
    QCOMPARE(fake().lines(QStringLiteral("GetMethodID")), lookups);
    // The order matters to the engine's state: folders first, then the filing file, the three
    // steps without arguments, the flags and the switch. Then the return is read, the output name
    // is asked for, and the file is written.
    const QStringList calls = {
        QStringLiteral("Call do (Ljava/lang/String;)V /pdf"),
        QStringLiteral("Call if (Ljava/lang/String;)V /xml"),
        QStringLiteral("Call a (Ljava/lang/String;)V /out"),
        QStringLiteral("Call a ([B)V /c.cor"),
        QStringLiteral("Call for ()V"),
        QStringLiteral("Call int ()V"),
        QStringLiteral("Call if ()V"),
        QStringLiteral("Call if (I)V 132"),
        QStringLiteral("Call do (Z)V true"),
        QStringLiteral("Call for (Ljava/lang/String;)I /r.t26"),
        QStringLiteral("Call int (I)Ljava/lang/String; 5"),
        QStringLiteral("Call a (II)I 12 5"),
    };
    QCOMPARE(fake().lines(QStringLiteral("Call ")), calls);
    QCOMPARE(fake().lines(QStringLiteral("NewObject")).size(), 1);
    // "/c.cor" is six bytes, so the array holds the path without a terminating zero. A single
    // array is made because no AT1 file was given.
    QCOMPARE(fake().lines(QStringLiteral("NewByteArray")), QStringList{QStringLiteral("NewByteArray 6")});
    QCOMPARE(fake().liveRefs(), 0);
}

void TestPrintEngineBridge::emptyFolderTakesRetPdfPath()
{
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    // The folder goes both ways: when it comes in empty, the bridge replaces it with RetPdfPath,
    // so the caller learns where the output went.
    QString folder;
    CString name;
    QCOMPARE(bridge.runPrintJob(QStringLiteral("/r.t26"), 0, 0, 0, nullptr, nullptr, folder, name), 0);
    QCOMPARE(folder, QStringLiteral("/retpdf"));
    QVERIFY(fake().lines().contains(QStringLiteral("Call a (Ljava/lang/String;)V /retpdf")));
}

void TestPrintEngineBridge::filingFilePassed_data()
{
    QTest::addColumn<QByteArray>("cor");
    QTest::addColumn<QByteArray>("at1");
    QTest::addColumn<QStringList>("calls");
    // When both files are given, the .cor takes precedence and the AT1 path is not passed at all.
    QTest::newRow("both: only the .cor") << QByteArray("/c.cor") << QByteArray("/a.xml")
                                         << QStringList{QStringLiteral("Call a ([B)V /c.cor")};
    QTest::newRow("AT1 only") << QByteArray() << QByteArray("/a.xml")
                              << QStringList{QStringLiteral("Call if ([B)V /a.xml")};
    QTest::newRow("neither") << QByteArray() << QByteArray() << QStringList();
    // The accented letter takes two bytes in UTF-8; they have to pass through the byte array
    // unchanged.
    QTest::newRow("UTF-8 bytes as given") << QByteArray("/é/c.cor") << QByteArray()
                                          << QStringList{QStringLiteral("Call a ([B)V /é/c.cor")};
}

void TestPrintEngineBridge::filingFilePassed()
{
    QFETCH(QByteArray, cor);
    QFETCH(QByteArray, at1);
    QFETCH(QStringList, calls);
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    QCOMPARE(job(bridge, cor.isEmpty() ? nullptr : cor.constData(), at1.isEmpty() ? nullptr : at1.constData()), 0);
    // The space at the end of the filter matters: it keeps "Call a ([B)V /c.cor" and drops
    // "GetMethodID a ([B)V", which has nothing after the signature.
    QCOMPARE(fake().lines().filter(QStringLiteral("([B)V ")), calls);
}

void TestPrintEngineBridge::noOutputName()
{
    fake().reset("noname");
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    CString name;
    QCOMPARE(job(bridge, nullptr, nullptr, &name), 0);
    // A missing output name is no failure: the job returns 0, the name stays empty, and the last
    // call shows that the write step still ran.
    QVERIFY(name.IsEmpty());
    QCOMPARE(fake().lastCall(), QStringLiteral("Call a (II)I 12 5"));
}

void TestPrintEngineBridge::javaExceptions_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("lastCall");
    // Each row makes one engine method throw. The expected last call is that very method, so no
    // engine call may follow an exception.
    QTest::newRow("PDF folder") << QByteArray("do (Ljava/lang/String;)V")
                                << QStringLiteral("Call do (Ljava/lang/String;)V /pdf");
    QTest::newRow(".cor path") << QByteArray("a ([B)V") << QStringLiteral("Call a ([B)V /c.cor");
    QTest::newRow("first step") << QByteArray("for ()V") << QStringLiteral("Call for ()V");
    QTest::newRow("flags") << QByteArray("if (I)V") << QStringLiteral("Call if (I)V 132");
    // A read or write result under an exception is no success.
    QTest::newRow("read") << QByteArray("for (Ljava/lang/String;)I")
                          << QStringLiteral("Call for (Ljava/lang/String;)I /r.t26");
    QTest::newRow("name") << QByteArray("int (I)Ljava/lang/String;")
                          << QStringLiteral("Call int (I)Ljava/lang/String; 5");
    QTest::newRow("write") << QByteArray("a (II)I") << QStringLiteral("Call a (II)I 12 5");
}

void TestPrintEngineBridge::javaExceptions()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, lastCall);
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    fake().script(QByteArray("throw=" + method).constData());
    // The .cor is passed in every row, since the ".cor path" row needs its call to happen.
    // Whatever the step, an exception gives this one code instead of the step's own.
    QCOMPARE(job(bridge, "/c.cor"), int(PrintEngineBridge::ERR_JAVA_EXCEPTION));
    QCOMPARE(fake().lastCall(), lastCall);
    // The exception is described once and cleared, so it cannot disturb the next call into the
    // machine.
    QCOMPARE(fake().lines(QStringLiteral("ExceptionDescribe")).size(), 1);
    QVERIFY(fake().lines(QStringLiteral("PENDING")).isEmpty());
    QCOMPARE(fake().liveRefs(), 0);
}

void TestPrintEngineBridge::failedJobStaysReady()
{
    // Can be set before the start, because starting the machine writes no file; it takes effect in
    // the job.
    fake().reset("write=2");
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    QCOMPARE(job(bridge), -117);
    QVERIFY(bridge.isReady());
    fake().script("");
    // Starting again before each print is allowed and cheap: the bridge is still ready, so the
    // machine is created once for both jobs.
    QCOMPARE(start(bridge), 0);
    QCOMPARE(job(bridge), 0);
    QCOMPARE(fake().lines(QStringLiteral("CreateJavaVM")).size(), 1);
}

void TestPrintEngineBridge::namesBeyondBmp()
{
    // A character outside the basic plane: four bytes in UTF-8 but two units in UTF-16. Java's
    // modified UTF-8 encodes it differently from standard UTF-8, so a plain byte conversion would
    // garble it in one direction or the other.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    fake().reset(QByteArray("name=Acme" + grin.toUtf8() + ".pdf").constData());
    config().PDFPATH = QStringLiteral("/pdf") + grin;
    PrintEngineBridge bridge(false);
    QCOMPARE(start(bridge), 0);
    QString folder = QStringLiteral("/out/é") + grin;
    CString name;
    QCOMPARE(bridge.runPrintJob(QStringLiteral("/r") + grin + QStringLiteral(".t26"), 0, 0, 0, nullptr, nullptr,
                                folder, name),
             0);
    // The way back from Java is checked here, and the way into Java by the three log lines below:
    // PDF folder, output folder and return file.
    QCOMPARE(name.m_str, QStringLiteral("Acme") + grin + QStringLiteral(".pdf"));
    const QStringList log = fake().lines();
    QVERIFY(log.contains(QStringLiteral("Call do (Ljava/lang/String;)V /pdf") + grin));
    QVERIFY(log.contains(QStringLiteral("Call a (Ljava/lang/String;)V /out/é") + grin));
    QVERIFY(log.contains(QStringLiteral("Call for (Ljava/lang/String;)I /r") + grin + QStringLiteral(".t26")));
}

void TestPrintEngineBridge::jobBeforeInit()
{
    PrintEngineBridge bridge(false);
    QString folder;
    CString name;
    QCOMPARE(bridge.runPrintJob(QStringLiteral("/r.t26"), 0, 0, 0, nullptr, nullptr, folder, name),
             int(PrintEngineBridge::ERR_NOT_READY));
    // Without a successful init() the job must stop before it reaches the runtime. The log is
    // empty because init() of this test class has just reset it.
    QVERIFY(fake().lines().isEmpty());
}

int main(int argc, char **argv)
{
    // The application object has to exist before the tests run, because init() and config() reach
    // the settings through GetTabWndApp(). It is deleted only after qExec() has returned.
    TabWndApp *app = CreateTabWndApp(argc, argv);
    TestPrintEngineBridge test;
    const int rc = QTest::qExec(&test, argc, argv);
    delete app;
    return rc;
}

#include "tst_printenginebridge.moc"
