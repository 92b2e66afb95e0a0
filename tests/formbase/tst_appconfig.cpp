/*
 * Tests a reader of "Name=value" settings files. A small subclass registers one text and one flag
 * setting, and the tests write files into a temporary folder, read them and compare the settings,
 * the platform number and the number of hook calls. Values not mentioned in a file keep what they
 * had, which the tests use to check defaults, repeated reads and failed reads.
 */
#include "util/appconfig.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What is left of a 600-character value after "Name=" in a 511-character piece.
constexpr int kLongKept = 511 - 5;

// Registers its own members as the targets of the settings, so reading a file changes name and
// flag directly.
class TestConfig : public CAppConfig
{
public:
    TestConfig()
    {
        // The map holds the member's address, so the setting must live as long as the
        // configuration is read.
        m_strSettings["Name"] = &name;
        m_boolSettings["Flag"] = &flag;
    }
    // Counts the calls, which lets the tests show that the hook runs once per read, failed reads
    // included.
    void afterReadConfigFile() override { ++hookCalls; }

    CString name{"default"};
    bool flag = false;
    int hookCalls = 0;
};

} // namespace

class TestAppConfig : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void missingOrUnreadableFile();
    void pathOutsideLatin1();
    void laterFilesWin();
    void defaults();

private:
    QByteArray write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

// A failure here stops the whole test class, since the tests depend on the folder.
void TestAppConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the path in the file system's encoding, ready for the char pointer overload.
QByteArray TestAppConfig::write(const QString &name, const QByteArray &content)
{
    QFile f(m_dir.filePath(name));
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failed write aborts.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write fixture");
    f.close();
    return QFile::encodeName(f.fileName());
}

// Each row gives the file content and the flag's value before reading, then the state expected
// afterwards.
void TestAppConfig::lines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<int>("platform");
    QTest::addColumn<QString>("platformText");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("name");

    // The platform word is matched without regard to case and gives 2 for mac, 1 for linux and 0
    // for win, while the text keeps its spelling.
    QTest::newRow("mac") << QByteArray("platform = MAC\n") << false << 2 << "MAC" << false << "default";
    QTest::newRow("linux") << QByteArray("Platform=Linux\n") << false << 1 << "Linux" << false << "default";
    QTest::newRow("win") << QByteArray("Platform=win\n") << false << 0 << "win" << false << "default";
    // An unknown word falls back to 0 but its text is still stored; the missing final line break
    // does no harm.
    QTest::newRow("unknown platform") << QByteArray("Platform=unix") << false << 0 << "unix" << false << "default";
    QTest::newRow("no platform line") << QByteArray("Name=x\n") << false << 0 << "" << false << "x";
    // Only the first equals sign separates key from value, so the value is "a=b".
    QTest::newRow("first = splits") << QByteArray("Platform=a=b\n") << false << 0 << "a=b" << false << "default";
    QTest::newRow("no = ignored") << QByteArray("Platform\nName\n") << false << 0 << "" << false << "default";
    QTest::newRow("unknown key ignored") << QByteArray("Other=1\n") << false << 0 << "" << false << "default";
    // Blanks around the value are removed, but quotes and the blanks inside them stay.
    QTest::newRow("quotes kept") << QByteArray("Name = \"a b\" \n") << false << 0 << "" << false << "\"a b\"";
    // An empty value is still a value for a text setting and replaces the default.
    QTest::newRow("empty value empties text") << QByteArray("Name=\n") << false << 0 << "" << false << "";
    // Keys are compared without regard to case, so both lines set the same text.
    QTest::newRow("later line wins") << QByteArray("Name=a\nNAME=b\n") << false << 0 << "" << false << "b";
    QTest::newRow("crlf") << QByteArray("Platform=linux\r\nName=n\r\n") << false << 1 << "linux" << false << "n";
    // The three mark bytes must be skipped, or the first key would not match.
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBFPlatform=linux\n") << false << 1 << "linux" << false
                              << "default";

    QTest::newRow("flag YES") << QByteArray("flag=YES\n") << false << 0 << "" << true << "default";
    QTest::newRow("flag true") << QByteArray("FLAG = true\n") << false << 0 << "" << true << "default";
    QTest::newRow("flag 1") << QByteArray("Flag=1\n") << false << 0 << "" << true << "default";
    // The rows expecting false start from true, so an ignored line could not pass by accident.
    QTest::newRow("flag No") << QByteArray("Flag=No\n") << true << 0 << "" << false << "default";
    QTest::newRow("flag false") << QByteArray("Flag=false\n") << true << 0 << "" << false << "default";
    QTest::newRow("flag 0") << QByteArray("Flag=0\n") << true << 0 << "" << false << "default";
    // A word that is neither yes nor no leaves the flag alone, shown from both starting values.
    QTest::newRow("flag maybe keeps true") << QByteArray("flag=maybe\n") << true << 0 << "" << true << "default";
    QTest::newRow("flag maybe keeps false") << QByteArray("flag=maybe\n") << false << 0 << "" << false << "default";
    QTest::newRow("flag empty keeps") << QByteArray("flag=\n") << true << 0 << "" << true << "default";

    const QByteArray longValue(600, 'x');
    // "Name=" and 506 letters fill the first 511 characters; the remaining 94 letters form a piece
    // without an equals sign and are ignored.
    QTest::newRow("long line cut into pieces") << QByteArray("Name=" + longValue + "\n") << false << 0 << "" << false
                                               << QString(kLongKept, QLatin1Char('x'));
    // The 511 letters make up a whole piece, so the platform setting starts a new piece and is
    // read like a line of its own.
    QTest::newRow("piece after 511 is a line") << QByteArray(QByteArray(511, 'y') + "Platform=linux\n") << false << 1
                                               << "linux" << false << "default";
}

