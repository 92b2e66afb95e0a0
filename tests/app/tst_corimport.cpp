#include "apphome.h"
#include "filingtestapp.h"
#include "returnfixture.h"

#include "document/corimport.h"
#include "document/individualtaxdata.h"
#include "filing/corfilereader.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "sch49/taxdata_sch49.h"
#include "t2/taxdata_t2new.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using filingtest::writeFile;

const ENUMTYPE_FORM T2 = ENUMTYPE_FORM(1);
const ENUMTYPE_FORM SCH49 = ENUMTYPE_FORM(47);

// A record header and its lines, as a filing file writes them: a looped
// line ends in GS and its row.
QByteArray record(const char *code, int occurrence, const QList<QByteArray> &lines)
{
    QByteArray bytes = QByteArray(code) + '\x1D' + QByteArray::number(occurrence) + "\r\n";
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QByteArray row(const QByteArray &line, int number)
{
    return line + '\x1D' + QByteArray::number(number);
}

// A small return: the T2, Schedule 49 with two rows of its table, a record of a
// form no program knows, the non-farm statement, the balance sheet and two
// SR&ED project records.
QByteArray smallCorFile()
{
    const QByteArray name = QString::fromUtf8("002Érable Ltée").toLatin1();
    return record("200", 1, {"001123456789", name, "06020250101", "06120251231", "0402", "840500"})
        + record("049", 1, {row("100Alpha Corp", 2), row("100Beta Inc", 3), row("200111111111RC0001", 2)})
        + record("999", 1, {"001ignored", "840999"})
        + record("125", 1, {"8095700", "9990321"})
        + record("100", 1, {"3541150000", "9990555"})
        + record("060", 1, {}) + record("060", 2, {});
}

std::unique_ptr<IndividualTaxData> fillFrom(const QByteArray &bytes, bool asPriorYear)
{
    T2FileInfoStruct info;
    CorFileParser parser(info);
    parser.feed(bytes.constData(), size_t(bytes.size()));
    parser.finish();
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->FillFromCorFile(asPriorYear, info, nullptr);
    return doc;
}

template <typename Schedule>
Schedule *gifi(IndividualTaxData &doc, ENUMTYPE_GIFI type)
{
    return dynamic_cast<Schedule *>(doc.FindGIFISchedule(type, 0, false));
}

} // namespace

class TestCorImport : public QObject
{
    Q_OBJECT

private slots:
    void formsAreFilledByLineNumber();
    void statementLinesOfTheSummary();
    void asPriorYearData();
    void srEdProjects();
    void unknownRecordsArePassedOver();
    void newReturnFromFile_data();
    void newReturnFromFile();
};

void TestCorImport::formsAreFilledByLineNumber()
{
    std::unique_ptr<IndividualTaxData> doc = fillFrom(smallCorFile(), false);
    auto *t2 = doc->form<TaxData_T2New>(T2);
    QVERIFY(t2);
    QCOMPARE(formTypesOf(*doc).count(1), 1);
    QCOMPARE(t2->fld_BN1.m_value.m_str, QStringLiteral("123456789"));
    // The file is Latin-1.
    QCOMPARE(t2->fld_CorpName2.m_value.m_str, QString::fromUtf8("Érable Ltée"));
    QCOMPARE(t2->fld_StartDate.m_date, QDate(2025, 1, 1));
    QCOMPARE(t2->fld_EndDate.m_date, QDate(2025, 12, 31));
    // A choice is filed from 1 and kept from 0.
    QCOMPARE(t2->fld_CorpType.m_value, 1);
    QCOMPARE(t2->fld_Line840.m_value, 500.0);
    // Calculated: the instalments paid come back as the refund.
    QCOMPARE(t2->fld_Refund.m_value, 500.0);

    // Table rows carry their row in the field number (row 1 is the
    // corporation's own, filled by the calculation).
    auto *sch49 = doc->form<TaxData_Sch49>(SCH49);
    QVERIFY(sch49);
    QCOMPARE(sch49->fld_CorpName_2.m_value.m_str, QStringLiteral("Alpha Corp"));
    QCOMPARE(sch49->fld_CorpName_3.m_value.m_str, QStringLiteral("Beta Inc"));
    QCOMPARE(sch49->fld_BN_2.m_value.m_str, QStringLiteral("111111111RC0001"));
}

