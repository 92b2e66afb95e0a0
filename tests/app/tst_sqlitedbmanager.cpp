/*
 * Tests the SQLite store for recently opened return files and configuration values, plus two
 * helpers that write and skip length-prefixed blocks in a stream. Before each test a manager opens
 * a new database in its own temporary folder, so tests never see each other's rows. Expected
 * results are mostly read back with plain SQL through sqlColumn, and rows the manager would not
 * create itself are planted with sqlExec or addRow. The configuration calls are static and take no
 * manager, so they depend on the one opened in init().
 */
#include "shell/returnfileentriesmodel.h"
#include "shell/sqlitedbmanager.h"

#include "core/mydatastream.h"
#include "sqlpeek.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

QString dbPath(const QString &folder)
{
    // The name has to equal what getDBFileName() gives, which fileName() checks; unopenable()
    // relies on it to plant a bad file exactly where open() will look.
    return QDir(folder).filePath(QStringLiteral("t2data0120262.db"));
}

void touch(const QString &path)
{
    QFile f(path);
    // qFatal aborts the run, whereas a QVERIFY in this free function would only return to the
    // caller and let the test go on without its file.
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
        qFatal("cannot write fixture");
}

} // namespace

class TestSqliteDBManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fileName();
    void freshSchema();
    void reopenChangesNothing();
    void olderLayoutRenewed();
    void unopenable_data();
    void unopenable();

    void recordKeepsOneRowPerPath();
    void recordDropsOlderDuplicates();
    void filter_data();
    void filter();
    void orderNewestFirstThenId();
    void purgeMissing();
    void removeByPathAndId();

    void configRoundTrip();
    void configNewestRowWins();
    void configNumbers_data();
    void configNumbers();
    void removeOlderConfigRows();

    void emptyBlock();
    void skipBlock_data();
    void skipBlock();

private:
    void addRow(const QString &name, const QString &path, const QString &time);

    // Both objects are owned here, made in init() and freed in cleanup().
    QTemporaryDir *m_dir = nullptr;
    CSqliteDBManager *m_db = nullptr;
};

void TestSqliteDBManager::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_db = new CSqliteDBManager;
    // 0 means success; this first open also creates the file and its tables, as the folder starts
    // empty.
    QCOMPARE(m_db->open(m_dir->path()), 0);
}

void TestSqliteDBManager::cleanup()
{
    // Closing comes before the folder is deleted, since some platforms refuse to remove a file
    // that is still open. In unopenable() the manager has been closed already, so close() must
    // tolerate a second call.
    m_db->close();
    delete m_db;
    delete m_dir;
}

// Goes round addReturnFile() and recordReturnFile() so that a test can choose the open time and
// store the same path twice. The values are bound, so a name such as O'Neil Inc needs no escaping.
// It uses the default connection and therefore needs the database open.
void TestSqliteDBManager::addRow(const QString &name, const QString &path, const QString &time)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("insert into tb_retfile (uid, name, filepath, open_time) values (0, ?, ?, ?)"));
    q.addBindValue(name);
    q.addBindValue(path);
    q.addBindValue(time);
    QVERIFY(q.exec());
}

void TestSqliteDBManager::fileName()
{
    CString name;
    CSqliteDBManager::getDBFileName(name);
    QCOMPARE(name.m_str, QStringLiteral("t2data0120262.db"));
    QVERIFY(QFileInfo(dbPath(m_dir->path())).isFile());
}

void TestSqliteDBManager::freshSchema()
{
    QVERIFY(m_db->isOpen());
    // The name pattern keeps out sqlite_sequence, which SQLite adds by itself for autoincrement
    // columns.
    QCOMPARE(sqlColumn("select name from sqlite_master where type='table' and name like 'tb_%' order by name"),
             (QStringList{"tb_config", "tb_history", "tb_retfile", "tb_taxdata", "tb_taxpayers"}));
    QCOMPARE(sqlColumn("select name from sqlite_master where type='index' and name like 'idx_%' order by name"),
             (QStringList{"idx_tb_config_name", "idx_tb_history_uid", "idx_tb_retfile_filepath",
                          "idx_tb_retfile_uid", "idx_tb_taxdata_uid", "idx_tb_taxpayer_sin"}));
    // SQLite keeps the text of the create statement, so this pins column order, types and spacing;
    // only letter case is ignored.
    QCOMPARE(sqlColumn("select sql from sqlite_master where name='tb_retfile'").first().toLower(),
             QStringLiteral("create table tb_retfile (id integer primary key autoincrement, uid integer, "
                            "name varchar(200), filepath varchar(200), open_time datetime)"));
    QVERIFY(m_db->tableExists("tb_config"));
    QVERIFY(!m_db->tableExists("tb_nothing"));
}