void TestAppConfig::lines()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, flagBefore);
    QFETCH(int, platform);
    QFETCH(QString, platformText);
    QFETCH(bool, flag);
    QFETCH(QString, name);

    TestConfig config;
    config.flag = flagBefore;
    // The temporary byte array lives until the end of the full expression, so its pointer stays
    // valid during the read.
    QVERIFY(config.readConfigFile(write(QStringLiteral("gr_path.ini"), content).constData()));
    QCOMPARE(config.m_platform, platform);
    QCOMPARE(config.isPlatformWindows(), platform == 0);
    QCOMPARE(config.m_strPlatform.m_str, platformText);
    QCOMPARE(config.flag, flag);
    QCOMPARE(config.name.m_str, name);
    QCOMPARE(config.hookCalls, 1);
}

// A failed read returns false and leaves the settings alone, but still runs the hook and works out
// the platform number from the text already set.
void TestAppConfig::missingOrUnreadableFile()
{
    TestConfig config;
    config.m_strPlatform = "linux";
    config.flag = true;
    QVERIFY(!config.readConfigFile(QFile::encodeName(m_dir.filePath("absent.ini")).constData()));
    QCOMPARE(config.hookCalls, 1);
    // The number comes from the preset text "linux", not from a file.
    QCOMPARE(config.m_platform, 1);
    QVERIFY(config.flag);
    QCOMPARE(config.name.m_str, QStringLiteral("default"));

    // A folder, a null path and an empty path fail in the same way; with the absent file that
    // makes four hook calls.
    QVERIFY(QDir(m_dir.path()).mkpath("folder.ini"));
    QVERIFY(!config.readConfigFile(QFile::encodeName(m_dir.filePath("folder.ini")).constData()));
    QVERIFY(!config.readConfigFile(nullptr));
    QVERIFY(!config.readConfigFile(""));
    QCOMPARE(config.hookCalls, 4);
    QCOMPARE(config.name.m_str, QStringLiteral("default"));
}

void TestAppConfig::pathOutsideLatin1()
{
    // The name mixes two scripts outside Latin-1, so a path narrowed to that set on the way would
    // not find the file.
    const QString folder = m_dir.filePath(QStringLiteral("Документы 東京"));
    QVERIFY(QDir().mkpath(folder));
    QFile f(folder + QStringLiteral("/gr_path.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("name = found\n");
    f.close();
    TestConfig config;
    // Passes the QString itself instead of encoded bytes.
    QVERIFY(config.readConfigFile(f.fileName()));
    QCOMPARE(config.name.m_str, QStringLiteral("found"));
}

// The second file overrides the name and, through its empty value, resets the platform to 0; the
// flag it does not mention stays true from the first.
void TestAppConfig::laterFilesWin()
{
    TestConfig config;
    QVERIFY(config.readConfigFile(write("run.ini", "Name=run\nFlag=yes\nPlatform=mac\n").constData()));
    QVERIFY(config.readConfigFile(write("program.ini", "Name=program\nPlatform=\n").constData()));
    QCOMPARE(config.name.m_str, QStringLiteral("program"));
    QVERIFY(config.flag);
    QCOMPARE(config.m_platform, 0);
    QCOMPARE(config.hookCalls, 2);
}

void TestAppConfig::defaults()
{
    TestConfig config;
    QCOMPARE(config.m_platform, 0);
    QVERIFY(config.m_strPlatform.IsEmpty());
    // The platform text is itself a registered setting, which is how a file can set it.
    QCOMPARE(config.m_strSettings.count("Platform"), size_t(1));
    // With an empty platform text the check puts the number back to 0, whatever it was before.
    config.m_platform = 2;
    config.privAutoCheckOSType();
    QCOMPARE(config.m_platform, 0);

    // A single blank counts as set and is kept; only a truly empty text receives the value.
    CString blank(" ");
    CAppConfig::setStringValIfNotSet(blank, "x");
    QCOMPARE(blank.m_str, QStringLiteral(" "));
    CString empty;
    CAppConfig::setStringValIfNotSet(empty, "270");
    QCOMPARE(empty.m_str, QStringLiteral("270"));

    // The result is appended to what the path already holds, and the Windows path passed in does
    // not show up in it.
    CString path("prefix:");
    formatWinDocPathToMacPath(path, CString("C:\\ignored"), "ignored", 3);
    QCOMPARE(path.m_str, QStringLiteral("prefix:") + QDir::homePath() + QStringLiteral("/Documents"));
}

QTEST_APPLESS_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
