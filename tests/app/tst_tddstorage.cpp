#include "autofill/tdddataentriesmodel.h"
#include "autofill/tddstorage.h"
#include "autofill/tddwebservice.h"
#include "shell/tabwndapp.h"

#include "apphome.h"
#include "sqlpeek.h"
#include "tddtestenv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kBN = QStringLiteral("123456789RC0001");

using Request = TddServiceStandIn::CorporationRequest;

// Builds a request from five switches. The return and the NOA are switched by their year end,
// where an empty text leaves the part out; the other three are switched by the texts true and
// false.
Request asking(bool ret, bool balances, bool accounts, bool bn, bool noa)
{
    Request r;
    r.returnTaxYearEnd = ret ? QStringLiteral("2024-12-31") : QString();
    r.t2Balances = balances ? QStringLiteral("true") : QStringLiteral("false");
    r.accountBalances = accounts ? QStringLiteral("true") : QStringLiteral("false");
    r.bnData = bn ? QStringLiteral("true") : QStringLiteral("false");
    r.noaTaxYearEnd = noa ? QStringLiteral("2023-12-31") : QString();
    r.noaArchiveId = QStringLiteral("ARC-9");
    return r;
}

// A file that cannot be opened reads as empty, the same as an empty file, so a caller that cares
// about the difference has to test for existence as well.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Row
{
    int uid;
    QString createTime;
    int dataType;
    QString tye;
    QString data;
    QString file;
};

QList<Row> taxDataRows()
{
    QList<Row> rows;
    // This is Qt's default connection, while the code under test is given the one of dbManager.
    // Both have to reach the same database for the checks to see what was stored.
    QSqlQuery q(QSqlDatabase::database());
    // Ordered by id, so the rows come in the order they were inserted; tests that compare a
    // sequence of types or year ends depend on it. The columns are read by position below and must
    // keep this order.
    q.exec(QStringLiteral("select uid, create_time, datatype, tye, data1, extfilename from tb_taxdata order by id"));
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                     q.value(4).toString(), q.value(5).toString()});
    return rows;
}

} // namespace

// Needed to carry the request as a QtTest data column. The macro has to stand at global scope,
// hence outside the unnamed namespace and with the full type name.
Q_DECLARE_METATYPE(TddServiceStandIn::CorporationRequest)

class TestTddStorage : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs initTestCase once and init before each test function, once more for every data
    // row. The slots ending in _data supply rows and are not tests themselves.
    void initTestCase();
    void init();

    void storedPerType_data();
    void storedPerType();
    void allPartsOfOneReply();
    void newDownloadReplacesPage();
    void returnFilesKeptPerYear();
    void knownTaxpayerReused();
    void unsafeNamesStoreNothing_data();
    void unsafeNamesStoreNothing();
    void replyResults_data();
    void replyResults();
    void failedInsertKeepsEarlierRow();
    void unwritableFileStillRecorded();
    void listFindAndDelete();

private:
    // Returns what ParseCorporationData returns: the number of parts stored, or a negative number
    // for a refused or unreadable reply. The default year end is the one that asking puts in for
    // an NOA.
    int parse(const QByteArray &reply, const QString &noaTye = QStringLiteral("2023-12-31"));
    QString dataFile(const QString &name) const { return m_env.dataFolder() + QStringLiteral("/") + name; }

    TddTestEnvironment m_env;
};

void TestTddStorage::initTestCase()
{
    QString error;
    QVERIFY2(m_env.setUp(&error), qPrintable(error));
    // Set once and left alone by init. A test that needs another number in the reply sets
    // replyBusinessNumber, which init clears again.
    m_env.cra.stagedBusinessNumber = kBN;
}

