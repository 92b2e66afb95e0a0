/*
 * Drives the single TabWndApp object through start-up, settings, logging, recent files, message
 * boxes and shutdown, and checks the outcome in its fields, in the log and in the SQLite file
 * itself. main sets up a temporary home folder, creates the application and passes the slots to Qt
 * Test. The slots share that object and its database, so what one slot leaves behind is seen by
 * the next. They run in declaration order: firstRun must come first because it expects untouched
 * folders and a new log, and saveWindowSettingsAtExit must follow the other tests because it
 * leaves the database closed.
 */
#include "apptestmain.h"
#include "shell/messageloader.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"

#include "core/fields.h"
#include "document/documenthost.h"
#include "msgrecorder.h"
#include "sqlpeek.h"
#include "widgets/lineedits.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

// Points to a local variable of main, which outlives the test run. firstRun uses it to work out
// which folders init() should have chosen.
TemporaryHome *g_home = nullptr;

// WriteOnly truncates an existing file, so the content is replaced and not appended. A failure
// ends the whole run with qFatal, since a test on a half-written fixture would prove nothing. The
// QFile destructor flushes and closes, so the bytes can be read by others once this returns.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

// A file that cannot be opened gives the same empty array as an empty file. A check that some text
// is absent would then pass for the wrong reason, which is why passwordsNeverInClear first
// verifies that it has read something.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// passwordLineInConfigFileIgnored expects the password row that clearTextRowsProtectedOnRead
// stored, so these two slots must keep their order. A slot with a _data partner runs once per row,
// and the application's state carries over from row to row.
class TestTabWndApp : public QObject
{
    Q_OBJECT
private slots:
    void firstRun();
    void secondCreateIsTheSame();
    void precedence_data();
    void precedence();
    void testModeKeys_data();
    void testModeKeys();
    void unopenableDatabase();
    void readOnlyLog();
    void logLines();
    void logPaths_data();
    void logPaths();
    void passwordsNeverInClear();
    void clearTextRowsProtectedOnRead();
    void passwordLineInConfigFileIgnored();
    void windowRule_data();
    void windowRule();
    void colourNeedsSevenCharacters_data();
    void colourNeedsSevenCharacters();
    void recentFiles();
    void removeEntry_data();
    void removeEntry();
    void defaultImportPath_data();
    void defaultImportPath();
    void messageBoxes();
    void saveWindowSettingsAtExit();
    void cleanupTestCase();

private:
    TabWndApp *app() { return GetTabWndApp(); }
    // This file lies beside the test executable and thus outside the temporary home. It would
    // survive the run and influence the next one, so resetModeSettings and cleanupTestCase delete
    // it.
    QString programIni() const { return QDir(QCoreApplication::applicationDirPath()).filePath("gr_path.ini"); }
    QString runIni() { return QDir(app()->runFolder.m_str).filePath("gr_path.ini"); }
    QString dbFile() { return QDir(app()->sysFolder.m_str).filePath("t2data0120262.db"); }
    // The log ends with a newline, so the last element is an empty string. A loop over the entries
    // has to stop one element earlier, as firstRun does.
    QStringList logLinesNow() { return QString::fromUtf8(readFile(app()->logFilePath.m_str)).split('\n'); }
    void resetModeSettings();
};

// Restores the fields that the mode and ini file tests change and deletes both ini files; rows in
// tb_config are left to the caller. The server addresses are emptied so that the next init() has
// to supply them again, which testModeKeys uses to see the production addresses return.
void TestTabWndApp::resetModeSettings()
{
    CT2AppConfig &c = app()->config;
    c.MODEDEBUG = false;
    c.T2WebServiceServer.Empty();
    c.ABAT1WebServiceServer.Empty();
    c.SigvaultServer.Empty();
    c.LeftPaneSize = "270";
    c.BusinessEFileNum.Empty();
    c.RepID.Empty();
    QFile::remove(runIni());
    QFile::remove(programIni());
}

