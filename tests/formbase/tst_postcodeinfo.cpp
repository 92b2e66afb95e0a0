/*
 * Checks the lookup from the first three characters of a postal code to a province, where 0 means
 * none. The shipped list is read through the shared CPostCodeInfo instance, while the other tests
 * build their own object on a list file. A lookup loads the list if needed: a failed load is tried
 * again at the next lookup, and a successful one is kept for the life of the object.
 */
#include "forms/postcodeinfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPostCodeInfo : public QObject
{
    Q_OBJECT
private slots:
    void shippedList_data();
    void shippedList();
    void shippedListIsTheProgramInstance();

    void fixture_data();
    void fixture();
    void missingListAnswersZeroAndRetries();
};

void TestPostCodeInfo::shippedList_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("province");
    // The enum values are cast to int to match the column type, which must also hold 0 for no
    // province.
    QTest::newRow("Calgary") << QByteArray("T2P 1J9") << int(PROVINCE_AB);
    QTest::newRow("rural Alberta") << QByteArray("T0A") << int(PROVINCE_AB);
    QTest::newRow("Vancouver") << QByteArray("V6B3K9") << int(PROVINCE_BC);
    QTest::newRow("Winnipeg") << QByteArray("R3C 4T3") << int(PROVINCE_MB);
    QTest::newRow("Moncton") << QByteArray("E1C") << int(PROVINCE_NB);
    QTest::newRow("St. John's") << QByteArray("A1C 5M2") << int(PROVINCE_NL);
    // The letter X alone does not decide the province: X1A and X0E belong to one, X0A and X0C to
    // another, so all three characters count.
    QTest::newRow("Yellowknife") << QByteArray("X1A 2L9") << int(PROVINCE_NT);
    QTest::newRow("Inuvik") << QByteArray("X0E") << int(PROVINCE_NT);
    QTest::newRow("Halifax") << QByteArray("B3H") << int(PROVINCE_NS);
    QTest::newRow("Iqaluit") << QByteArray("X0A 0H0") << int(PROVINCE_NU);
    QTest::newRow("Rankin Inlet") << QByteArray("X0C") << int(PROVINCE_NU);
    QTest::newRow("Ottawa") << QByteArray("K1A 0B1") << int(PROVINCE_ON);
    QTest::newRow("Hamilton") << QByteArray("L8P") << int(PROVINCE_ON);
    QTest::newRow("Toronto") << QByteArray("M5V 3L9") << int(PROVINCE_ON);
    QTest::newRow("Niagara") << QByteArray("N2L") << int(PROVINCE_ON);
    QTest::newRow("Sudbury") << QByteArray("P3A") << int(PROVINCE_ON);
    QTest::newRow("Charlottetown") << QByteArray("C1A 7N8") << int(PROVINCE_PE);
    QTest::newRow("Quebec City") << QByteArray("G1R") << int(PROVINCE_QC);
    QTest::newRow("Montreal") << QByteArray("H2X 1Y4") << int(PROVINCE_QC);
    QTest::newRow("Gatineau") << QByteArray("J8Y") << int(PROVINCE_QC);
    QTest::newRow("Regina") << QByteArray("S4P 3Y2") << int(PROVINCE_SK);
    QTest::newRow("Whitehorse") << QByteArray("Y1A 2C6") << int(PROVINCE_YT);
    // Letters are not folded to upper case, so a lower-case code is simply not found.
    QTest::newRow("lower case") << QByteArray("t2p 1j9") << 0;
    QTest::newRow("two characters") << QByteArray("T2") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("no W region") << QByteArray("W1A") << 0;
    QTest::newRow("no Z region") << QByteArray("Z1A") << 0;
    QTest::newRow("unused X area") << QByteArray("X9Z") << 0;
    QTest::newRow("letter never used third") << QByteArray("T2D") << 0;
    QTest::newRow("US ZIP") << QByteArray("90210") << 0;
}