void TestCorImport::statementLinesOfTheSummary()
{
    std::unique_ptr<IndividualTaxData> doc = fillFrom(smallCorFile(), false);
    QCOMPARE(gifi<TaxData_GIFI_Income_NonFarm>(*doc, GIFI_NONFARM_INCOME)->fld_8095.m_value, 700.0);
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(*doc, GIFI_BALANCE)->fld_3541.m_value, 150000.0);
    // Line 9990 of the statement is the summary's; the balance sheet's own
    // line 9990 does not reach it.
    QCOMPARE(gifiTypesOf(*doc).count(GIFI_SUMMARY_INCOME), 1);
    QCOMPARE(gifi<CGIFIData_SummaryIncome>(*doc, GIFI_SUMMARY_INCOME)->fld_9990.m_value, 321.0);
}

void TestCorImport::asPriorYearData()
{
    std::unique_ptr<IndividualTaxData> doc = fillFrom(smallCorFile(), true);
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(*doc, GIFI_BALANCE_PRIORYEAR)->fld_3541.m_value, 150000.0);
    QCOMPARE(gifi<TaxData_GIFI_Income_NonFarm>(*doc, GIFI_NONFARM_INCOME_PRIORYEAR)->fld_8095.m_value, 700.0);
    // The current statement and balance sheet are there, empty.
    QCOMPARE(gifiTypesOf(*doc).count(GIFI_BALANCE), 1);
    QCOMPARE(gifiTypesOf(*doc).count(GIFI_NONFARM_INCOME), 1);
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(*doc, GIFI_BALANCE)->fld_3541.m_value, 0.0);
    QCOMPARE(gifi<TaxData_GIFI_Income_NonFarm>(*doc, GIFI_NONFARM_INCOME)->fld_8095.m_value, 0.0);
    // The forms are this year's whatever the answer.
    QCOMPARE(doc->form<TaxData_T2New>(T2)->fld_Line840.m_value, 500.0);
}

void TestCorImport::srEdProjects()
{
    std::unique_ptr<IndividualTaxData> doc = fillFrom(smallCorFile(), false);
    // The first project is the T661's; the second has a form of its own.
    QCOMPARE(formTypesOf(*doc).count(163), 1);
    QCOMPARE(formTypesOf(*doc).count(167), 1);
}

void TestCorImport::unknownRecordsArePassedOver()
{
    const QByteArray unknown = record("999", 1, {"840999"});
    T2FileInfoStruct info;
    CorFileParser parser(info);
    parser.feed(unknown.constData(), size_t(unknown.size()));
    parser.finish();
    IndividualTaxData doc;
    QCOMPARE(doc.FillFromCorFile(false, info, nullptr), 0);
    QVERIFY(!doc.getFormForCorRecord(false, 999, 1));
    // The new return's own forms are there, untouched by the record.
    QCOMPARE(doc.form<TaxData_T2New>(T2)->fld_Line840.m_value, 0.0);
}

void TestCorImport::newReturnFromFile_data()
{
    QTest::addColumn<QString>("name"); // empty: a folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::newRow("a small return") << QStringLiteral("small.cor") << smallCorFile() << int(COR_READ_OK);
    QTest::newRow("a non-ASCII name") << QString::fromUtf8("Érable Ltée.cor") << smallCorFile() << int(COR_READ_OK);
    QTest::newRow("no such file") << QStringLiteral("missing.cor") << QByteArray() << int(COR_READ_CANNOT_OPEN);
    QTest::newRow("a folder") << QString() << QByteArray() << int(COR_READ_CANNOT_OPEN);
    QTest::newRow("an empty file") << QStringLiteral("empty.cor") << QByteArray("") << int(COR_IMPORT_NOTHING_KNOWN);
    QTest::newRow("not a filing file") << QStringLiteral("letter.cor") << QByteArray("Dear client,\nhere it is.\n")
                                       << int(COR_IMPORT_NOTHING_KNOWN);
    QTest::newRow("only unknown forms") << QStringLiteral("unknown.cor") << record("999", 1, {"840999"})
                                        << int(COR_IMPORT_NOTHING_KNOWN);
}

void TestCorImport::newReturnFromFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QTemporaryDir dir;
    QString path = dir.path();
    if (!name.isEmpty()) {
        path = dir.filePath(name);
        if (name != QLatin1String("missing.cor"))
            QVERIFY(writeFile(path, bytes));
    }
    int code = 12345;
    std::unique_ptr<IndividualTaxData> doc(NewReturnFromCorFile(path, false, &code));
    QCOMPARE(code, result);
    QCOMPARE(bool(doc), result == COR_READ_OK);
    if (doc)
        QCOMPARE(doc->form<TaxData_T2New>(T2)->fld_Refund.m_value, 500.0);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestCorImport)
#include "tst_corimport.moc"