void TestSqliteDBManager::reopenChangesNothing()
{
    QVERIFY(m_db->addReturnFile("Acme", "/x/acme.t26") > 0);
    CSqliteDBManager::setConfigValue("FontSize", "14", 0);
    // Taken before closing, so that the comparison after the second open shows any table or index
    // that was rebuilt differently.
    const QStringList schema = sqlColumn("select sql from sqlite_master order by name");
    m_db->close();
    QCOMPARE(m_db->open(m_dir->path()), 0);
    QCOMPARE(sqlColumn("select sql from sqlite_master order by name"), schema);
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"Acme"});
    QCOMPARE(sqlColumn("select value from tb_config"), QStringList{"14"});
}

void TestSqliteDBManager::olderLayoutRenewed()
{
    QVERIFY(sqlExec("insert into tb_taxdata (uid, datatype, data1) values (1, 2, 'kept')"));
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('FontSize', '9')"));
    QVERIFY(sqlExec("insert into tb_taxpayers (name, bn) values ('Gone', '1')"));
    QVERIFY(m_db->addReturnFile("Gone", "/x/gone.t26") > 0);
    // The missing table is what makes the layout look old. On the next open the rows of tb_taxdata
    // and tb_config survive, while tb_taxpayers and tb_retfile come back empty.
    QVERIFY(sqlExec("drop table tb_history"));
    m_db->close();

    QCOMPARE(m_db->open(m_dir->path()), 0);
    QCOMPARE(sqlColumn("select data1 from tb_taxdata"), QStringList{"kept"});
    QCOMPARE(sqlColumn("select value from tb_config"), QStringList{"9"});
    QCOMPARE(sqlColumn("select count(*) from tb_taxpayers"), QStringList{"0"});
    QCOMPARE(sqlColumn("select count(*) from tb_retfile"), QStringList{"0"});
    QVERIFY(m_db->tableExists("tb_history"));
    // SQLite drops a table's indexes along with it, so a count of 6 shows that the one on
    // tb_history was created again too.
    QCOMPARE(sqlColumn("select count(*) from sqlite_master where type='index' and name like 'idx_%'"),
             QStringList{"6"});
}

void TestSqliteDBManager::unopenable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("not a database") << "garbage";
}

// Each kind of bad folder has to give the same code, 103, and leave the manager not open. The
// fixture's own manager is closed first, because a second one is used here.
void TestSqliteDBManager::unopenable()
{
    QFETCH(QString, kind);
    m_db->close();
    QTemporaryDir dir;
    QString folder = dir.path();
    if (kind == "missing") {
        folder += "/no/such/folder";
    } else if (kind == "file") {
        folder += "/plain";
        touch(folder);
    } else {
        QFile f(dbPath(folder));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists but lacks the SQLite header. SQLite reads a file lazily, so such content
        // may come to light only at the first statement and not when the connection is opened.
        f.write(QByteArray(4096, 'G'));
        f.close();
    }
    CSqliteDBManager db;
    QCOMPARE(db.open(folder), 103);
    QVERIFY(!db.isOpen());
}

void TestSqliteDBManager::recordKeepsOneRowPerPath()
{
    const int first = m_db->recordReturnFile("Acme", "/r/acme.t26");
    QVERIFY(first > 0);
    // Backdated so that the refresh shows; two calls within the same second could otherwise store
    // equal times. The later comparison works on text because the year comes first.
    QVERIFY(sqlExec("update tb_retfile set open_time='2001-01-01 00:00:00'"));
    // A known path keeps its id and gets the new name and time, while a new path gets a larger id.
    QCOMPARE(m_db->recordReturnFile("Acme Renamed", "/r/acme.t26"), first);
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"Acme Renamed"});
    QVERIFY(sqlColumn("select open_time from tb_retfile").first() > QStringLiteral("2001-01-01 00:00:00"));
    QVERIFY(m_db->recordReturnFile("Other", "/r/other.t26") > first);
    QCOMPARE(sqlColumn("select count(*) from tb_retfile"), QStringList{"2"});
}