void TestPostCodeInfo::shippedList()
{
    QFETCH(QByteArray, code);
    QFETCH(int, province);
    CPostCodeInfo &info = CPostCodeInfo::GetInstance();
    QCOMPARE(info.ProvFromPostCode(code.constData()), province);
    // An unknown code still loads the list, so an answer of 0 here cannot be put down to a failed
    // load.
    QVERIFY(info.isLoaded());
    // With 0 there is no province to ask about, so only the negative check below applies.
    if (province)
        QVERIFY(info.IsPostCodeFromProv(code.constData(), ENUMTYPE_PROVINCE(province)));
    // No code matches the outside-Canada value, not even one that was not found, such as 90210.
    QVERIFY(!info.IsPostCodeFromProv(code.constData(), PROVINCE_OUTSIDE_CANADA));
}

void TestPostCodeInfo::shippedListIsTheProgramInstance()
{
    QCOMPARE(&CPostCodeInfo::GetInstance(), &CPostCodeInfo::GetInstance());
    QCOMPARE(CPostCodeInfo::GetInstance().ProvFromPostCode(nullptr), 0);
    QFile resource(CPostCodeInfo::RESOURCE_PATH);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray text = resource.readAll();
    QVERIFY(text.startsWith("[AB]\r\n"));
    // Sections in the file's order; the offshore, multiple and outside codes have none.
    int last = -1;
    for (const char *header : {"[AB]", "[BC]", "[MB]", "[NB]", "[NL]", "[NT]", "[NS]", "[NU]", "[ON]", "[PE]",
                               "[QC]", "[SK]", "[YT]"}) {
        const int at = text.indexOf(header);
        // A missing header gives -1, which is never greater than last, so this one check covers
        // both presence and order.
        QVERIFY2(at > last, header);
        last = at;
    }
    for (const char *header : {"[NO]", "[XO]", "[MJ]", "[OC]"})
        QVERIFY2(!text.contains(header), header);
}

void TestPostCodeInfo::fixture_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("province");
    QTest::newRow("first section") << QByteArray("K2B 1A1") << int(PROVINCE_ON);
    QTest::newRow("sections need not be in code order") << QByteArray("T1X") << int(PROVINCE_AB);
    QTest::newRow("last section") << QByteArray("V5K") << int(PROVINCE_BC);
    // This code stands under more than one section, and the later one decides.
    QTest::newRow("the last listing wins") << QByteArray("Q1Q") << int(PROVINCE_AB);
    QTest::newRow("listed before any section") << QByteArray("Q9Q") << 0;
    QTest::newRow("not listed") << QByteArray("M5V") << 0;
}

void TestPostCodeInfo::fixture()
{
    QFETCH(QByteArray, code);
    // Each row gets a fresh object and so loads the fixture again.
    CPostCodeInfo info(TEST_DATA_DIR "/postcode_fixture.txt");
    QTEST(info.ProvFromPostCode(code.constData()), "province");
}

void TestPostCodeInfo::missingListAnswersZeroAndRetries()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("postcode.txt");
    // The constructor is given a bare character pointer; the named array keeps those bytes valid
    // as long as info exists.
    const QByteArray pathBytes = path.toUtf8();
    CPostCodeInfo info(pathBytes.constData());

    // The file does not exist yet. The lookup answers 0 and must not mark the list as loaded, or
    // the next lookup would not try again.
    QCOMPARE(info.ProvFromPostCode("T2P"), 0);
    QVERIFY(!info.isLoaded());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[AB]\r\nT2P\r\n");
    // Closing flushes the text to disk before the lookup reads it.
    file.close();
    QCOMPARE(info.ProvFromPostCode("T2P"), int(PROVINCE_AB));
    QVERIFY(info.isLoaded());

    // Loaded once: later changes to the file are not seen.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Opening for writing empties the file, so T2P is now listed under BC only; an answer of AB
    // can come only from the list in memory.
    file.write("[BC]\r\nT2P\r\n");
    file.close();
    QCOMPARE(info.ProvFromPostCode("T2P"), int(PROVINCE_AB));
}

QTEST_APPLESS_MAIN(TestPostCodeInfo)
#include "tst_postcodeinfo.moc"