void TestTddStorage::init()
{
    QVERIFY(sqlExec("delete from tb_taxdata"));
    QVERIFY(sqlExec("delete from tb_taxpayers"));
    // A trigger belongs to the database schema and outlives the test that creates it. Left in
    // place, it could refuse inserts of later tests.
    QVERIFY(sqlExec("drop trigger if exists refuse_insert"));
    // One test points this at a folder that does not exist, so it is set back every time.
    GetTabWndApp()->config.RetPath = m_env.dataFolder();
    m_env.cra.replyBusinessNumber.clear();
    m_env.cra.returnCodes.clear();
    // Several tests count the files in the folder, so leftovers of an earlier test would spoil the
    // count.
    QDir data(m_env.dataFolder());
    for (const QString &name : data.entryList(QDir::Files))
        data.remove(name);
}

int TestTddStorage::parse(const QByteArray &reply, const QString &noaTye)
{
    // Each call gets a new service, so nothing but the database, the config and the folder carries
    // over between two replies.
    TddWebService service(&GetTabWndApp()->dbManager.database());
    return service.ParseCorporationData(QString::fromUtf8(reply), noaTye);
}

// An empty tye means that the part has no year end. An empty part marks the return file, which
// storedPerType checks by its bytes instead of by stored XML.
void TestTddStorage::storedPerType_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("tye");
    QTest::addColumn<QString>("part");

    QTest::newRow("return file") << asking(true, false, false, false, false) << 1 << "T2return_123456789RC0001_2024-12-31.cor"
                                 << "2024-12-31" << "";
    QTest::newRow("T2 balances") << asking(false, true, false, false, false) << 2 << "T2bal_123456789RC0001.html" << ""
                                 << "T2ReturnBalances";
    QTest::newRow("account balances") << asking(false, false, true, false, false) << 3
                                      << "CorpBalAcct_123456789RC0001.html" << "" << "CorporationAccountBalances";
    QTest::newRow("BN data") << asking(false, false, false, true, false) << 4 << "BNData_123456789RC0001.html" << ""
                             << "CorporationBNData";
    // Besides the return file, this is the other type here with a year end in both the file name
    // and the tye column.
    QTest::newRow("NOA") << asking(false, false, false, false, true) << 10 << "T2NOA_123456789RC0001_2023-12-31.html"
                         << "2023-12-31" << "CorrespondenceData";
}

void TestTddStorage::storedPerType()
{
    QFETCH(Request, request);
    QFETCH(int, dataType);
    QFETCH(QString, fileName);
    QFETCH(QString, tye);
    QFETCH(QString, part);

    QCOMPARE(parse(m_env.cra.corporationDataReply(request)), 1);
    const QList<Row> rows = taxDataRows();
    QCOMPARE(rows.size(), 1);
    const Row &row = rows.first();
    QCOMPARE(row.dataType, dataType);
    QCOMPARE(row.tye, tye);
    // The row holds the full path, not just the file name.
    QCOMPARE(row.file, dataFile(fileName));
    QVERIFY2(QFile::exists(row.file), qPrintable(row.file));
    // The time of storing is not known in advance, so its form is checked and not its value.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(row.createTime).hasMatch());
    // The return itself goes to the file alone and data1 stays empty. The other types keep their
    // XML element in data1, from its start tag to its end tag with the ns2 prefix, and have a page
    // in the file.
    if (part.isEmpty()) {
        QCOMPARE(row.data, QString());
        QCOMPARE(readFile(row.file), m_env.cra.corFile);
    } else {
        QVERIFY2(row.data.startsWith("<ns2:" + part + ">"), qPrintable(row.data));
        QVERIFY2(row.data.endsWith("</ns2:" + part + ">"), qPrintable(row.data));
    }
    // A taxpayer first met in a reply gets an empty name, not NULL: joining with NULL would make
    // the whole SQL text NULL and the comparison would fail.
    QCOMPARE(sqlColumn("select bn || '|' || name from tb_taxpayers"), QStringList{kBN + "|"});
    QCOMPARE(sqlColumn("select id from tb_taxpayers"), QStringList{QString::number(row.uid)});
}

