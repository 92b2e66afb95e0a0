/*
 * Walks small in-memory returns with the enumeration visitors and checks what each walk leaves
 * behind. A test fills an IndividualTaxData, hands a visitor and an untyped context pointer to
 * EnumTaxForms or EnumGIFISchedules, then reads the outcome from the visitor's members, from the
 * context or from the entries' data. The context's real type differs by visitor (a T2 form, a
 * filing state, an int, a summary), and nothing but the pairing in the call keeps the two in step.
 * Entries are added before the walk, and numbering and output follow list order.
 */
#include "returnfixture.h"

#include "document/formvisitors.h"
#include "document/individualtaxdata.h"
#include "forms/netfilelines.h"
#include "gifi/cgifidata_farm_income.h"
#include "gifi/cgifidata_summaryincome.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "t2/taxdata_t2new.h"

#include <QtTest>

namespace {

// Gives null when the entry holds another class, such as a farm statement. Callers dereference the
// result unchecked, so they pass only entries added with a non-farm type, the prior-year one
// included.
TaxData_GIFI_Income_NonFarm *nonFarm(STRUCT_GIFI_ENTRY *e)
{
    return dynamic_cast<TaxData_GIFI_Income_NonFarm *>(e->data);
}

CGIFIData_Farm_Income *farm(STRUCT_GIFI_ENTRY *e)
{
    return dynamic_cast<CGIFIData_Farm_Income *>(e->data);
}

// Appends an entry of the given type holding a filing test form.
STRUCT_TAXFORM_ENTRY *addFilingForm(IndividualTaxData &doc, int type)
{
    auto *entry = new STRUCT_TAXFORM_ENTRY;
    // Takes the id from the return's own counter, so forms added to a fresh return get 1, 2, 3 and
    // so on; the strings expected from Recorder depend on it.
    entry->id = doc.m_nextId++;
    entry->formType = ENUMTYPE_FORM(type);
    entry->data = new FilingTestForm(type);
    // Appended directly instead of through AddForm, so the entry can hold a FilingTestForm rather
    // than the class the factory makes for that type.
    doc.m_formList.append(entry);
    return entry;
}

// Records a visitor's begin, visits and end.
class Recorder : public CEnumTaxFormObj
{
public:
    explicit Recorder(int stopAfter) : m_stopAfter(stopAfter) {}
    bool onBegin(void *) override { m_calls << "begin"; return true; }
    bool onEnd(void *) override { m_calls << "end"; return true; }
    bool visit(STRUCT_TAXFORM_ENTRY *e, void *) override
    {
        m_calls << QString::number(e->id);
        // Counts first, then compares: with m_stopAfter 2 the first visit gives 1 < 2 and goes on,
        // the second gives 2 < 2 and stops. The entry that asks for the stop is therefore still
        // recorded.
        return ++m_count < m_stopAfter;
    }
    QStringList m_calls;
    int m_stopAfter;
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which QtTest runs once per
// row.
class TestFormVisitors : public QObject
{
    Q_OBJECT

private slots:
    void walksStopWhenAVisitSaysSo();
    void identificationIsCopied();
    void filingPassSkipsUnfiledAndAlbertaForms();
    void filingPassOverGIFI_data();
    void filingPassOverGIFI();
    void countersAndAssets();
    void statementsAreNumberedAndSummed();
    void summaryLinesReachEveryStatement();
    void aggregateInvestmentIncome();
};

void TestFormVisitors::walksStopWhenAVisitSaysSo()
{
    IndividualTaxData doc;
    for (int i = 0; i < 4; ++i)
        addFilingForm(doc, 4);
    // 99 is far above the four entries, so no visit asks to stop.
    Recorder all(99);
    doc.EnumTaxForms(all, nullptr);
    QCOMPARE(all.m_calls, (QStringList{"begin", "1", "2", "3", "4", "end"}));
    Recorder two(2);
    doc.EnumTaxForms(two, nullptr);
    // The end is reported even after an early stop, so a visitor can rely on onEnd to finish its
    // work.
    QCOMPARE(two.m_calls, (QStringList{"begin", "1", "2", "end"}));
}

void TestFormVisitors::identificationIsCopied()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    auto *t2 = doc.form<TaxData_T2New>(ENUMTYPE_FORM(1));
    t2->fld_CorpName2.m_value = "Maple Leaf Widgets";
    t2->fld_BN1.m_value = "123456789";
    t2->fld_BN2.m_value = "0001";
    t2->fld_StartDate.m_date = QDate(2026, 1, 1);
    t2->fld_EndDate.m_date = QDate(2026, 12, 31);
    t2->fld_ExchgRate.m_value = 1.3625;
    // addFilingForm knows nothing of the T2, so what the form shows after the walk comes from the
    // visitor and not from its creation.
    STRUCT_TAXFORM_ENTRY *entry = addFilingForm(doc, 4);
    doc.AddGIFISchedule(GIFI_BALANCE, 0);