void TestTabWndApp::firstRun()
{
    // An ini file left by an aborted run would override the built-in values checked below.
    QFile::remove(programIni());
    QCOMPARE(app()->init(), 0);

    const QString home = g_home->path();
    QCOMPARE(app()->appDataFolder.m_str, QDir::toNativeSeparators(home + "/.local/share/Quorvin_v2026_2"));
    QCOMPARE(app()->runFolder.m_str, app()->appDataFolder.m_str + QDir::separator() + "run");
    QCOMPARE(app()->sysFolder.m_str, app()->appDataFolder.m_str + QDir::separator() + "._sys");
    QCOMPARE(app()->dataFolder.m_str, QDir::toNativeSeparators(home + "/Documents/quorvin/2026.2"));
    QCOMPARE(app()->programFolder.m_str, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    // init() has to create these folders and not just compute their names: nothing else in this
    // run has made them.
    for (const CString *folder : {&app()->runFolder, &app()->sysFolder, &app()->dataFolder, &app()->config.RetPath})
        QVERIFY2(QFileInfo(folder->m_str).isDir(), qPrintable(folder->m_str));
    QCOMPARE(app()->config.RetPath.m_str, QDir::toNativeSeparators(home + "/Documents/quorvin/2026.2/data"));
    QCOMPARE(app()->config.RetPdfPath.m_str, app()->config.RetPath.m_str);

    QCOMPARE(app()->logFilePath.m_str, app()->runFolder.m_str + QDir::separator() + "log2026.txt");
    const QStringList lines = logLinesNow();
    QCOMPARE(lines.first(), QStringLiteral("Log file created"));
    // The captured group is the message without its time stamp, so the texts can be compared with
    // fixed strings whatever the clock says.
    const QRegularExpression stamp("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d (.*)$");
    QStringList texts;
    // Starts at 1 because the "Log file created" line carries no stamp, and stops before the empty
    // element that follows the final newline.
    for (int i = 1; i < lines.size() - 1; ++i) {
        const auto m = stamp.match(lines.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
        texts << m.captured(1);
    }
    // The list is compared as a whole, so a start-up step that logs an additional line, drops one
    // or changes the order shows up here. The later tests use "check 70" as the sign that init()
    // got past opening the database.
    QCOMPARE(texts, (QStringList{"Only one instance ofQuorvin 2026.2can run", "run path " + app()->runFolder.m_str,
                                 "check 70", "check 80", "check 90", "check 120", "check 130"}));
    QVERIFY(lines.last().isEmpty());

    QVERIFY(app()->dbManager.isOpen());
    QVERIFY(QFileInfo(dbFile()).isFile());
    QVERIFY(app()->dbManager.tableExists("tb_history"));

    const CT2AppConfig &c = app()->config;
    QCOMPARE(c.T2SoftwareCode.m_str, QStringLiteral("QV17"));
    // The return documents take the code and the preparer from the settings.
    QCOMPARE(hostText(documentHost().softwareCode).m_str, QStringLiteral("QV17"));
    QCOMPARE(hostText(documentHost().preparerName).m_str, c.BusinessName.m_str);
    QVERIFY(!c.T2WebServiceServer.IsEmpty() && !c.ABAT1WebServiceServer.IsEmpty() && !c.SigvaultServer.IsEmpty());
    QCOMPARE(c.TDDServiceName.m_str, QStringLiteral("/T2TaxDataDeliveryService"));
    QCOMPARE(c.LeftPaneSize.m_str, QStringLiteral("270"));
    QCOMPARE(c.BKColor.m_str, QStringLiteral("#c1fffd"));
    QCOMPARE(c.FontSize.m_str, QStringLiteral("12"));
    // With no window position stored, the window gets the fixed corner 20, 60 and the full size of
    // the primary screen. The "nothing stored" row of windowRule covers the same rule through
    // readSettings().
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(QRect(c.LeftX, c.LeftY, c.Width, c.Height), QRect(20, 60, screen.width(), screen.height()));
    QVERIFY(app()->desktopRect.contains(screen));

    // These are process-wide settings outside the application object. init() is expected to have
    // switched them on, so fields and line edits created afterwards follow them.
    QVERIFY(CFloatField::p_for_quorvin);
    QCOMPARE(DoubleLineEdit::s_defDecimals, 0);
    QVERIFY(MessageLoader::instance()->isLoaded());
}

// Creating the application again must hand back the existing object, even with different
// arguments. The name is a writable array and the list ends in a null pointer, as the argv
// convention requires.
void TestTabWndApp::secondCreateIsTheSame()
{
    int argc = 1;
    char name[] = "again";
    char *argv[] = {name, nullptr};
    QCOMPARE(CreateTabWndApp(argc, argv), app());
}

// An empty string means that the source is left out. The rows fix the order of strength, weakest
// first: built-in 270, run folder file, database, program folder file. With 300 in the database
// and 400 in the run file the result is 300; adding 500 in the program file makes it 500.
void TestTabWndApp::precedence_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("runFile");
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("built in") << "" << "" << "" << "270";
    QTest::newRow("database") << "300" << "" << "" << "300";
    QTest::newRow("run file") << "" << "400" << "" << "400";
    QTest::newRow("database over run file") << "300" << "400" << "" << "300";
    QTest::newRow("program file over run file") << "" << "400" << "500" << "500";
    QTest::newRow("program file over all") << "300" << "400" << "500" << "500";
}

void TestTabWndApp::precedence()
{
    QFETCH(QString, database);
    QFETCH(QString, runFile);
    QFETCH(QString, programFile);
    QFETCH(QString, expected);
    resetModeSettings();
    // The reset leaves the database alone, so a value stored for the previous row has to be
    // deleted here or it would beat the run file.
    QVERIFY(sqlExec("delete from tb_config where name='LeftPaneSize'"));
    if (!database.isEmpty())
        CSqliteDBManager::setConfigValue("LeftPaneSize", database, 0);
    // The two files spell the key differently on purpose of coverage: lower case without spaces
    // here, mixed case with spaces around the equals sign below. Both forms have to be understood.
    if (!runFile.isEmpty())
        writeFile(runIni(), "leftpanesize=" + runFile.toLatin1() + "\n");
    if (!programFile.isEmpty())
        writeFile(programIni(), "LeftPaneSize = " + programFile.toLatin1() + "\n");
    QCOMPARE(app()->init(), 0);
    QCOMPARE(app()->config.LeftPaneSize.m_str, expected);
    resetModeSettings();
}

// Where the switch stands decides which number is loaded. The run folder file is read early enough
// for the database lookup to use the test keys, giving T-111; the program folder file takes effect
// after that lookup, so the number stays P-111.
void TestTabWndApp::testModeKeys_data()
{
    QTest::addColumn<bool>("inRunFile");
    QTest::addColumn<QString>("number");
    QTest::newRow("run folder file") << true << "T-111";
    QTest::newRow("program folder file") << false << "P-111";
}

void TestTabWndApp::testModeKeys()
{
    QFETCH(bool, inRunFile);
    QFETCH(QString, number);
    // A separate configuration filled with the mode defaults provides the production addresses for
    // comparison, so the test does not have to repeat them.
    CT2AppConfig prod;
    prod.applyModeDefaults();
    resetModeSettings();
    QVERIFY(sqlExec("delete from tb_config where name like 'BusinessEFile%' or name like 'RepID%'"));
    CSqliteDBManager::setConfigValue("BusinessEFileNum", "P-111", 0);
    CSqliteDBManager::setConfigValue("RepID", "P-REP", 0);
    CSqliteDBManager::setConfigValue("BusinessEFileNumDbg", "T-111", 0);
    CSqliteDBManager::setConfigValue("RepIDDbg", "T-REP", 0);
    writeFile(inRunFile ? runIni() : programIni(), "MODEDEBUG=yes\n");
    QCOMPARE(app()->init(), 0);

    CT2AppConfig &c = app()->config;
    QVERIFY(c.MODEDEBUG);
    QCOMPARE(c.BusinessEFileNum.m_str, number);
    // The addresses and the service name switch to test mode in both rows, unlike the number,
    // which depends on the file used.
    QVERIFY(c.T2WebServiceServer.m_str != prod.T2WebServiceServer.m_str);
    QVERIFY(c.SigvaultServer.m_str != prod.SigvaultServer.m_str);
    QCOMPARE(c.TDDServiceName.m_str, QStringLiteral("/CertTestT2Service"));

    c.BusinessEFileNum = "T-222";
    c.RepID = "T-REP2";
    // In test mode the settings are saved under the names ending in Dbg. The production rows must
    // still hold P-111 and P-REP afterwards, or a test session would overwrite the real
    // registration data.
    app()->writeSettings();
    QCOMPARE(configValues("BusinessEFileNumDbg"), QStringList{"T-222"});
    QCOMPARE(configValues("RepIDDbg"), QStringList{"T-REP2"});
    QCOMPARE(configValues("BusinessEFileNum"), QStringList{"P-111"});
    QCOMPARE(configValues("RepID"), QStringList{"P-REP"});

    // Emptying the fields first makes sure that P-111 below really comes from the database and is
    // not a remainder of the test mode values.
    resetModeSettings();
    QCOMPARE(app()->init(), 0);
    QCOMPARE(c.BusinessEFileNum.m_str, QStringLiteral("P-111"));
    QCOMPARE(c.T2WebServiceServer.m_str, prod.T2WebServiceServer.m_str);
}

void TestTabWndApp::unopenableDatabase()
{
    // The connection is closed before the file is swapped, so that init() has to open the
    // replacement. The real database is moved aside and not deleted, because the remaining tests
    // work on it.
    app()->dbManager.close();
    const QString saved = dbFile() + ".saved";
    QFile::remove(saved);
    QVERIFY(QFile::rename(dbFile(), saved));
    // These bytes carry no SQLite header, so the file exists but cannot be used as a database.
    writeFile(dbFile(), QByteArray(8192, 'Z'));
    {
        MsgRecorder rec;
        // Failure is reported by the return value 101 and by exactly one message, so the user is
        // not shown a series of follow-up errors.
        QCOMPARE(app()->init(), 101);
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries.first().icon, QMessageBox::Critical);
        QCOMPARE(rec.entries.first().title, QStringLiteral("Error"));
        QCOMPARE(rec.entries.first().text, QStringLiteral("Quorvin 2026.2 cannot read/write config file."));
        QCOMPARE(rec.entries.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QVERIFY(!app()->dbManager.isOpen());
    // Earlier runs of init() did log this line, so its absence shows two things: start-up stopped
    // at the database, and the log is begun anew by each init().
    QVERIFY(!logLinesNow().join('\n').contains("check 70"));

    QVERIFY(QFile::remove(dbFile()));
    QVERIFY(QFile::rename(saved, dbFile()));
    QCOMPARE(app()->init(), 0);
}

void TestTabWndApp::readOnlyLog()
{
    // A folder with the log's name makes opening the log for writing fail, whatever rights the
    // user running the test has.
    const QString log = app()->logFilePath.m_str;
    QVERIFY(QFile::remove(log));
    QVERIFY(QDir().mkdir(log));
    {
        MsgRecorder rec;
        // An unwritable log is not fatal: the user gets one message and init() still succeeds, in
        // contrast to the unopenable database.
        QCOMPARE(app()->init(), 0);
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries.first().text,
                 QStringLiteral("File folder is read only, please adjust security settings to allow program write access!"));
        QCOMPARE(rec.entries.first().title, QStringLiteral("Quorvin 2026.2"));
    }
    QVERIFY(QDir(log).removeRecursively());
    // Once the obstacle is gone, the next start creates the log normally and leaves a usable file
    // for the following tests.
    QCOMPARE(app()->init(), 0);
    QCOMPARE(logLinesNow().first(), QStringLiteral("Log file created"));
}

// One heading and two entries, each ended by a newline, split into four parts, the last one empty.
// The bytes are compared directly to show that the log is UTF-8: the accented letter takes two
// bytes and the two ideographs take three each.
void TestTabWndApp::logLines()
{
    app()->createLogFile();
    app()->writeLog(u8"Caf\u00e9 \u6771\u4eac");
    app()->writeLog("");
    const QByteArray raw = readFile(app()->logFilePath.m_str);
    const QList<QByteArray> lines = raw.split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("Log file created"));
    QVERIFY(lines.at(1).endsWith("Caf\xc3\xa9 \xe6\x9d\xb1\xe4\xba\xac"));
    // An empty message still produces a stamped line, with the space that separates stamp and text
    // at its end.
    QVERIFY(QRegularExpression("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d $")
                .match(QString::fromLatin1(lines.at(2)))
                .hasMatch());
}