void TestTddStorage::allPartsOfOneReply()
{
    QCOMPARE(parse(m_env.cra.corporationDataReply(asking(true, true, true, true, true))), 5);
    QList<int> types;
    for (const Row &row : taxDataRows())
        types << row.dataType;
    // One row per part, stored in this order whatever else the reply holds.
    QCOMPARE(types, (QList<int>{1, 2, 3, 4, 10}));
    const QByteArray page = readFile(dataFile("BNData_123456789RC0001.html"));
    // The page has to be UTF-8, and markup characters in the address have to be escaped, or the
    // browser would take part of the street name for an element.
    QVERIFY(page.contains(QStringLiteral("<td>Montréal</td>").toUtf8()));
    QVERIFY(page.contains("12 Rue &lt;Principale&gt; &amp; Fils"));
    QCOMPARE(readFile(dataFile("T2NOA_123456789RC0001_2023-12-31.html")), m_env.cra.noaHtml);
    QVERIFY2(m_env.cra.noaXmlErrors.isEmpty(), qPrintable(m_env.cra.noaXmlErrors.join(';')));
}

void TestTddStorage::newDownloadReplacesPage()
{
    const Request bn = asking(false, false, false, true, false);
    QCOMPARE(parse(m_env.cra.corporationDataReply(bn)), 1);
    QByteArray second = m_env.cra.corporationDataReply(bn);
    // Changes the content but neither the number, the type nor the year end, so the second reply
    // describes the same entry. The search text is encoded because the reply is UTF-8 bytes.
    second.replace(QStringLiteral("Montréal").toUtf8(), "Gatineau");
    QCOMPARE(parse(second), 1);
    const QList<Row> rows = taxDataRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows.first().data.contains("Gatineau"));
    QVERIFY(readFile(rows.first().file).contains("Gatineau"));
    // The second page has the same name as the first and takes its place, so one file remains
    // beside the one row.
    QCOMPARE(QDir(m_env.dataFolder()).entryList(QDir::Files).size(), 1);
}

void TestTddStorage::returnFilesKeptPerYear()
{
    Request first = asking(true, false, false, false, false);
    Request second = first;
    // The year end is part of what identifies a return, so unlike the BN page above the second
    // download adds a row and a file.
    second.returnTaxYearEnd = QStringLiteral("2023-12-31");
    QCOMPARE(parse(m_env.cra.corporationDataReply(first)), 1);
    QCOMPARE(parse(m_env.cra.corporationDataReply(second)), 1);
    const QList<Row> rows = taxDataRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].tye, QStringLiteral("2024-12-31"));
    QCOMPARE(rows[1].tye, QStringLiteral("2023-12-31"));
    QVERIFY(QFile::exists(rows[0].file) && QFile::exists(rows[1].file) && rows[0].file != rows[1].file);
}

void TestTddStorage::knownTaxpayerReused()
{
    QVERIFY(sqlExec("insert into tb_taxpayers (name, bn) values ('ACME Ltd', '123456789RC0001')"));
    const QString id = sqlColumn("select id from tb_taxpayers").value(0);
    CString name;
    // The id is the return value, and the name comes back through the last argument.
    QCOMPARE(getTaxpayerId(&GetTabWndApp()->dbManager.database(), CString(kBN), name), id.toInt());
    QCOMPARE(name.qstr(), QStringLiteral("ACME Ltd"));

    QCOMPARE(parse(m_env.cra.corporationDataReply(asking(false, true, false, false, false))), 1);
    // The taxpayer is found by business number, so storing adds no second row and the tax data
    // points to the existing id.
    QCOMPARE(sqlColumn("select count(*) from tb_taxpayers"), QStringList{"1"});
    QCOMPARE(taxDataRows().first().uid, id.toInt());
}