void TestSqliteDBManager::recordDropsOlderDuplicates()
{
    // The newest time sits in the middle row, so choosing the first or the last inserted row would
    // fail.
    addRow("Old", "/r/dup.t26", "2020-01-01 10:00:00");
    addRow("Newer", "/r/dup.t26", "2021-01-01 10:00:00");
    addRow("Oldest", "/r/dup.t26", "2019-01-01 10:00:00");
    const QString newerId = sqlColumn("select id from tb_retfile where name='Newer'").first();
    // The lookup also cleans up: it returns the id of the newest row and deletes the other two, as
    // the next check shows.
    QCOMPARE(m_db->findReturnFile("/r/dup.t26"), newerId.toInt());
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"Newer"});
    QCOMPARE(m_db->recordReturnFile("Updated", "/r/dup.t26"), newerId.toInt());
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"Updated"});
    // 0 stands for not found; real ids start at 1.
    QCOMPARE(m_db->findReturnFile("/r/none.t26"), 0);
}

void TestSqliteDBManager::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");
    // Listed newest first, in line with the times given to the rows in filter(), because the
    // comparison there depends on order.
    const QStringList all{"Acme Ltd", "Bravo_Co", "O'Neil Inc", "100% Corp"};
    QTest::newRow("empty") << "" << all;
    QTest::newRow("blanks") << "   " << all;
    QTest::newRow("name part, any case") << "acME" << QStringList{"Acme Ltd"};
    // No name contains this text; it matches the path /data/clients/b/bravo.t26, so the filter
    // covers paths as well as names.
    QTest::newRow("folder part") << "clients/b" << QStringList{"Bravo_Co"};
    QTest::newRow("quote") << "'" << QStringList{"O'Neil Inc"};
    // The quotes are searched for as ordinary characters. If they ended the SQL string, the
    // condition would be true for every row and all four names would come back.
    QTest::newRow("injection stays text") << "x' or '1'='1" << QStringList{};
    // LIKE wildcards in the filter keep their meaning, so this finds all rows and not just 100%
    // Corp.
    QTest::newRow("percent is a wildcard") << "%" << all;
    QTest::newRow("underscore is one character") << "o_c" << QStringList{"Bravo_Co"};
    QTest::newRow("no match") << "zzz" << QStringList{};
}

void TestSqliteDBManager::filter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    addRow("Acme Ltd", "/data/clients/a/acme.t26", "2024-01-04 00:00:00");
    addRow("Bravo_Co", "/data/clients/b/bravo.t26", "2024-01-03 00:00:00");
    addRow("O'Neil Inc", "/data/clients/o/oneil.t26", "2024-01-02 00:00:00");
    addRow("100% Corp", "/data/clients/h/hundred.t26", "2024-01-01 00:00:00");
    ReturnFileEntriesModel model;
    // Loading has to replace what the model holds; if it appended, this entry would turn up among
    // the names.
    model.appendEntry({99, "stale", "", ""});
    const int n = m_db->loadReturnFiles(filter, model);
    QStringList got;
    for (const ReturnFileEntry &e : model.entries())
        got << e.name;
    QCOMPARE(got, names);
    QCOMPARE(n, names.size());
}

void TestSqliteDBManager::orderNewestFirstThenId()
{
    // b and c share a time, so the lower id decides and b comes first; a leads because it is
    // newer, although it was inserted second.
    addRow("b", "/p/b.t26", "2024-05-01 08:00:00");
    addRow("a", "/p/a.t26", "2024-06-01 08:00:00");
    addRow("c", "/p/c.t26", "2024-05-01 08:00:00");
    ReturnFileEntriesModel model;
    QCOMPARE(m_db->loadReturnFiles(QString(), model), 3);
    QCOMPARE(model.entries().at(0).name, QStringLiteral("a"));
    QCOMPARE(model.entries().at(1).name, QStringLiteral("b"));
    QCOMPARE(model.entries().at(2).name, QStringLiteral("c"));
    QCOMPARE(model.entries().at(0).openTime, QStringLiteral("2024-06-01 08:00:00"));
    QCOMPARE(model.entries().at(0).filePath, QStringLiteral("/p/a.t26"));
    QVERIFY(model.entries().at(0).id > 0);
}