void TestTabWndApp::logPaths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("auto-fill") << 0 << "tddlog.txt";
    QTest::newRow("callback server") << 1 << "tddlog2.txt";
    QTest::newRow("file search") << 2 << "findfiles_log.txt";
    // Kinds outside 0 to 2 have no file name, so the result is the run folder followed by a bare
    // separator.
    QTest::newRow("other kind") << 3 << "";
    QTest::newRow("negative kind") << -1 << "";
}

void TestTabWndApp::logPaths()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // The same string is passed to all three calls, so the exact comparisons also show that each
    // call replaces the old content and does not append to it.
    CString path;
    app()->getLogFilePath(path, kind);
    QCOMPARE(path.m_str, app()->runFolder.m_str + QDir::separator() + name);
    app()->getCIFLogFilePath(path, true);
    QCOMPARE(path.m_str, app()->runFolder.m_str + QDir::separator() + "CIFresult.txt");
    app()->getCIFLogFilePath(path, 173, false);
    QCOMPARE(path.m_str, app()->runFolder.m_str + QDir::separator() + "CIFlog.txt");
}

void TestTabWndApp::passwordsNeverInClear()
{
    CT2AppConfig &c = app()->config;
    c.BusinessEFilePassword = "EfilePw#4711";
    c.SigvaultPswd = "SigPw#0815";
    app()->writeSettings();

    const QByteArray raw = readFile(dbFile());
    // Without this check an unreadable database would make the searches below succeed.
    QVERIFY(!raw.isEmpty());
    // SQLite can hold text as UTF-8 or UTF-16, so both byte patterns are searched for. utf16()
    // gives two bytes per code unit, hence size() * 2.
    for (const QString &pw : {QStringLiteral("EfilePw#4711"), QStringLiteral("SigPw#0815")}) {
        QVERIFY(!raw.contains(pw.toUtf8()));
        QVERIFY(!raw.contains(QByteArray(reinterpret_cast<const char *>(pw.utf16()), pw.size() * 2)));
    }
    {
        // A second, named connection reads the stored rows independently of the application. The
        // inner block destroys the database and query objects before removeDatabase, which Qt
        // requires for a connection that is being removed.
        QSqlDatabase peek = QSqlDatabase::addDatabase("QSQLITE", "peek");
        peek.setDatabaseName(dbFile());
        QVERIFY(peek.open());
        QSqlQuery q(peek);
        QVERIFY(q.exec("select name, value from tb_config where name in ('BusinessEFilePassword','SigvaultPswd')"));
        int rows = 0;
        while (q.next()) {
            ++rows;
            QVERIFY(q.value(1).toString().startsWith("qva1:"));
        }
        QCOMPARE(rows, 2);
        peek.close();
    }
    QSqlDatabase::removeDatabase("peek");

    // With the fields emptied, the values found after readSettings() can only come from decoding
    // the stored rows.
    c.BusinessEFilePassword.Empty();
    c.SigvaultPswd.Empty();
    app()->readSettings();
    QCOMPARE(c.BusinessEFilePassword.m_str, QStringLiteral("EfilePw#4711"));
    QCOMPARE(c.SigvaultPswd.m_str, QStringLiteral("SigPw#0815"));
    // Both sample passwords contain this fragment, so one search covers them.
    QVERIFY(!readFile(app()->logFilePath.m_str).contains("Pw#"));
}

