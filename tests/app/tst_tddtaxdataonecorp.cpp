#include "autofill/taxslip.h"
#include "autofill/tddtaxdataonecorp.h"

#include "apphome.h"
#include "tddtestenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <tinyxml.h>

namespace {

const CString kBN("123456789RC0001");
// Passed to the writers instead of the current time, so a page can be compared with its expected
// file in full.
const CString kTime("2026-01-15 10:20:30");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one, which matters where an empty page
    // is the expected result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A parsed part; the document lives as long as the holder.
struct Part
{
    explicit Part(const QByteArray &xml)
    {
        // The encoding is given outright so that TinyXML does not have to work it out from the
        // document.
        doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
        if (doc.Error())
            qFatal("fixture does not parse: %s", doc.ErrorDesc());
    }
    TiXmlElement *root() { return doc.RootElement(); }
    TiXmlDocument doc;
};

// A fixture that is not found comes back as the marker of readFile and makes the parse or the
// comparison fail, not pass unnoticed.
QByteArray fixture(const char *name)
{
    return readFile(QStringLiteral(TEST_DATA_DIR "/tdd/") + QLatin1String(name));
}

QByteArray repeated(const QByteArray &item, int count)
{
    QByteArray out;
    // Each # becomes the number of the copy, counted from 1, so a test can tell which items were
    // kept. The item is copied first because replace changes its object in place.
    for (int i = 0; i < count; ++i)
        out += QByteArray(item).replace("#", QByteArray::number(i + 1));
    return out;
}

} // namespace

class TestTddTaxDataOneCorp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void pages_data();
    void pages();
    void balancesRead();
    void blockLookupsMatchNameEndings();
    void missingBlocksGiveEmptyTexts();
    void listsCapped_data();
    void listsCapped();

    void returnFile_data();
    void returnFile();
    void unwritablePathGivesMinusOne();

    void noaWithoutTagIsNotConverted();
    void noaGetsReplyNamespaces();
    void noaConversionFailureWritesEmptyPage();

    void rc210Slips();
    void slipValues();

private:
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
    TddTestEnvironment m_env;
};

void TestTddTaxDataOneCorp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_env.setUp(&error), qPrintable(error));
}

void TestTddTaxDataOneCorp::pages_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("expected");
    // Selects the parse and write pair in the test; the numbers are the same as the stored data
    // types of these parts.
    QTest::addColumn<int>("kind");

    QTest::newRow("T2 return balances") << "t2returnbalances.xml" << "t2bal_expected.html" << 2;
    QTest::newRow("account balances") << "accountbalances.xml" << "corpbalacct_expected.html" << 3;
    QTest::newRow("BN data, escaped and UTF-8") << "bndata.xml" << "bndata_expected.html" << 4;
}

void TestTddTaxDataOneCorp::pages()
{
    QFETCH(QString, part);
    QFETCH(QString, expected);
    QFETCH(int, kind);
    Part xml(fixture(part.toLatin1().constData()));
    TDDTaxDataOneCorp corp(m_dir.path());
    // Written under the expected file's name, but in the temporary folder, so the fixture itself
    // is never touched.
    const QString out = path(expected);
    // No writer is expected to return this, so a kind without a case below fails the comparison.
    int result = -2;
    switch (kind) {
    case 2:
        QCOMPARE(corp.parseT2ReturnBalances(xml.root()), 0);
        result = corp.writeT2BalancesHtml(out, kBN, kTime);
        break;
    case 3:
        QCOMPARE(corp.parseAccountBalances(xml.root()), 0);
        result = corp.writeAccountBalancesHtml(out, kBN, kTime);
        break;
    case 4:
        QCOMPARE(corp.parseBNData(xml.root()), 0);
        result = corp.writeBNDataHtml(out, kBN, kTime);
        break;
    }
    QCOMPARE(result, 0);
    // Decoded to text so that QtTest can show both sides when they differ.
    QCOMPARE(QString::fromUtf8(readFile(out)), QString::fromUtf8(fixture(expected.toLatin1().constData())));
}