    CT2FormSetBasicInfoObj forms;
    doc.EnumTaxForms(forms, t2);
    // The count takes in the T2 itself, which is both the context and one of the entries visited.
    QCOMPARE(forms.m_count, qint32(doc.m_formList.size()));
    auto *form = static_cast<CTaxDataBase01 *>(entry->data);
    QCOMPARE(form->fld_CorpName2.m_value.m_str, QStringLiteral("Maple Leaf Widgets"));
    // Joined from the two parts with RC between them: 123456789, RC, 0001.
    QCOMPARE(form->fld_BusiNumber.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(form->fld_TaxYearStart.m_date, QDate(2026, 1, 1));
    QCOMPARE(form->fld_TaxYearEnd.m_date, QDate(2026, 12, 31));
    // The form keeps the rate as a float, and QCOMPARE needs both sides of one type, hence the f
    // suffix.
    QCOMPARE(form->m_fExchangeRate, 1.3625f);

    CT2GIFISetBasicInfoObj gifi;
    doc.EnumGIFISchedules(gifi, t2);
    auto *sheet = dynamic_cast<CTaxDataBase01 *>(doc.m_gifiList.first()->data);
    QVERIFY(sheet);
    QCOMPARE(sheet->fld_BusiNumber.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(sheet->fld_TaxYearEnd.m_date, QDate(2026, 12, 31));
    QVERIFY(!sheet->fld_TaxYearStart.m_date.isValid()); // not copied to GIFI schedules
    // Stays at 1 although the T2 says 1.3625: the GIFI visitor leaves the rate alone, as it does
    // the start date.
    QCOMPARE(sheet->m_fExchangeRate, 1.0f);
}

void TestFormVisitors::filingPassSkipsUnfiledAndAlbertaForms()
{
    IndividualTaxData doc;
    addFilingForm(doc, 4);   // Schedule 3, filed
    addFilingForm(doc, 11);  // the summary: no filing code
    addFilingForm(doc, 9);   // GST/HST return: no filing code
    addFilingForm(doc, 140); // the AT1 goes to the AT1 file
    addFilingForm(doc, 167); // project information, written apart
    addFilingForm(doc, 7);   // Schedule 7
    // Must come straight after type 7 is added, since it reaches the form through last(). The
    // static cast holds because addFilingForm puts a FilingTestForm in each entry.
    static_cast<FilingTestForm *>(doc.m_formList.last()->data)->fld_100 = 0.0; // and nothing to file

    MemoryFile out;
    NetfileGenObjParamStruct state;
    state.purpose = 1;
    state.file = out.file();
    int counter = 0;
    // The state keeps only a pointer, so the counter has to outlive both walks below.
    state.counter = &counter;
    CNetfileGenForFormObj pass;
    doc.EnumTaxForms(pass, &state);
    // Visits are counted, not forms written: six entries are seen, though only Schedule 3 reaches
    // the file.
    QCOMPARE(pass.m_count, 6);
    const QByteArray sch3 = QByteArray(getFormInfo(4).code).trimmed();
    // The literal is split after \x1d because a hex escape takes in every hex digit that follows;
    // written in one piece, the 1 would become part of the escape.
    QCOMPARE(out.text(), sch3 + "\x1d" "1\n100125\n");
    QCOMPARE(state.fieldMap.size(), size_t(1));

    CNetfileForFormTypeObj projects(ENUMTYPE_FORM(167));
    doc.EnumTaxForms(projects, &state);
    const QByteArray projectCode = QByteArray(getFormInfo(167).code).trimmed();
    // Compares only the end, because the same file already holds Schedule 3 from the first pass.
    QVERIFY(out.text().endsWith(projectCode + "\x1d" "1\n100125\n"));
}

void TestFormVisitors::filingPassOverGIFI_data()
{
    QTest::addColumn<bool>("withoutIncome");
    QTest::addColumn<QList<int>>("written");
    // The test adds types 1 to 9, so 7, 8 and 9 are the ones expected to be left out.
    QTest::newRow("all but the prior-year copies") << false << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("balance sheets and notes only") << true << QList<int>{2, 3, 6};
}

void TestFormVisitors::filingPassOverGIFI()
{
    QFETCH(bool, withoutIncome);
    QFETCH(QList<int>, written);
    IndividualTaxData doc;
    for (int type = 1; type <= 9; ++type)
        doc.AddGIFISchedule(ENUMTYPE_GIFI(type), 0);
    NetfileGenObjParamStruct state;
    CNetfileGenForGIFIObj all;
    CNetfileGenForGIFIWithoutS125S140Obj some;
    if (withoutIncome)
        doc.EnumGIFISchedules(some, &state);
    else
        doc.EnumGIFISchedules(all, &state);
    // Each schedule written counts one header under its type (both
    // income statements under the non-farm one).
    QList<int> seen;
    // For 1 to 6 written, seen becomes 1, 2, 3, 4, 1, 6. Type 5 never appears as a key; its header
    // adds to the count under 1, and the total still comes to 6.
    for (int type : written)
        seen << (type == 5 ? 1 : type);
    int expected = 0;
    for (const auto &occurrence : state.occurrences) {
        QVERIFY2(seen.contains(occurrence.first), qPrintable(QString::number(occurrence.first)));
        expected += occurrence.second;
    }
    QCOMPARE(expected, written.size());
}

void TestFormVisitors::countersAndAssets()
{
    IndividualTaxData doc;
    doc.AddGIFISchedule(GIFI_BALANCE, 0);
    doc.AddGIFISchedule(GIFI_BALANCE, 0);
    doc.AddGIFISchedule(GIFI_BALANCE101, 0);
    doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    doc.AddGIFISchedule(GIFI_FARM_INCOME, 0);
    doc.AddGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0);
    // Positions 0 and 1 are the two balance sheets only because they were added first.
    dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.m_gifiList.at(0)->data)->fld_2599.m_value = 1000.0;
    dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.m_gifiList.at(1)->data)->fld_2599.m_value = 250.5;
    // A balance sheet entry without its object still counts.
    auto *bare = new STRUCT_GIFI_ENTRY;
    bare->gifiType = GIFI_BALANCE;
    doc.m_gifiList.append(bare);