void TestTabWndApp::clearTextRowsProtectedOnRead()
{
    QVERIFY(sqlExec("delete from tb_config where name='SigvaultPswd'"));
    // Two plain rows with the same name stand for a database with duplicates. The row inserted
    // last has to win, and reading has to replace both with a single protected row.
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('SigvaultPswd', 'OlderClearPw0')"));
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('SigvaultPswd', 'LegacyClearPw1')"));
    app()->config.SigvaultPswd.Empty();
    app()->readSettings();
    QCOMPARE(app()->config.SigvaultPswd.m_str, QStringLiteral("LegacyClearPw1"));

    const QStringList rows = configValues("SigvaultPswd");
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().startsWith("qva1:"));
    // The raw file is searched because deleting a row in SQLite may leave its bytes behind in a
    // free area. Neither the password in use nor the superseded one may remain there.
    const QByteArray raw = readFile(dbFile());
    QVERIFY(!raw.contains("LegacyClearPw1"));
    QVERIFY(!raw.contains("OlderClearPw0"));

    // The second read starts from the protected row and must give the same password. That row
    // stays in the database and is what the next test expects to find.
    app()->config.SigvaultPswd.Empty();
    app()->readSettings();
    QCOMPARE(app()->config.SigvaultPswd.m_str, QStringLiteral("LegacyClearPw1"));
}