void TestSqliteDBManager::purgeMissing()
{
    const QString kept = m_dir->filePath("kept.t26");
    touch(kept);
    // A folder with a matching name exists on disk but is not a file, so its row must go as well.
    QDir(m_dir->path()).mkdir("folder.t26");
    m_db->addReturnFile("kept", kept);
    m_db->addReturnFile("gone", m_dir->filePath("gone.t26"));
    m_db->addReturnFile("folder", m_dir->filePath("folder.t26"));
    m_db->addReturnFile("empty", "");
    // Counts the removed rows: the missing file, the folder and the blank path. The second call
    // finds nothing left and returns 0.
    QCOMPARE(m_db->purgeMissingReturnFiles(), 3);
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"kept"});
    QCOMPARE(m_db->purgeMissingReturnFiles(), 0);
}

void TestSqliteDBManager::removeByPathAndId()
{
    addRow("a", "/p/a.t26", "2024-01-01 00:00:00");
    addRow("a2", "/p/a.t26", "2024-01-02 00:00:00");
    addRow("b", "/p/b.t26", "2024-01-01 00:00:00");
    // 0 signals success here and is not a row count, since two rows go. removeReturnFile() below
    // differs: it returns 1 for the one row it deletes.
    QCOMPARE(m_db->removeReturnFileByPath("/p/a.t26"), 0);
    QCOMPARE(sqlColumn("select name from tb_retfile"), QStringList{"b"});
    const int id = sqlColumn("select id from tb_retfile").first().toInt();
    QCOMPARE(m_db->removeReturnFile(id), 1);
    QCOMPARE(sqlColumn("select count(*) from tb_retfile"), QStringList{"0"});
}

void TestSqliteDBManager::configRoundTrip()
{
    CString value("unchanged");
    // An unknown name returns 0 and leaves the caller's value alone, so a default can be set
    // beforehand.
    QCOMPARE(CSqliteDBManager::getConfigValue("Never", value, 0), 0);
    QCOMPARE(value.m_str, QStringLiteral("unchanged"));

    CSqliteDBManager::setConfigValue("BusinessName", "  First  ", 0);
    // The second call updates the existing row, and the blanks around the text are gone when it is
    // read back.
    CSqliteDBManager::setConfigValue("BusinessName", "  Second Ltd ", 0);
    QCOMPARE(sqlColumn("select count(*) from tb_config where name='BusinessName'"), QStringList{"1"});
    QVERIFY(CSqliteDBManager::getConfigValue("BusinessName", value, 0) > 0);
    QCOMPARE(value.m_str, QStringLiteral("Second Ltd"));

    // With 1 as last argument the value is handled as a path and comes back with the platform's
    // own separators.
    CSqliteDBManager::setConfigValue("RetPath", " /home/u/Documents/data ", 1);
    QVERIFY(CSqliteDBManager::getConfigValue("RetPath", value, 1) > 0);
    QCOMPARE(value.m_str, QDir::toNativeSeparators("/home/u/Documents/data"));

    CSqliteDBManager::setConfigValue("Empty", "", 0);
    value = "before";
    QVERIFY(CSqliteDBManager::getConfigValue("Empty", value, 0) > 0);
    QCOMPARE(value.m_str, QString());

    CSqliteDBManager::setConfigBool("FilingReport", true);
    CSqliteDBManager::setConfigInt("LeftX", -12);
    // Booleans and integers are kept as text, true as "1"; ordering by id gives the order in which
    // they were set.
    QCOMPARE(sqlColumn("select value from tb_config where name in ('FilingReport','LeftX') order by id"),
             (QStringList{"1", "-12"}));
}

void TestSqliteDBManager::configNewestRowWins()
{
    // Plain inserts make two rows with one name, which setConfigValue() would not do. Reading
    // takes the one with the highest id, and writing changes that same row, so "older" stays as it
    // was.
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('FontSize', 'older')"));
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('FontSize', 'newer')"));
    CString value;
    const int id = CSqliteDBManager::getConfigValue("FontSize", value, 0);
    QCOMPARE(value.m_str, QStringLiteral("newer"));
    QCOMPARE(id, sqlColumn("select max(id) from tb_config").first().toInt());
    CSqliteDBManager::setConfigValue("FontSize", "16", 0);
    QCOMPARE(sqlColumn("select value from tb_config where name='FontSize' order by id"),
             (QStringList{"older", "16"}));
}