void TestTddTaxDataOneCorp::balancesRead()
{
    Part xml(fixture("t2returnbalances.xml"));
    TDDTaxDataOneCorp corp(m_dir.path());
    corp.parseT2ReturnBalances(xml.root());
    QCOMPARE(corp.capitalGainLossCount, 2);
    QCOMPARE(corp.capitalGainLossItems[1]->taxYearEnd.qstr(), QStringLiteral("2022-12-31"));
    // The items are pointers, and the slot after the last one read stays null.
    QVERIFY(corp.capitalGainLossItems[2] == nullptr);
    // Kept as received: never turned into numbers.
    QCOMPARE(corp.capitalDividendAccount[4].qstr(), QStringLiteral("1 250,00 & plus"));
    QCOMPARE(corp.capitalDividendAccount[20].qstr(), QStringLiteral("9999.99"));
    // The element name and the page label of one amount are found under the same index, so the two
    // have to stay in step.
    QCOMPARE(QString::fromLatin1(TDDTaxDataOneCorp::capitalDividendElement(18)),
             QStringLiteral("AmountPursuant184_3_Amount"));
    QCOMPARE(QString::fromLatin1(TDDTaxDataOneCorp::capitalDividendLabel(18)),
             QStringLiteral("Amount Pursuant to Sub184.3 Amount"));
}

void TestTddTaxDataOneCorp::blockLookupsMatchNameEndings()
{
    // The non-eligible block first: the eligible and the plain lookups both find it.
    Part xml("<p><NonEligibleRefundableDividendTaxOnHandBalance>"
             "<RefundableDividendTaxOnHandBalanceAmount>1</RefundableDividendTaxOnHandBalanceAmount>"
             "</NonEligibleRefundableDividendTaxOnHandBalance><EligibleRefundableDividendTaxOnHandBalance>"
             "<RefundableDividendTaxOnHandBalanceAmount>2</RefundableDividendTaxOnHandBalanceAmount>"
             "</EligibleRefundableDividendTaxOnHandBalance></p>");
    TDDTaxDataOneCorp corp(m_dir.path());
    corp.parseT2ReturnBalances(xml.root());
    // A name is matched by its ending and the first match in document order wins. NonEligible
    // followed by the rest ends in both shorter names, so all three lookups stop at the first
    // block and the amount 2 is not read. The order of the blocks in the reply therefore decides
    // the result.
    QCOMPARE(corp.rdtohBalance.qstr(), QStringLiteral("1"));
    QCOMPARE(corp.eligibleRdtohBalance.qstr(), QStringLiteral("1"));
    QCOMPARE(corp.nonEligibleRdtohBalance.qstr(), QStringLiteral("1"));
}

void TestTddTaxDataOneCorp::missingBlocksGiveEmptyTexts()
{
    // One year end and none of the blocks the three parse methods look for. They run one after the
    // other on the same object.
    Part xml("<p><TaxYearEndYearMonthDay>2024-12-31</TaxYearEndYearMonthDay></p>");
    TDDTaxDataOneCorp corp(m_dir.path());
    corp.parseT2ReturnBalances(xml.root());
    corp.parseAccountBalances(xml.root());
    corp.parseBNData(xml.root());
    QVERIFY(corp.gripBalance.IsEmpty() && corp.rdtohBalance.IsEmpty() && corp.capitalDividendAccount[0].IsEmpty());
    QCOMPARE(corp.capitalGainLossCount, 0);
    QCOMPARE(corp.accountBalanceCount, 0);
    QCOMPARE(corp.electronicAddressCount, 0);
    QVERIFY(corp.businessAddress.city.IsEmpty());
    // Missing data is no failure: the page is written, with the headings and lines of the absent
    // blocks left out and the year end kept.
    QCOMPARE(corp.writeT2BalancesHtml(path("empty.html"), kBN, kTime), 0);
    const QByteArray page = readFile(path("empty.html"));
    QVERIFY(!page.contains("Capital Gain Loss</h2>"));
    QVERIFY(page.contains("Tax Year End Date: 2024-12-31<br>\n"));
    QVERIFY(!page.contains("General Rate Income Pool Balance:"));
}