void TestTabWndApp::passwordLineInConfigFileIgnored()
{
    resetModeSettings();
    // This value is overwritten by the database value during init(). The result therefore shows
    // that neither file contributed, and that the stored password was loaded as usual.
    app()->config.SigvaultPswd = "kept";
    writeFile(runIni(), "SigvaultPswd=IniFilePw77\n");
    writeFile(programIni(), "SigvaultPswd=IniFilePw88\n");
    QCOMPARE(app()->init(), 0);
    QCOMPARE(app()->config.SigvaultPswd.m_str, QStringLiteral("LegacyClearPw1"));
    const QString log = QString::fromUtf8(readFile(app()->logFilePath.m_str));
    // One notice per file is expected, naming the key but not the value. The count of 2 works
    // because init() starts a new log.
    QCOMPARE(log.count("SigvaultPswd ignored"), 2);
    QVERIFY(!log.contains("IniFilePw"));
    resetModeSettings();
}

void TestTabWndApp::windowRule_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("expected");
    // The rectangles depend on the real screen size. For a screen of 1920 by 1080, the row without
    // a size expects 1900 by 1040 at 20, 60, while the row with a vanished screen keeps its 640 by
    // 480 and just moves to 20, 60.
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    QTest::newRow("nothing stored") << QRect() << QRect(20, 60, s.width(), s.height());
    QTest::newRow("on the screen") << QRect(100, 50, 640, 480) << QRect(100, 50, 640, 480);
    QTest::newRow("screen gone") << QRect(s.width() + 900, 50, 640, 480) << QRect(20, 60, 640, 480);
    QTest::newRow("no size") << QRect(10, 20, 0, 0) << QRect(20, 60, s.width() - 20, s.height() - 40);
}