void TestSqliteDBManager::configNumbers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    // Fractions are cut toward zero, so 12.9 gives 12 and -3.7 gives -3. The flag follows the cut
    // number: 0.4 becomes 0 and thus false, while 2 is true. Text without a number counts as 0.
    QTest::newRow("12.9") << "12.9" << 12 << true;
    QTest::newRow("-3.7") << "-3.7" << -3 << true;
    QTest::newRow("2 is true") << "2" << 2 << true;
    QTest::newRow("0") << "0" << 0 << false;
    QTest::newRow("0.4 is false") << "0.4" << 0 << false;
    QTest::newRow("text") << "abc" << 0 << false;
    // Values outside the range of int are held at its nearest limit and do not wrap around.
    QTest::newRow("too large") << "99999999999" << std::numeric_limits<int>::max() << true;
    QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min() << true;
}

void TestSqliteDBManager::configNumbers()
{
    QFETCH(QString, stored);
    QFETCH(int, number);
    QFETCH(bool, flag);
    CSqliteDBManager::setConfigValue("N", stored, 0);
    // Both start with values that differ from the expected ones, so a getter that returns an id
    // without writing its output fails.
    int n = 77;
    bool b = !flag;
    QVERIFY(CSqliteDBManager::getConfigInt("N", n) > 0);
    QVERIFY(CSqliteDBManager::getConfigBool("N", b) > 0);
    QCOMPARE(n, number);
    QCOMPARE(b, flag);

    int untouched = 77;
    bool alsoUntouched = true;
    QCOMPARE(CSqliteDBManager::getConfigInt("Missing", untouched), 0);
    QCOMPARE(CSqliteDBManager::getConfigBool("Missing", alsoUntouched), 0);
    QCOMPARE(untouched, 77);
    QVERIFY(alsoUntouched);
}

void TestSqliteDBManager::removeOlderConfigRows()
{
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('SigvaultPswd', 'a')"));
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('Other', 'x')"));
    QVERIFY(sqlExec("insert into tb_config (name, value) values ('SigvaultPswd', 'b')"));
    // Returns the number of rows removed. Of the two rows sharing the name, "a" has the lower id
    // and goes, "b" stays, and the row with another name is not touched.
    QCOMPARE(CSqliteDBManager::removeOlderConfigRows("SigvaultPswd"), 1);
    QCOMPARE(sqlColumn("select value from tb_config order by id"), (QStringList{"x", "b"}));
    QCOMPARE(CSqliteDBManager::removeOlderConfigRows("Missing"), 0);
}

void TestSqliteDBManager::emptyBlock()
{
    QBuffer buf;
    QVERIFY(buf.open(QIODevice::WriteOnly));
    MyDataStream out(&buf);
    CSqliteDBManager::writeEmptyBlock(out);
    buf.close();
    // An empty block is just a four-byte length of zero, the same bytes that the first row of
    // skipBlock_data() reads back.
    QCOMPARE(buf.data(), QByteArray(4, '\0'));
}

void TestSqliteDBManager::skipBlock_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("readError");
    // Sizes are given explicitly because the data holds zero bytes, at which a plain C string
    // would end. The trailing Z bytes lie after the block and must stay unread.
    QTest::newRow("empty block") << QByteArray("\0\0\0\0ZZ", 6) << qint64(4) << false;
    // The length is stored low byte first: 3 means skipping three bytes after the four of the
    // prefix, which ends at position 7.
    QTest::newRow("three bytes") << QByteArray("\3\0\0\0abcZ", 8) << qint64(7) << false;
    // These bytes read as -1, which counts as nothing to skip: the position stays at 4 and no
    // error is raised.
    QTest::newRow("negative length") << QByteArray("\xff\xff\xff\xffZ", 5) << qint64(4) << false;
    // The length says 255 but two bytes remain. The position stays behind the prefix and the
    // stream reports a read error.
    QTest::newRow("longer than the data") << QByteArray("\xff\0\0\0ab", 6) << qint64(4) << true;
    // Only two of the four length bytes exist; both are consumed and the error is set.
    QTest::newRow("short length") << QByteArray("\1\0", 2) << qint64(2) << true;
}

void TestSqliteDBManager::skipBlock()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, position);
    QFETCH(bool, readError);
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    MyDataStream in(&buf);
    CSqliteDBManager::skipBlock(in);
    // Asked of the buffer beneath the stream, so it shows how far the data was really consumed.
    QCOMPARE(buf.pos(), position);
    QCOMPARE(in.HasReadError(), readError);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestSqliteDBManager)
#include "tst_sqlitedbmanager.moc"