    int income = 0, opening = 0, sheets = 0;
    CCountIncomeGIFIObj countIncome;
    CCountBalanceGIFI101Obj countOpening;
    CCountBalanceGIFI100Obj countSheets;
    doc.EnumGIFISchedules(countIncome, &income);
    doc.EnumGIFISchedules(countOpening, &opening);
    doc.EnumGIFISchedules(countSheets, &sheets);
    // One non-farm and one farm statement; the prior-year copy is not counted.
    QCOMPARE(income, 2);
    QCOMPARE(opening, 1);
    // Two full sheets and the bare entry; the GIFI_BALANCE101 sheet goes to the other counter.
    QCOMPARE(sheets, 3);
    // 1000.0 + 250.5; the bare entry adds nothing to the total.
    QCOMPARE(countSheets.m_totalAssets, 1250.5);
    QCOMPARE(countSheets.m_count, qint32(doc.m_gifiList.size()));
}

void TestFormVisitors::statementsAreNumberedAndSummed()
{
    IndividualTaxData doc;
    doc.AddGIFISchedule(GIFI_BALANCE, 0);
    STRUCT_GIFI_ENTRY *first = doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *second = doc.AddGIFISchedule(GIFI_FARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *third = doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    // The amounts 1, 2, 4 and 8 are powers of two, so a wrong sum shows which line or statement
    // was missed; 15 means all four were added.
    nonFarm(first)->fld_8210.m_value = 1.0;
    nonFarm(first)->fld_8211.m_value = 2.0;
    nonFarm(first)->fld_8212.m_value = 4.0;
    nonFarm(third)->fld_8210.m_value = 8.0;

    int counter = 0;
    CGIFIIncomeSumObj sum;
    doc.EnumGIFISchedules(sum, &counter);
    // Numbers run through both kinds of statement in list order. The balance sheet comes first in
    // the list but uses up no number.
    QCOMPARE(counter, 3);
    QCOMPARE(nonFarm(first)->fld_seqno.m_value.m_str, QStringLiteral("01"));
    QCOMPARE(farm(second)->fld_seqno.m_value.m_str, QStringLiteral("02"));
    QCOMPARE(nonFarm(third)->fld_seqno.m_value.m_str, QStringLiteral("03"));
    QCOMPARE(sum.m_sum8210_8212, 15.0);
    // Each statement's net income is copied to its print line and summed.
    QCOMPARE(nonFarm(first)->fld_9970_print.m_value, nonFarm(first)->fld_9369.m_value);
    // The source line depends on the kind: 9899 for a farm statement, 9369 for a non-farm one.
    QCOMPARE(farm(second)->fld_9970_print.m_value, farm(second)->fld_9899.m_value);
    QCOMPARE(sum.m_sumNetIncome, nonFarm(first)->fld_9369.m_value + farm(second)->fld_9899.m_value
                                     + nonFarm(third)->fld_9369.m_value);
}

void TestFormVisitors::summaryLinesReachEveryStatement()
{
    IndividualTaxData doc;
    STRUCT_GIFI_ENTRY *income = doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *farming = doc.AddGIFISchedule(GIFI_FARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *prior = doc.AddGIFISchedule(GIFI_NONFARM_INCOME_PRIORYEAR, 0);
    CGIFIData_SummaryIncome summary;
    summary.fld_9975.m_value = 11.0;
    summary.fld_9999.m_value = 99.0;
    // Set beforehand so that an overwrite would show as 99.
    nonFarm(prior)->fld_9999_print.m_value = 5.0;

    CSyncSummaryWithIncome sync;
    doc.EnumGIFISchedules(sync, &summary);
    QCOMPARE(nonFarm(income)->fld_9975_print.m_value, 11.0);
    QCOMPARE(nonFarm(income)->fld_9999_print.m_value, 99.0);
    QCOMPARE(farm(farming)->fld_9975_print.m_value, 11.0);
    QCOMPARE(nonFarm(prior)->fld_9999_print.m_value, 5.0); // prior-year copies are left alone

    CSyncSummaryWithIncome zero;
    // A null summary means zero for the print lines. It runs after the first sync so that there
    // are amounts to clear.
    doc.EnumGIFISchedules(zero, nullptr);
    QCOMPARE(nonFarm(income)->fld_9975_print.m_value, 0.0);
    QCOMPARE(farm(farming)->fld_9999_print.m_value, 0.0);
}

void TestFormVisitors::aggregateInvestmentIncome()
{
    IndividualTaxData doc;
    STRUCT_GIFI_ENTRY *a = doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *farming = doc.AddGIFISchedule(GIFI_FARM_INCOME, 0);
    STRUCT_GIFI_ENTRY *b = doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
    Q_UNUSED(farming);
    // Adds up to 110.5 over both statements: 100.0 + 0.5 from the first and 10.0 from the second.
    nonFarm(a)->fld_8095.m_value = 100.0;
    nonFarm(a)->fld_8142.m_value = 0.5;
    nonFarm(b)->fld_8100.m_value = 10.0;
    nonFarm(b)->fld_8210.m_value = 1000.0; // not an investment line

    int last = 0;
    CGIFIAggInvIncomeSumObj sum;
    doc.EnumGIFISchedules(sum, &last);
    // The farm statement between the two is not counted, so the number handed back through the
    // context is 2 as well.
    QCOMPARE(sum.m_statements, 2);
    QCOMPARE(last, 2);
    QCOMPARE(sum.m_sum, 110.5);
    CGIFIAggInvIncomeSumObj withoutContext;
    // The context is optional: the sum is kept in the visitor, and only the number of the last
    // statement is lost.
    doc.EnumGIFISchedules(withoutContext, nullptr);
    QCOMPARE(withoutContext.m_sum, 110.5);
}

QTEST_MAIN(TestFormVisitors)
#include "tst_formvisitors.moc"