void TestTabWndApp::windowRule()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, expected);
    QVERIFY(sqlExec("delete from tb_config where name in ('LeftX','LeftY','Width','Height')"));
    // A default QRect means that no rows are written. The "no size" rectangle is also empty but
    // has other coordinates, so it compares unequal and its zeros are stored.
    if (stored != QRect()) {
        CSqliteDBManager::setConfigInt("LeftX", stored.x());
        CSqliteDBManager::setConfigInt("LeftY", stored.y());
        CSqliteDBManager::setConfigInt("Width", stored.width());
        CSqliteDBManager::setConfigInt("Height", stored.height());
    }
    CT2AppConfig &c = app()->config;
    // Cleared so that values from the previous row cannot pass for the ones read or computed now.
    c.LeftX = c.LeftY = c.Width = c.Height = 0;
    app()->readSettings();
    QCOMPARE(QRect(c.LeftX, c.LeftY, c.Width, c.Height), expected);
    QCOMPARE(app()->getWindowRect(), expected);
}

// A stored colour of any other length is passed over and the current one stays. "#fff" has four
// characters and "#1234567" has eight, so both leave the preset "#c1fffd" in place; "#123456" has
// seven and is taken.
void TestTabWndApp::colourNeedsSevenCharacters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short") << "#fff" << "#c1fffd";
    QTest::newRow("long") << "#1234567" << "#c1fffd";
    QTest::newRow("seven") << "#123456" << "#123456";
}

void TestTabWndApp::colourNeedsSevenCharacters()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    app()->config.BKColor = "#c1fffd";
    CSqliteDBManager::setConfigValue("BKColor", stored, 0);
    app()->readSettings();
    QCOMPARE(app()->config.BKColor.m_str, expected);
    QVERIFY(sqlExec("delete from tb_config where name='BKColor'"));
}

// Recording the same file twice must not produce two entries, so three calls give two rows. A
// filter of just a blank counts as no filter.
void TestTabWndApp::recentFiles()
{
    QVERIFY(sqlExec("delete from tb_retfile"));
    app()->recordReturnFile("Acme Ltd", "/r/acme.t26");
    app()->recordReturnFile("Bravo Inc", "/r/bravo.t26");
    app()->recordReturnFile("Acme Ltd", "/r/acme.t26");
    ReturnFileEntriesModel *model = app()->loadReturnFileEntries(" ");
    QCOMPARE(model, &app()->returnFileModel);
    QCOMPARE(model->rowCount(), 2);
    // Loading with a filter refills the one model owned by the application. The older pointer
    // therefore sees the filtered list too, and its row 0 is the Bravo file.
    QCOMPARE(app()->loadReturnFileEntries("bravo")->rowCount(), 1);
    QCOMPARE(model->getFilePath(0), QStringLiteral("/r/bravo.t26"));
}