// The request asks for T2 balances, BN data and an NOA. A number that cannot be used in a file
// name stops all three before a taxpayer is created. A bad NOA year end stops the NOA alone: the
// two others are stored, which gives 2 rows and 1 taxpayer.
void TestTddStorage::unsafeNamesStoreNothing_data()
{
    QTest::addColumn<QString>("businessNumber");
    QTest::addColumn<QString>("noaTye");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("taxpayers");

    QTest::newRow("separator in the number") << "../123/x" << "2023-12-31" << 0 << 0;
    QTest::newRow("backslash in the number") << "..\\evil" << "2023-12-31" << 0 << 0;
    QTest::newRow("dot-dot step") << ".." << "2023-12-31" << 0 << 0;
    QTest::newRow("separator in the NOA year end") << kBN << "2023/../../x" << 2 << 1;
}

void TestTddStorage::unsafeNamesStoreNothing()
{
    QFETCH(QString, businessNumber);
    QFETCH(QString, noaTye);
    QFETCH(int, stored);
    QFETCH(int, taxpayers);
    m_env.cra.replyBusinessNumber = businessNumber;
    QCOMPARE(parse(m_env.cra.corporationDataReply(asking(false, true, false, true, true)), noaTye), stored);
    QCOMPARE(taxDataRows().size(), stored);
    QCOMPARE(sqlColumn("select count(*) from tb_taxpayers"), QStringList{QString::number(taxpayers)});
    QCOMPARE(QDir(m_env.dataFolder()).entryList(QDir::Files).size(), stored);
    // A name starting with a step up would put its page in the parent folder, where the count
    // above would miss it.
    QDir parent(m_env.dataFolder());
    parent.cdUp();
    QVERIFY(parent.entryList({"*.html"}, QDir::Files).isEmpty());
}

void TestTddStorage::replyResults_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("file");

    const Request balances = asking(false, true, false, false, false);
    TddServiceStandIn cra;
    cra.stagedBusinessNumber = kBN;
    const QByteArray good = cra.corporationDataReply(balances);
    // A refusal comes back as the negated return code: 35 gives -35, and nothing is stored
    // although the reply still holds the balances.
    cra.returnCodes.insert("GetCorporationData", "35");
    QTest::newRow("service refused with 35") << cra.corporationDataReply(balances) << -35 << "";
    cra.returnCodes.insert("GetCorporationData", "<none>");
    QTest::newRow("no return code reads as 0") << cra.corporationDataReply(balances) << 0 << "";
    QByteArray noManifest = good;
    // The text must match the reply byte for byte, since replace does nothing when it finds no
    // match. The expected name without a number would then expose it.
    noManifest.replace(QByteArray("<ns2:Manifest><ns2:ReferencedIdentificationNumber>123456789RC0001"
                                  "</ns2:ReferencedIdentificationNumber></ns2:Manifest>"),
                       QByteArray());
    QTest::newRow("no manifest: empty business number") << noManifest << 1 << "T2bal_.html";
    QTest::newRow("not well-formed") << good.left(good.size() - 20) << -2 << "";
    QByteArray otherPrefix = good;
    // Renames the start and the end tag alike. The body is looked up by its full name including
    // the prefix, so this one is not found.
    otherPrefix.replace("soapenv:Body", "S:Body");
    QTest::newRow("body of another prefix") << otherPrefix << -5 << "";
}

void TestTddStorage::replyResults()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, file);
    // A reply with a response element must also hold the balances part; otherwise zero stored rows
    // would prove nothing about the refusal.
    QVERIFY(!reply.contains("GetCorporationDataResponse") || reply.contains("T2ReturnBalances"));
    QCOMPARE(parse(reply), result);
    QCOMPARE(taxDataRows().size(), file.isEmpty() ? 0 : 1);
    if (!file.isEmpty())
        QCOMPARE(taxDataRows().first().file, dataFile(file));
}

