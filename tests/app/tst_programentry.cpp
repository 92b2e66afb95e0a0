/*
 * Starts the built program as a child process and judges it from outside, by its exit code,
 * standard error and the files it leaves. Each test gets a new temporary home, and prepare()
 * directs the child's environment and working directory there before the start, so the user's own
 * settings and a running copy are not touched. The lock file in that home links the checks: it
 * appears while the interactive program runs, makes a second copy end, and must be gone after a
 * batch run or a failed start.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Both texts are a title and a message joined by a colon, as the child writes them to standard
// error.
const char kAlreadyRunning[] = "Quorvin 2026.2: Quorvin 2026.2 is already running!";
const char kNoDatabase[] = "Error: Quorvin 2026.2 cannot read/write config file.";
// Upper limit in milliseconds for each wait on a child process, so a program that hangs fails the
// test instead of blocking it.
const int kStartMs = 30000;

} // namespace

// The program run as a process over a temporary home, without a screen.
class TestProgramEntry : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void printResultMode_data();
    void printResultMode();
    void secondInstanceIsRefused();
    void unopenableDatabase();

private:
    // Must agree with the XDG_DATA_HOME that prepare() sets; otherwise the tests would prepare and
    // check a folder the program does not use.
    QString appData() const { return m_home->path() + QStringLiteral("/.local/share/Quorvin_v2026_2"); }
    QString lockFile() const { return appData() + QStringLiteral("/run/Quorvin 2026.2_blmr.lock"); }
    void prepare(QProcess &process, const QStringList &arguments);
    // The program in test mode, which asks no web server at start.
    void writeTestModeConfig();

    // Replaced before each test, which deletes the previous home with its lock, configuration and
    // database.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestProgramEntry::init()
{
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
}

// Must be called before start(), as a process takes its environment and directory when it is
// launched. The rest of the system environment is kept. With the home as working directory, the
// relative names folder/ and list.txt resolve there and taxresult.txt is written there.
void TestProgramEntry::prepare(QProcess &process, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    QDir().mkpath(home + QStringLiteral("/xdgrun"));
    // The XDG runtime directory has to be accessible to its owner alone, and Qt complains about
    // wider permissions.
    QFile::setPermissions(home + QStringLiteral("/xdgrun"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/xdgrun"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Keeps the child from connecting to the desktop session's message bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home);
    process.setProgram(QStringLiteral(QUORVIN_PROGRAM));
    process.setArguments(arguments);
}

void TestProgramEntry::writeTestModeConfig()
{
    QVERIFY(QDir().mkpath(appData() + QStringLiteral("/run")));
    QFile config(appData() + QStringLiteral("/run/gr_path.ini"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("MODEDEBUG=1\n");
}

void TestProgramEntry::printResultMode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("result");
    // The closing empty string is the blank line that ends each record in the result file.
    const QStringList missing{"missing.t26", "cannot find return file folder/missing.t26", ""};
    QTest::addRow("small letters") << QStringList{"printresult", "folder/", "list.txt"} << missing;
    QTest::addRow("capitals") << QStringList{"PRINTRESULT", "folder/", "list.txt"} << missing;
    QTest::addRow("mixed") << QStringList{"PrintResult", "folder/", "list.txt"} << missing;
    QTest::addRow("no list file") << QStringList{"printresult", "folder/"} << QStringList{"====> no input file"};
}

void TestProgramEntry::printResultMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, result);
    QFile list(m_home->path() + QStringLiteral("/list.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("missing.t26\n");
    list.close();
    QProcess batch;
    prepare(batch, arguments);
    batch.start();
    // No window and no event loop: the program ends by itself.
    QVERIFY2(batch.waitForFinished(kStartMs), "the batch mode did not end");
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(batch.exitCode(), 0);
    // A batch run must not leave a lock that would block the next start.
    QVERIFY(!QFile::exists(lockFile()));
    QFile written(m_home->path() + QStringLiteral("/taxresult.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'));
    // Splitting text that ends in a line break gives one extra empty piece. "a\nb\n\n" becomes a,
    // b and two empty strings; dropping one leaves the record's own blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QCOMPARE(lines, result);
}

void TestProgramEntry::secondInstanceIsRefused()
{
    // Has to be written before the first copy starts, since the program reads the mode at its
    // start.
    writeTestModeConfig();
    // "printresult" alone is no batch command: the interactive program.
    QProcess first;
    prepare(first, {QStringLiteral("printresult")});
    first.start();
    QVERIFY(first.waitForStarted(kStartMs));
    // Also stops waiting when the first copy has ended, so an early exit is reported by the next
    // check at once rather than after the full time limit.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile()) || first.state() == QProcess::NotRunning, kStartMs);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    // Uses the same home as the first copy, and therefore meets the same lock file.
    prepare(second, {});
    second.start();
    QVERIFY2(second.waitForFinished(kStartMs), "the second copy did not end");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A refused start also exits with 0, so the message on standard error is what tells it from a
    // normal run.
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(second.readAllStandardError().contains(kAlreadyRunning), "no already-running message");

    // The first keeps running until it is ended.
    QCOMPARE(first.state(), QProcess::Running);
    // Asks the program to end first and kills it only if it does not do so within the time limit.
    first.terminate();
    if (!first.waitForFinished(kStartMs))
        first.kill();
}

void TestProgramEntry::unopenableDatabase()
{
    // A folder where the database file should be: it cannot be opened.
    QVERIFY(QDir().mkpath(appData() + QStringLiteral("/._sys/t2data0120262.db")));
    QProcess program;
    prepare(program, {});
    program.start();
    QVERIFY2(program.waitForFinished(kStartMs), "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 255); // -1 as a process exit status
    QVERIFY2(program.readAllStandardError().contains(kNoDatabase), "no database message");
    // The failed start must clean up its lock, or the next one could be taken for a second copy.
    QVERIFY(!QFile::exists(lockFile()));
}

// The test itself needs no graphical application; the children bring their own, on the offscreen
// platform.
QTEST_GUILESS_MAIN(TestProgramEntry)
#include "tst_programentry.moc"