// The list entry goes in each case, even when the user declines; the columns describe the file.
// "asked" tells whether a confirmation appears, which takes deleteFile and an existing regular
// file with a return extension. "gone" tells whether the file is deleted, which also needs the
// answer Yes.
void TestTabWndApp::removeEntry_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("deleteFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<bool>("link");
    QTest::newRow("entry only") << "a.t26" << false << false << int(QMessageBox::Yes) << false << false << false;
    QTest::newRow("confirmed") << "a.t26" << false << true << int(QMessageBox::Yes) << true << true << false;
    QTest::newRow("earlier year, any case") << "b.T25" << false << true << int(QMessageBox::Yes) << true << true << false;
    QTest::newRow("declined") << "a.t26" << false << true << int(QMessageBox::No) << true << false << false;
    QTest::newRow("not a return file") << "notes.txt" << false << true << int(QMessageBox::Yes) << false << false << false;
    QTest::newRow("a folder") << "dir.t26" << true << true << int(QMessageBox::Yes) << false << false << false;
    // A link is no regular file: nothing is deleted, least of all its target.
    QTest::newRow("a link to a return") << "link.t26" << false << true << int(QMessageBox::Yes) << false << false
                                         << true;
    QTest::newRow("missing file") << "" << false << true << int(QMessageBox::Yes) << false << false << false;
}

void TestTabWndApp::removeEntry()
{
    QFETCH(QString, fileName);
    QFETCH(bool, folder);
    QFETCH(bool, deleteFile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, gone);
    QFETCH(bool, link);
    QTemporaryDir dir;
    // An empty name stands for a recorded file that was not created on disk.
    const QString path = dir.filePath(fileName.isEmpty() ? "missing.t26" : fileName);
    const QString target = dir.filePath("target.t26");
    if (folder)
        QVERIFY(QDir().mkdir(path));
    else if (link) {
        writeFile(target, "return");
        QVERIFY(QFile::link(target, path));
    } else if (!fileName.isEmpty())
        writeFile(path, "return");
    QVERIFY(sqlExec("delete from tb_retfile"));
    app()->recordReturnFile("Keep", "/r/keep.t26");
    app()->recordReturnFile("Target", path);
    ReturnFileEntriesModel *model = app()->loadReturnFileEntries(QString());
    // The row is looked up, so the test does not depend on how the list sorts two entries recorded
    // in quick succession.
    const int row = model->getFilePath(0) == path ? 0 : 1;
    QCOMPARE(model->getFilePath(row), path);

    MsgRecorder rec(answer);
    app()->removeReturnFileEntry(row, deleteFile);
    QCOMPARE(rec.entries.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY(rec.entries.first().text.contains(QDir::toNativeSeparators(path)));
    // The file should remain unless it was deleted or had been missing from the start. For a link,
    // exists() follows it to the target, so the target is checked separately as well.
    QCOMPARE(QFileInfo::exists(path), !gone && !fileName.isEmpty());
    if (link)
        QVERIFY(QFileInfo::exists(target));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getFilePath(0), QStringLiteral("/r/keep.t26"));
    QCOMPARE(app()->dbManager.findReturnFile(path), 0);

    // A row beyond the end and an invalid index have to be ignored, leaving the remaining entry
    // untouched.
    app()->removeReturnFileEntry(5, true);
    app()->deleteReturnFileEntry(QModelIndex(), true);
    QCOMPARE(model->rowCount(), 1);
}

void TestTabWndApp::defaultImportPath_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last import folder") << "last" << "last";
    QTest::newRow("last year's folder") << "lastyear" << "lastyear";
    QTest::newRow("earlier version") << "v2023_1" << "v2023_1";
    QTest::newRow("nothing") << "" << "retpath";
}

void TestTabWndApp::defaultImportPath()
{
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    // Its name must hold no "2026" of its own.
    QTemporaryDir dir(QDir::tempPath() + "/importXXXXXX");
    const QString base = dir.path();
    // Folders of other versions are looked for beside the current data folder, so the search for
    // an earlier one starts in its parent.
    const QString parent = QFileInfo(app()->appDataFolder.m_str).dir().path();
    // Last year's folder follows from the return path by exchanging the year in both places:
    // 2026/t2/2026/data becomes 2025/t2/2025/data. The "retpath" folder itself is not created,
    // showing that it is returned as the last resort without having to exist.
    const QMap<QString, QString> folders{
        {"last", base + "/imports"},
        {"lastyear", base + "/2025/t2/2025/data"},
        {"v2023_1", parent + "/Quorvin_v2023_1/data"},
        {"retpath", base + "/2026/t2/2026/data"},
    };
    if (!existing.isEmpty())
        QVERIFY(QDir().mkpath(folders.value(existing)));
    app()->lastImportPath = existing == "last" ? folders.value("last") : base + "/nowhere";
    const CString savedRet = app()->config.RetPath;
    app()->config.RetPath = folders.value("retpath");
    CString out;
    app()->getDefaultImportPath(out);
    QCOMPARE(QDir::fromNativeSeparators(out.m_str), folders.value(expected));
    app()->config.RetPath = savedRet;
    app()->lastImportPath.Empty();
    // This folder is outside the temporary directory of the test and would otherwise stay in the
    // shared home after the test.
    QDir(parent + "/Quorvin_v2023_1").removeRecursively();
}