void TestTddStorage::failedInsertKeepsEarlierRow()
{
    QSqlDatabase *db = &GetTabWndApp()->dbManager.database();
    QVERIFY(SaveTaxDataRecord(db, 7, CString("2026-01-01 10:00:00"), 4, CString(""), "earlier", "/x/a.html"));
    // Refuses exactly the row whose data1 is refused, so the saves before and after it go through
    // the same trigger untouched.
    QVERIFY(sqlExec("create trigger refuse_insert before insert on tb_taxdata when new.data1 = 'refused' "
                    "begin select raise(abort, 'refused'); end"));
    QVERIFY(!SaveTaxDataRecord(db, 7, CString("2026-01-02 10:00:00"), 4, CString(""), "refused", "/x/a.html"));
    // Saving over an entry replaces its row. When the insert fails, the row that was to be
    // replaced has to be there still.
    QCOMPARE(sqlColumn("select data1 from tb_taxdata"), QStringList{"earlier"});
    // Also shows that the failed save left the connection able to store again.
    QVERIFY(SaveTaxDataRecord(db, 7, CString("2026-01-03 10:00:00"), 4, CString(""), "later", "/x/a.html"));
    QCOMPARE(sqlColumn("select data1 from tb_taxdata"), QStringList{"later"});
}

void TestTddStorage::unwritableFileStillRecorded()
{
    // This folder is not created by anyone, so the page cannot be written. The part still counts
    // as stored, and its row names a file that does not exist.
    GetTabWndApp()->config.RetPath = m_env.dataFolder() + QStringLiteral("/missing");
    QCOMPARE(parse(m_env.cra.corporationDataReply(asking(false, true, false, false, false))), 1);
    const QList<Row> rows = taxDataRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY(!QFile::exists(rows.first().file));
}

void TestTddStorage::listFindAndDelete()
{
    QSqlDatabase *db = &GetTabWndApp()->dbManager.database();
    const int uid = addTaxpayer(db, CString(kBN));
    QVERIFY(uid > 0);
    const QString kept = dataFile("kept.html");
    QFile f(kept);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
    f.close();
    // Saved in the order January, March, February, so that neither the order of insertion nor its
    // reverse matches the expected list, which is newest first.
    QVERIFY(SaveTaxDataRecord(db, uid, CString("2026-01-01 09:00:00"), 2, CString(""), "a", kept));
    QVERIFY(SaveTaxDataRecord(db, uid, CString("2026-03-01 09:00:00"), 1, CString("2025-12-31"), "", dataFile("gone.cor")));
    QVERIFY(SaveTaxDataRecord(db, uid, CString("2026-02-01 09:00:00"), 10, CString("2024-12-31"), "n", dataFile("n.html")));

    TDDDataEntriesModel model;
    QCOMPARE(loadTaxDataEntries(db, model), 3);
    QStringList times;
    for (int i = 0; i < model.rowCount(); ++i)
        times << model.entryAt(i)->updateTime;
    QCOMPARE(times, (QStringList{"2026-03-01 09:00:00", "2026-02-01 09:00:00", "2026-01-01 09:00:00"}));
    const TDDDataEntry *cor = model.entryAt(0);
    QCOMPARE(cor->businessNumber, kBN);
    QCOMPARE(cor->taxYearEnd, QStringLiteral("2025-12-31"));
    QCOMPARE(cor->dataType, 1);

    CString bn;
    CString file;
    QVERIFY(findTaxDataEntryFile(db, model.entryAt(2)->id, bn, file));
    QCOMPARE(bn.qstr(), kBN);
    QCOMPARE(file.qstr(), kept);
    // An unknown id is reported by the return value.
    QVERIFY(!findTaxDataEntryFile(db, 9999, bn, file));

    // Returns the number of rows deleted and removes the entry's file as well. The model is not
    // passed in and keeps its entries, so cor can still be used below.
    QCOMPARE(deleteTaxDataEntry(db, model.entryAt(2)->id), 1);
    QVERIFY(!QFile::exists(kept));
    // The file of this one was removed by hand: the row goes all the same.
    QCOMPARE(deleteTaxDataEntry(db, cor->id), 1);
    QCOMPARE(taxDataRows().size(), 1);
    // Deleting entries leaves the taxpayer in place, even though it has one entry left of three.
    QCOMPARE(sqlColumn("select count(*) from tb_taxpayers"), QStringList{"1"});
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddStorage)

#include "tst_tddstorage.moc"