void TestTddTaxDataOneCorp::listsCapped_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");

    // Lists have fixed limits; what lies beyond is dropped without an error. Here 25 items are cut
    // to 20.
    QTest::newRow("25 capital gain/loss items give 20")
        << "<p><CapitalGainLoss>"
               + repeated("<TaxYearEndListItem><TaxYearEndMonthDay>#</TaxYearEndMonthDay></TaxYearEndListItem>", 25)
               + "</CapitalGainLoss></p>"
        << 2 << 20;
    // Counting starts at the first list item and then takes every following sibling whatever its
    // name. The element before it is skipped, so the item, X and Y make 3.
    QTest::newRow("followers of any name are items")
        << QByteArray("<p><CapitalGainLoss><Other/><TaxYearEndListItem/><X/><Y/></CapitalGainLoss></p>") << 2 << 3;
    QTest::newRow("21 account balances give 20")
        << "<p>" + repeated("<AccountBalanceItem><AccountBalanceTypeCode>#</AccountBalanceTypeCode></AccountBalanceItem>", 21)
               + "</p>"
        << 3 << 20;
    // The address element and its ten siblings make 11 candidates for 8 places.
    QTest::newRow("an electronic address and 10 siblings give 8")
        << "<p><CurrentElectronicAddressData/>" + repeated("<Sibling#><ElectronicAddressText>#</ElectronicAddressText></Sibling#>", 10)
               + "</p>"
        << 4 << 8;
}

void TestTddTaxDataOneCorp::listsCapped()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, kind);
    QFETCH(int, count);
    Part part(xml);
    TDDTaxDataOneCorp corp(m_dir.path());
    QString page = path("capped.html");
    switch (kind) {
    case 2:
        corp.parseT2ReturnBalances(part.root());
        QCOMPARE(corp.capitalGainLossCount, count);
        corp.writeT2BalancesHtml(page, kBN, kTime);
        // An item is one table row on the page, so the row endings have to match the limit too.
        QCOMPARE(readFile(page).count("</td></tr>\n"), count);
        break;
    case 3:
        corp.parseAccountBalances(part.root());
        QCOMPARE(corp.accountBalanceCount, count);
        // The last one kept is number 20, which shows that the first twenty stay and number 21 is
        // dropped.
        QCOMPARE(corp.accountBalanceItems[count - 1]->typeCode.qstr(), QString::number(count));
        break;
    case 4:
        corp.parseBNData(part.root());
        QCOMPARE(corp.electronicAddressCount, count);
        // Place 0 belongs to the address element, which has no text, so sibling 7 is in place 7.
        QCOMPARE(corp.electronicAddresses[7].addressText.qstr(), QStringLiteral("7"));
        break;
    }
}

void TestTddTaxDataOneCorp::returnFile_data()
{
    QTest::addColumn<QByteArray>("base64");
    QTest::addColumn<QByteArray>("written");

    const QByteArray cor = "T2 return\nline 2\nEOD\n";
    QTest::newRow("plain") << cor.toBase64() << cor;
    // The length 7 is given because the literal holds a zero byte and would otherwise be cut
    // there. Decoding yields all 7 bytes, but writing stops at the zero byte, after 3.
    QTest::newRow("ends at a zero byte") << QByteArray("abc\0def", 7).toBase64() << QByteArray("abc");
    QByteArray wrapped = cor.toBase64();
    // Breaks are put in from the back so that positions still to come do not shift. The 21 bytes
    // give 28 characters, so they go in at 20, 12 and 4. Decoding has to skip them.
    for (int i = wrapped.size() - 8; i > 0; i -= 8)
        wrapped.insert(i, "\r\n ");
    QTest::newRow("wrapped lines decoded whole") << wrapped << cor;
}