void TestTabWndApp::messageBoxes()
{
    // A dummy value that is not null, so that the null check below proves the sink was called and
    // received no parent. The pointer is not dereferenced.
    QWidget *seenParent = reinterpret_cast<QWidget *>(1);
    QMessageBox::StandardButtons seenButtons;
    QString seenTitle;
    int answer = QMessageBox::Yes;
    // The sink answers in place of real boxes, which would block the run. It captures answer by
    // reference, so assigning a new value changes the reply to the next question.
    const MsgSink previous = setMsgSink([&](const MsgRequest &r) {
        seenParent = r.parent;
        seenButtons = r.buttons;
        seenTitle = r.title;
        return answer;
    });
    QCOMPARE(AppMsgInformation("before the window"), 1);
    QCOMPARE(seenParent, static_cast<QWidget *>(nullptr));
    QWidget window;
    // From here on the main window serves as the parent when none is given; a parent passed by the
    // caller takes precedence.
    app()->mainWindow = &window;
    AppMsgInformation("after");
    QCOMPARE(seenParent, &window);
    QWidget other;
    AppMsgInformation("given", &other);
    QCOMPARE(seenParent, &other);

    QVERIFY(AppMsgQuestion("q?"));
    answer = QMessageBox::Ok;
    QVERIFY(AppMsgQuestion("q?"));
    answer = QMessageBox::No;
    QVERIFY(!AppMsgQuestion("q?"));

    answer = QMessageBox::Cancel;
    QCOMPARE(AppQuestionBox("save?", &other, QMessageBox::Save | QMessageBox::Cancel), int(QMessageBox::Cancel));
    QCOMPARE(seenTitle, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(seenButtons, QMessageBox::Save | QMessageBox::Cancel);
    // The window and the captured variables are locals, so both the pointer and the sink are reset
    // before they go out of scope.
    app()->mainWindow = nullptr;
    setMsgSink(previous);
}

void TestTabWndApp::saveWindowSettingsAtExit()
{
    QWidget window;
    window.setGeometry(30, 40, 500, 300);
    app()->mainWindow = &window;
    app()->lastOpenPath = "/o/p";
    app()->lastImportPath = "/i/p";
    app()->config.BKColor = "#abcdef";
    app()->config.FontSize = "14";
    app()->saveWindowSettings();
    QVERIFY(!app()->dbManager.isOpen());
    app()->mainWindow = nullptr;

    // The application closed its connection while saving, so a second manager opens the same
    // folder to check what reached the disk.
    CSqliteDBManager reopened;
    QCOMPARE(reopened.open(app()->sysFolder.m_str), 0);
    QCOMPARE(configValues("LeftX"), QStringList{"30"});
    QCOMPARE(configValues("LeftY"), QStringList{"40"});
    QCOMPARE(configValues("Width"), QStringList{"500"});
    QCOMPARE(configValues("Height"), QStringList{"300"});
    QCOMPARE(configValues("BKColor"), QStringList{"#abcdef"});
    QCOMPARE(configValues("FontSize"), QStringList{"14"});
    QCOMPARE(configValues("LastOpenPath"), QStringList{QDir::toNativeSeparators("/o/p")});
    QCOMPARE(configValues("LastImportPath"), QStringList{QDir::toNativeSeparators("/i/p")});
    reopened.close();
}

void TestTabWndApp::cleanupTestCase()
{
    QFile::remove(programIni());
}

int main(int argc, char **argv)
{
    // Nothing of the real user's folders, keyring or desktop is touched.
    TemporaryHome home;
    // The home has to exist before the application is created, and the keyring is detached before
    // the tests call init(). The application is deleted before home goes out of scope, so its
    // folders are still there while it shuts down.
    g_home = &home;

    TabWndApp *app = CreateTabWndApp(argc, argv);
    app->passwordVault.setKeyring(nullptr);
    TestTabWndApp test;
    const int rc = QTest::qExec(&test, argc, argv);
    delete app;
    return rc;
}

#include "tst_tabwndapp.moc"