void TestTddTaxDataOneCorp::returnFile()
{
    QFETCH(QByteArray, base64);
    QFETCH(QByteArray, written);
    Part xml("<ns2:T2ReturnData xmlns:ns2=\"urn:x\"><ns2:TaxYearEndYearMonthDay>2024-12-31</ns2:TaxYearEndYearMonthDay>"
             "<ns2:T2ReturnDataFile>" + base64 + "</ns2:T2ReturnDataFile></ns2:T2ReturnData>");
    TDDTaxDataOneCorp corp(m_dir.path());
    QCOMPARE(corp.parseT2ReturnData(xml.root()), 0);
    QCOMPARE(corp.taxYearEnd.qstr(), QStringLiteral("2024-12-31"));
    QCOMPARE(corp.writeT2ReturnFile(path("r.cor")), 0);
    QCOMPARE(readFile(path("r.cor")), written);
}

void TestTddTaxDataOneCorp::unwritablePathGivesMinusOne()
{
    TDDTaxDataOneCorp corp(m_dir.path());
    // The writers do not create folders. Each reports the failed open with -1, and nothing needs
    // to be parsed beforehand.
    const QString bad = path("no-such-folder/x.html");
    QCOMPARE(corp.writeT2ReturnFile(bad), -1);
    QCOMPARE(corp.writeT2BalancesHtml(bad, kBN, kTime), -1);
    QCOMPARE(corp.writeAccountBalancesHtml(bad, kBN, kTime), -1);
    QCOMPARE(corp.writeBNDataHtml(bad, kBN, kTime), -1);
}

void TestTddTaxDataOneCorp::noaWithoutTagIsNotConverted()
{
    // The list of conversions grows over the whole run, so the number so far is noted and compared
    // afterwards.
    const int before = m_env.cra.noaConversions.size();
    // Without a tag there is no place for the namespace declarations. The call gives up before it
    // sends anything or creates the file.
    QCOMPARE(convertNOAWithNamespaces(QStringLiteral("no tag here"), QStringLiteral(" xmlns:a=\"b\""), path("n.html")),
             -1);
    QVERIFY(!QFile::exists(path("n.html")));
    QCOMPARE(m_env.cra.noaConversions.size(), before);
}

void TestTddTaxDataOneCorp::noaGetsReplyNamespaces()
{
    // Drops what earlier conversions may have left, so the check below speaks for this one.
    m_env.cra.noaXmlErrors.clear();
    // The prefixes are declared in the surrounding reply, not in this fragment, so on its own it
    // would be XML with unknown prefixes. The declarations have to be put into its first tag,
    // right after the name.
    const QString noa = QStringLiteral("<ns2:CorrespondenceData><ns3:Notice>Évaluation</ns3:Notice></ns2:CorrespondenceData>");
    QCOMPARE(convertNOAWithNamespaces(noa, QStringLiteral(" xmlns:ns2=\"urn:a\" xmlns:ns3=\"urn:b\""), path("noa.html")), 0);
    const QMap<QString, QByteArray> fields = m_env.cra.noaConversions.last();
    QCOMPARE(fields.value("xsltType"), QByteArray("t2noa_2205"));
    QCOMPARE(QString::fromUtf8(fields.value("noaxml")),
             QStringLiteral("<ns2:CorrespondenceData xmlns:ns2=\"urn:a\" xmlns:ns3=\"urn:b\"><ns3:Notice>Évaluation"
                            "</ns3:Notice></ns2:CorrespondenceData>"));
    QVERIFY2(m_env.cra.noaXmlErrors.isEmpty(), qPrintable(m_env.cra.noaXmlErrors.join(';')));
    QCOMPARE(readFile(path("noa.html")), m_env.cra.noaHtml);
}

void TestTddTaxDataOneCorp::noaConversionFailureWritesEmptyPage()
{
    // The server takes the request and closes the connection without an answer.
    m_env.cra.http().setBehaviour(LoopbackHttpServer::Behaviour::CloseWithoutAnswer);
    // A failed conversion still returns 0 and leaves an empty page, so the return value does not
    // tell it from a good one; the -1 above stands for input that could not be sent.
    QCOMPARE(convertNOAWithNamespaces(QStringLiteral("<a>x</a>"), QString(), path("failed.html")), 0);
    // The server is shared, so later requests need it to answer again.
    m_env.cra.http().setBehaviour(LoopbackHttpServer::Behaviour::Answer);
    QVERIFY(QFile::exists(path("failed.html")));
    QCOMPARE(readFile(path("failed.html")), QByteArray());
}

void TestTddTaxDataOneCorp::rc210Slips()
{
    // Slips are recognised without regard to prefix or letter case, so the first and the last
    // element count and the T4 one does not. Of two boxes with the same number the later value
    // wins, and box 11 leaves no trace in the page.
    Part xml("<slips><ns2:RC210Slip><Box boxNumber=\"10\">12.00</Box><Box boxNumber=\"10\">&lt;34.50&gt;</Box>"
             "<Box boxNumber=\"11\">9</Box></ns2:RC210Slip><T4Slip/><rc210slip><Box boxNumber=\"10\"/></rc210slip>"
             "</slips>");
    TDDTaxDataOneCorp corp(m_dir.path());
    QCOMPARE(corp.collectSlips(xml.root()), 2);
    // The list holds slips by their base type; the cast gives null for another kind of slip, which
    // the next check catches.
    auto *first = dynamic_cast<TaxSlipRC210 *>(corp.slips[0]);
    auto *second = dynamic_cast<TaxSlipRC210 *>(corp.slips[1]);
    QVERIFY(first && second);
    QCOMPARE(first->box10.qstr(), QStringLiteral("<34.50>"));
    QVERIFY(second->box10.IsEmpty());

    QString html;
    // The second argument is the slip's number in the heading, padded to two digits: 3 becomes 03.
    // The value is escaped on its way into the page.
    QCOMPARE(first->appendHtml(html, 3), 0);
    QCOMPARE(html, QStringLiteral("<h2 color=\"ff00ff\">03 - RC210 Slip</h2><br><h1 color=\"000000\">"
                                  "Box 10 - WITB Advance Payment Amount: &lt;34.50&gt;<br>\n</h1>"));
    // The method adds to the text it is given, so the first slip has to be removed before the
    // second is compared.
    html.clear();
    // An empty box gives no line at all, but the elements around it are still written.
    second->appendHtml(html, 4);
    QCOMPARE(html, QStringLiteral("<h2 color=\"ff00ff\">04 - RC210 Slip</h2><br><h1 color=\"000000\"></h1>"));
}

void TestTddTaxDataOneCorp::slipValues()
{
    TaxSlipRC210 slip;
    // Returns 1 for a value that was set. The text keeps its comma, and getNumber drops it when
    // reading, so 1,234.50 counts as 1234.5.
    QCOMPARE(slip.setValue("box10", CString("1,234.50")), 1);
    slip.setValue("name", CString(QStringLiteral("Société")));
    QCOMPARE(slip.getNumber("box10"), 1234.5);
    QCOMPARE(QString::fromStdString(slip.getText("name")), QStringLiteral("Société"));
    // An unknown name is no error: it reads as an empty text or as 0.
    QCOMPARE(slip.getText("absent"), std::string());
    QCOMPARE(slip.getNumber("absent"), 0.0);
    // Setting a name again replaces the earlier value.
    slip.setValue("box10", CString("7"));
    QCOMPARE(slip.getNumber("box10"), 7.0);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddTaxDataOneCorp)

#include "tst_tddtaxdataonecorp.moc"
