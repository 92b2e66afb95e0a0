/*
 * Checks the steps that work on a whole return, where the content of one form decides what another
 * one gets. Each test builds a small return, sets the source fields, runs a single step and reads
 * the target fields. Targets are often filled beforehand with a wrong or old value, to tell a
 * field that was written from one left alone. The helper formOf adds a form that is missing, so
 * tests about absence ask hasForm or countOf instead.
 */
#include "returnbuilders.h"
#include "returnfixture.h"

#include "document/documenthost.h"
#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"

#include <QtTest>

#include <memory>

namespace {

// Looks a T2 box up by its field name. The result -1 means that no such field exists and can't be
// mistaken for a clear or ticked box. The named field must be a CBoolField, since the result of
// the cast is used directly.
int box(IndividualTaxData &doc, const char *name)
{
    for (CField *f : t2Of(doc).m_fields)
        if (f->m_name == name)
            return dynamic_cast<CBoolField *>(f)->m_value;
    return -1;
}

} // namespace

class TestReturnLevelSteps : public QObject
{
    Q_OBJECT

private slots:
    void attachedScheduleBoxes_data();
    void attachedScheduleBoxes();
    void largeCorporationBox_data();
    void largeCorporationBox();
    void boxesFollowAReplacedT2();
    void storedT2CarriesTheBoxes();
    void returnWithoutT2();
    void extraProvincialWorksheets();
    void schedule31ForCredits_data();
    void schedule31ForCredits();
    void t1134Supplements_data();
    void t1134Supplements();
    void provinceInvolved_data();
    void provinceInvolved();
    void summaryForm();
    void partnershipSchedules();
    void informationForms();
    void formAmounts();
    void fedDataCluster();
};

void TestReturnLevelSteps::attachedScheduleBoxes_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<double>("filed"); // what the stand-in form files; -1 for the real form
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("ticked");
    // For Schedule 50 presence isn't enough: with 125.00 to file the box is ticked, with 0 it is
    // cleared.
    QTest::newRow("Schedule 50 that files") << 8 << 125.0 << QByteArray("fld_Line173") << 1;
    QTest::newRow("Schedule 50 with nothing to file") << 8 << 0.0 << QByteArray("fld_Line173") << 0;
    // Schedule 50 is the form added here, so the box of the absent Schedule 9 must end up clear.
    QTest::newRow("Schedule 9 absent") << 8 << 125.0 << QByteArray("fld_Line150") << 0;
    QTest::newRow("T1135 counts when present") << 173 << -1.0 << QByteArray("fld_Line259") << 1;
    QTest::newRow("T661 that files") << 163 << 9.0 << QByteArray("fld_Line232") << 1;
    // The schedule is present, yet its box stays clear: the real form has a condition of its own.
    QTest::newRow("Schedule 5 asks its own question") << 6 << -1.0 << QByteArray("fld_Line205") << 0;
}

void TestReturnLevelSteps::attachedScheduleBoxes()
{
    QFETCH(int, formType);
    QFETCH(double, filed);
    QFETCH(QByteArray, box);
    QFETCH(int, ticked);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // A negative amount asks for the real form, made by the return itself. Otherwise the test form
    // is put in under that form type and reports the given amount.
    if (filed < 0)
        doc->AddForm(ENUMTYPE_FORM(formType), false, 0);
    else
        appendForm(*doc, ENUMTYPE_FORM(formType), new FilingTestForm(formType, filed));
    // Whatever the boxes held before.
    for (CField *f : t2Of(*doc).m_fields)
        if (f->m_name.rfind("fld_Line", 0) == 0)
            if (auto *b = dynamic_cast<CBoolField *>(f))
                b->m_value = 1 - ticked;

    QCOMPARE(doc->SyncAttachedScheduleBoxes(), 0);
    // The fetched column named box hides the function, so the function needs the global scope
    // operator.
    QCOMPARE(::box(*doc, box.constData()), ticked);
}

void TestReturnLevelSteps::largeCorporationBox_data()
{
    QTest::addColumn<bool>("withSch33");
    QTest::addColumn<double>("capital");
    QTest::addColumn<int>("line233");
    // Half a cent over ten million doesn't count as more; a full cent does.
    QTest::newRow("exactly 10,000,000.005") << true << 10000000.005 << 0;
    QTest::newRow("10,000,000.01") << true << 10000000.01 << 1;
    QTest::newRow("below") << true << 2000000.0 << 0;
    QTest::newRow("no Schedule 33 leaves the box") << false << 0.0 << 1;
}

void TestReturnLevelSteps::largeCorporationBox()
{
    QFETCH(bool, withSch33);
    QFETCH(double, capital);
    QFETCH(int, line233);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // Starting from a ticked box shows two things: the rows expecting 0 prove that the step clears
    // it, and the row without Schedule 33 proves that it is left alone there.
    t2Of(*doc).fld_Line233.m_value = 1;
    if (withSch33)
        formOf<TaxData_Sch33>(*doc, FORM_SCH33).fld_690.m_value = capital;
    doc->SyncAttachedScheduleBoxes();
    QCOMPARE(t2Of(*doc).fld_Line233.m_value, line233);
}

void TestReturnLevelSteps::boxesFollowAReplacedT2()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // The box follows Schedule 50, which stays in the return while the T2 is exchanged.
    appendForm(*doc, FORM_SCH50, new FilingTestForm(8));
    doc->SyncAttachedScheduleBoxes();
    QCOMPARE(box(*doc, "fld_Line173"), 1);

    // The T2 object is replaced (a re-import, a roll-over): the boxes of the
    // new one are set, and nothing touches the one that is gone.
    doc->RemoveForm(doc->getFormData(FORM_T2, false), true);
    doc->AddForm(FORM_T2, false, 0);
    // A fresh T2 starts with the box clear and stays so until the next sync. The step has to look
    // the T2 up on each call, as a pointer kept from the first one would be dangling.
    QCOMPARE(box(*doc, "fld_Line173"), 0);
    doc->SyncAttachedScheduleBoxes();
    QCOMPARE(box(*doc, "fld_Line173"), 1);
}

void TestReturnLevelSteps::storedT2CarriesTheBoxes()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    auto *sch50 = new FilingTestForm(8);
    appendForm(*doc, FORM_SCH50, sch50);
    // The sync isn't called anywhere in this test. The box is clear before storing, so the tick
    // found after loading must come from the store and load themselves.
    QCOMPARE(box(*doc, "fld_Line173"), 0);

    int stored = -1;
    const QByteArray bytes = storeReturn(*doc, &stored);
    QCOMPARE(stored, 0);
    int loaded = -1;
    std::unique_ptr<IndividualTaxData> back = loadReturn(bytes, loaded);
    QCOMPARE(loaded, 0);
    QCOMPARE(box(*back, "fld_Line173"), 1);
}

void TestReturnLevelSteps::returnWithoutT2()
{
    IndividualTaxData doc;
    // InitNewReturn would make the managers but also add a T2, so they are created directly here.
    doc.createProvincialManagers();
    appendForm(doc, FORM_SCH50, new FilingTestForm(8));
    // With no T2 to read or write, each step below must still finish normally, and storing must
    // succeed as well.
    QCOMPARE(doc.SyncAttachedScheduleBoxes(), 0);
    QVERIFY(!doc.IsProvinceInvolved(PROVINCE_ON));
    doc.CalculateInformationForms();
    doc.FillSummaryForm();
    std::list<CString> messages;
    QCOMPARE(doc.CheckGIFIBalanceSheetCounts(messages), 0);
    int stored = -1;
    storeReturn(doc, &stored);
    QCOMPARE(stored, 0);
}

void TestReturnLevelSteps::extraProvincialWorksheets()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    t2Of(*doc).fld_TaxableInc.m_value = 80000.0;
    auto &sch5 = formOf<TaxData_Sch5>(*doc, FORM_SCH5);
    // The step replaces the amount on Schedule 5. If it added to it, the 999 would show up in the
    // total.
    sch5.fld_ON_408.m_value = 999.0; // last calculation's, replaced
    // Ontario appears twice, and its credits are added up: 100 + 50.5 = 150.5. Codes 99 and -3
    // name no province, so their credits of 1000 must reach no field of Schedule 5.
    const struct {
        int province;
        double credit;
    } worksheets[] = {{PROVINCE_ON, 100.0}, {PROVINCE_NS_OFFSHORE, 7.0}, {PROVINCE_ON, 50.5}, {99, 1000.0},
                      {-3, 1000.0}, {PROVINCE_QC, 40.0}};
    for (const auto &w : worksheets) {
        auto &ws = addCopy<TaxData_Sch21_ExtraProv>(*doc, FORM_SCH21_EXTRAPROV);
        ws.fld_Part9_prov.m_value = w.province;
        ws.fld_Part9_J.m_value = w.credit;
    }
    QVERIFY(!doc->hasForm(FORM_SCH21));

    doc->CalculateExtraProvincialWorksheets();

    QCOMPARE(sch5.fld_ON_408.m_value, 150.5);
    QCOMPARE(sch5.fld_NS_554.m_value, 7.0);
    // No worksheet names Newfoundland and Labrador yet, so its field holds 0.
    QCOMPARE(sch5.fld_NL_501.m_value, 0.0);
    // Each worksheet receives the taxable income of the T2, even those with an unusable province
    // code.
    for (TaxData_Sch21_ExtraProv *ws : returnsteps::formsOfType<TaxData_Sch21_ExtraProv>(*doc, FORM_SCH21_EXTRAPROV))
        QCOMPARE(ws->fld_TaxIncFromT2.m_value, 80000.0);
    // It was absent before the call, so the step itself added it.
    QVERIFY(doc->hasForm(FORM_SCH21));

    // Schedule 21's own province counts with the worksheets.
    auto &sch21 = formOf<TaxData_Sch21>(*doc, FORM_SCH21);
    sch21.fld_Part9_prov.m_value = PROVINCE_NL;
    sch21.fld_Part9_J.m_value = 3.0;
    sch21.totalNonBusiTaxDeducted = 61.0;
    auto &sch1 = formOf<TaxData_Sch1>(*doc, FORM_SCH1);
    doc->CalculateExtraProvincialWorksheets();
    QCOMPARE(sch5.fld_NL_501.m_value, 3.0);
    QCOMPARE(sch1.fld_407.m_value, 61.0);
}

void TestReturnLevelSteps::schedule31ForCredits_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("claimed");
    // An amount counts from one cent. 0.008 is below that and must not bring in Schedule 31, even
    // though it would round to a cent.
    QTest::newRow("Schedule 78 amount A of 0.01") << 235 << QByteArray("fld_AmountA") << 0.01 << 1;
    QTest::newRow("Schedule 78 amount A of 0.008") << 235 << QByteArray("fld_AmountA") << 0.008 << 0;
    QTest::newRow("Schedule 75 credit") << 234 << QByteArray("fld_165") << 100.0 << 1;
    // A negative recapture counts as well, so the test can't be for amounts above zero only.
    QTest::newRow("Schedule 75 recapture") << 234 << QByteArray("fld_245") << -20.0 << 1;
    QTest::newRow("Schedule 76 credit") << 236 << QByteArray("fld_155") << 5.0 << 1;
    QTest::newRow("Schedule 76 recapture") << 236 << QByteArray("fld_245") << 5.0 << 1;
    QTest::newRow("Schedule 77 credit") << 241 << QByteArray("fld_165") << 5.0 << 1;
    QTest::newRow("Schedule 77 recapture") << 241 << QByteArray("fld_550") << 5.0 << 1;
    QTest::newRow("Schedule 77 line 160 is no claim") << 241 << QByteArray("fld_160") << 5.0 << 0;
}

void TestReturnLevelSteps::schedule31ForCredits()
{
    QFETCH(int, formType);
    QFETCH(QByteArray, field);
    QFETCH(double, amount);
    QFETCH(int, claimed);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // true asks the return to add the form when it is missing.
    CTaxData_Form *form = doc->getFormData(ENUMTYPE_FORM(formType), true);
    // The field is found by name because each row uses a different form class; the rows name only
    // CFloatField fields.
    for (CField *f : form->m_fields)
        if (f->m_name == field.constData())
            dynamic_cast<CFloatField *>(f)->m_value = amount;

    // The result tells whether a credit is claimed, not whether a form was added, so the second
    // call below gives the same 1 without adding anything.
    QCOMPARE(doc->AddSchedule31IfCreditsClaimed(), claimed);
    QCOMPARE(countOf(*doc, FORM_SCH31), claimed);
    // Asked again: the same answer, still one Schedule 31.
    QCOMPARE(doc->AddSchedule31IfCreditsClaimed(), claimed);
    QCOMPARE(countOf(*doc, FORM_SCH31), claimed);
}

void TestReturnLevelSteps::t1134Supplements_data()
{
    QTest::addColumn<int>("claimType"); // -2: no T1134
    QTest::addColumn<bool>("amended");
    QTest::addColumn<int>("supplementType");
    QTest::addColumn<QString>("bn1");
    QTest::addColumn<QString>("pn1");
    QTest::addColumn<int>("sumStatus");
    // A partnership is 1 on the T1134 but 2 on the supplement, while a corporation is 0 on both.
    // Only the number that fits the type is filled in, and the other is emptied.
    QTest::newRow("partnership") << 1 << false << 2 << QString() << QStringLiteral("987654321") << 0;
    QTest::newRow("corporation, amended") << 0 << true << 0 << QStringLiteral("123456789") << QString() << 1;
    // An unanswered type leaves type and numbers as they were, 7 and old. The status is still
    // reset.
    QTest::newRow("not answered") << -1 << false << 7 << QStringLiteral("old") << QStringLiteral("old") << 0;
    // Amended is set in this row, but there is no T1134 to carry it, so the status is 0.
    QTest::newRow("no T1134") << -2 << true << 7 << QStringLiteral("old") << QStringLiteral("old") << 0;
}

void TestReturnLevelSteps::t1134Supplements()
{
    QFETCH(int, claimType);
    QFETCH(bool, amended);
    QFETCH(int, supplementType);
    QFETCH(QString, bn1);
    QFETCH(QString, pn1);
    QFETCH(int, sumStatus);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    if (claimType != -2) {
        auto &t1134 = formOf<TaxData_T1134>(*doc, FORM_T1134);
        t1134.fld_ClaimType.m_value = claimType;
        t1134.fld_Amended.m_value = amended;
        t1134.fld_PN1.m_value = "987654321";
        t1134.fld_fromdate.m_date = QDate(2026, 1, 1);
    }
    // The values 7, old and 5 appear in no computed result, so a field still holding one wasn't
    // written.
    for (int i = 0; i < 3; ++i) {
        auto &s = addCopy<TaxData_T1134Supplement>(*doc, FORM_T1134_SUPPLEMENT);
        s.fld_ClaimType.m_value = 7;
        s.fld_BN1.m_value = "old";
        s.fld_PN1.m_value = "old";
        s.fld_sumStatus.m_value = 5;
    }

    doc->CalculateInformationForms();

    int n = 0;
    for (TaxData_T1134Supplement *s :
         returnsteps::formsOfType<TaxData_T1134Supplement>(*doc, FORM_T1134_SUPPLEMENT)) {
        // Supplements are numbered from 1 in list order, and each also carries the total. Both
        // happen with or without a T1134.
        QCOMPARE(s->fld_indexSlip.m_value, double(++n));
        QCOMPARE(s->fld_TotalSlips.m_value, 3.0);
        QCOMPARE(s->fld_ClaimType.m_value, supplementType);
        QCOMPARE(s->fld_BN1.m_value.m_str, bn1);
        QCOMPARE(s->fld_PN1.m_value.m_str, pn1);
        QCOMPARE(s->fld_sumStatus.m_value, sumStatus);
        // The start date is copied only once the type is answered.
        if (claimType >= 0)
            QCOMPARE(s->fld_fromdate.m_date, QDate(2026, 1, 1));
    }
    QCOMPARE(n, 3);
    // The T1134 gets the number of supplements back, even when its type is unanswered.
    if (claimType != -2)
        QCOMPARE(formOf<TaxData_T1134>(*doc, FORM_T1134).fld_NumOfT1134Supps.m_value, 3.0);
}

void TestReturnLevelSteps::provinceInvolved_data()
{
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<bool>("withSch5");
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("involved");
    QTest::newRow("Ontario return, Ontario") << 9 << false << 9 << true;
    QTest::newRow("British Columbia return, Ontario") << 2 << false << 9 << false;
    // 15 is a jurisdiction of its own and matches itself directly, like a province.
    QTest::newRow("offshore code itself") << 15 << false << 15 << true;
    // 16 stands for several jurisdictions, so Schedule 5 decides: its Ontario answer is set, which
    // involves province 9 but not 3.
    QTest::newRow("several, Schedule 5 allocates") << 16 << true << 9 << true;
    QTest::newRow("several, Schedule 5 does not") << 16 << true << 3 << false;
    // Without Schedule 5 nothing says which provinces take part, so the answer is no.
    QTest::newRow("several, no Schedule 5") << 16 << false << 9 << false;
}

void TestReturnLevelSteps::provinceInvolved()
{
    QFETCH(int, jurisdiction);
    QFETCH(bool, withSch5);
    QFETCH(int, province);
    QFETCH(bool, involved);
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    t2Of(*doc).fld_Line750.m_value = jurisdiction;
    if (withSch5)
        formOf<TaxData_Sch5>(*doc, FORM_SCH5).fld_ON_Yes.m_value = 1;
    QCOMPARE(doc->IsProvinceInvolved(ENUMTYPE_PROVINCE(province)), involved);
}

void TestReturnLevelSteps::summaryForm()
{
    DocumentHost host;
    host.preparerName = [] { return CString("Ledger & Co"); };
    host.businessPhone = [] { return CString("(613)-5550100"); };
    host.businessAddr = [] { return CString("1 Main St"); };
    host.businessCity = [] { return CString("Ottawa"); };
    host.businessProv = [] { return CString("ON"); };
    host.businessPostcode = [] { return CString("K1A 0A1"); };
    // The host is used beyond this test, so the one in place is kept here and put back at the end.
    const DocumentHost previous = setDocumentHost(host);

    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    TaxData_T2New &t2 = t2Of(*doc);
    t2.fld_HeadOfficeCity.m_value = "Kingston";
    t2.fld_HeadOfficeProv_Print.m_value = "ON";
    t2.fld_HeadOfficePostcode.m_value = "K7L 1A1";
    t2.fld_FirstName.m_value = "Ada";
    t2.fld_LastName.m_value = "Byron";
    t2.fld_410.m_value = 410959.0;
    t2.fld_Line770.m_value = 1234.0;
    t2.fld_ConfirmCode.m_value = "C-1";

    // The order matters: status 2 follows 3, so the summary still holds C-1 and the step has to
    // empty it. The code is shown for 1 and 3 only, while the status itself is copied for all
    // four.
    for (const int status : {1, 3, 2, -1}) {
        t2.fld_FileStatus.m_value = status;
        doc->FillSummaryForm();
        auto &summary = formOf<TaxData_T1KSNew>(*doc, FORM_SUMMARY);
        QCOMPARE(summary.fld_ConfirmCode.m_value.m_str, status == 1 || status == 3 ? QStringLiteral("C-1") : QString());
        QCOMPARE(summary.fld_FileStatus.m_value, status);
    }
    // Four fills must reuse one summary and not add another each time.
    QCOMPARE(countOf(*doc, FORM_SUMMARY), 1);
    auto &summary = formOf<TaxData_T1KSNew>(*doc, FORM_SUMMARY);
    QCOMPARE(summary.fld_BusiNumber.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(summary.fld_BusiName.m_value.m_str, QStringLiteral("Maple Leaf Ltd"));
    QCOMPARE(summary.fld_TaxYearEnd.m_date, QDate(2026, 12, 31));
    // The head office goes on one line with a comma after the city. The preparer's city and
    // province below have no comma, and the postal code has its own line.
    QCOMPARE(summary.fld_LargerCity.m_value.m_str, QStringLiteral("Kingston, ON K7L 1A1"));
    QCOMPARE(summary.fld_AuthPerson.m_value.m_str, QStringLiteral("Ada Byron"));
    QCOMPARE(summary.fld_BusinessLimit.m_value, 410959.0);
    QCOMPARE(summary.fld_totaltax.m_value, 1234.0);
    QCOMPARE(summary.fld_profname.m_value.m_str, QStringLiteral("Ledger & Co"));
    QCOMPARE(summary.fld_profphone.m_value.m_str, QStringLiteral("(613)-5550100"));
    QCOMPARE(summary.fld_profaddr1.m_value.m_str, QStringLiteral("1 Main St"));
    QCOMPARE(summary.fld_profaddr2.m_value.m_str, QStringLiteral("Ottawa ON"));
    QCOMPARE(summary.fld_profaddr3.m_value.m_str, QStringLiteral("K1A 0A1"));
    setDocumentHost(previous);
}

void TestReturnLevelSteps::partnershipSchedules()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // With no partnership schedule in the return, the step must not add an empty Schedule 73.
    doc->CalculatePartnershipSchedules();
    QVERIFY(!doc->hasForm(FORM_SCH73));

    // Schedules 71 and 72 are mixed on purpose. The names must come out in the order of the form
    // list, not grouped by schedule.
    addCopy<TaxData_Sch71>(*doc, FORM_SCH71).fld_PartnershipName.m_value = "First";
    addCopy<TaxData_Sch72>(*doc, FORM_SCH72).fld_PartnershipName.m_value = "Second";
    addCopy<TaxData_Sch71>(*doc, FORM_SCH71).fld_PartnershipName.m_value = "Third";
    auto &sch73 = formOf<TaxData_Sch73>(*doc, FORM_SCH73);
    // A fourth name from an earlier calculation. There are only three partnerships now, so the
    // step must clear this row.
    sch73.fld_Part1_Name[3].m_value = "Left over";

    doc->CalculatePartnershipSchedules();
    QCOMPARE(sch73.fld_Part1_Name[0].m_value.m_str, QStringLiteral("First"));
    QCOMPARE(sch73.fld_Part1_Name[1].m_value.m_str, QStringLiteral("Second"));
    QCOMPARE(sch73.fld_Part1_Name[2].m_value.m_str, QStringLiteral("Third"));
    QVERIFY(sch73.fld_Part1_Name[3].m_value.IsEmpty());
    // Nothing to carry: Schedules 1 and 6 are not added for it.
    QVERIFY(!doc->hasForm(FORM_SCH1));
    QVERIFY(!doc->hasForm(FORM_SCH6));

    sch73.fld_270.m_value = 100.0;
    sch73.fld_290.m_value = 0.25;
    sch73.fld_3C.m_value = 5.0;
    sch73.fld_285.m_value = 7.0;
    doc->CalculatePartnershipSchedules();
    // formOf would add a schedule the step had failed to add, so it is the amounts that show the
    // step did its work.
    QCOMPARE(formOf<TaxData_Sch1>(*doc, FORM_SCH1).fld_130.m_value, 100.25);
    QCOMPARE(formOf<TaxData_Sch1>(*doc, FORM_SCH1).fld_131.m_value, 5.0);
    QCOMPARE(formOf<TaxData_Sch6>(*doc, FORM_SCH6).fld_899_a.m_value, 0.0);
    QCOMPARE(formOf<TaxData_Sch6>(*doc, FORM_SCH6).fld_901_a.m_value, 7.0);
    // Three runs, and still only the one Schedule 73.
    QCOMPARE(countOf(*doc, FORM_SCH73), 1);
}

void TestReturnLevelSteps::informationForms()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // In this field 0 is the answer that makes it the first year after an amalgamation, as the
    // flag on Schedule 24 shows below.
    t2Of(*doc).fld_FirstYearAmaiga.m_value = 0;
    auto &sch49 = formOf<TaxData_Sch49>(*doc, FORM_SCH49);
    auto &sch50 = formOf<TaxData_Sch50>(*doc, FORM_SCH50);
    auto &sch24 = formOf<CTaxData_Sch24>(*doc, FORM_SCH24);
    auto &t1135 = formOf<TaxData_T1135New>(*doc, FORM_T1135);
    t1135.fld_ClaimType.m_value = 0;
    auto &rc59 = formOf<TaxData_RC59>(*doc, FORM_RC59);

    doc->CalculateInformationForms();

    // The step takes the calendar year as text from the tax year of the return.
    QCOMPARE(sch49.fld_CalYear.m_value.m_str, QStringLiteral("2026"));
    QCOMPARE(sch49.fld_CorpName_1.m_value.m_str, QStringLiteral("Maple Leaf Ltd"));
    QCOMPARE(sch49.fld_BN_1.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(sch49.fld_bCCPC_1.m_value, 1);
    QCOMPARE(sch50.fld_BusiNumber.m_value.m_str, QStringLiteral("123456789RC0001"));
    QCOMPARE(sch50.fld_TaxYearEnd.m_date, QDate(2026, 12, 31));
    QVERIFY(sch24.m_bFirstYearAfterAmalgamation);
    QCOMPARE(t1135.fld_CorpName.m_value.m_str, QStringLiteral("Maple Leaf Ltd"));
    // The T1135 keeps the last four digits in a field of their own, and the RC59 takes only the
    // first nine. The schedules above get the whole number joined with RC.
    QCOMPARE(t1135.fld_BN2.m_value.m_str, QStringLiteral("0001"));
    QCOMPARE(rc59.fld_BusiNum.m_value.m_str, QStringLiteral("123456789"));
    // The test added neither GIFI schedule, so the step must have.
    QVERIFY(doc->hasGIFISchedule(GIFI_SUMMARY_INCOME));
    QVERIFY(doc->hasGIFISchedule(GIFI_NOTES_CHECKLIST));
}

void TestReturnLevelSteps::formAmounts()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    // Asking about a form that isn't there gives no; it must not be an error.
    QVERIFY(!doc->HasFormAmount(FORM_T661, 560));
    auto &t661 = formOf<TaxData_T661>(*doc, FORM_T661);
    t661.fld_560.m_value = 0.008;
    QVERIFY(!doc->HasFormAmount(FORM_T661, 560));
    // The sign doesn't matter, only the size: -0.01 counts while 0.008 doesn't.
    t661.fld_560.m_value = -0.01;
    QVERIFY(doc->HasFormAmount(FORM_T661, 560));
    // A form that keeps the base's answer reports nothing.
    appendForm(*doc, FORM_SCH50, new FilingTestForm(8, 300.0));
    QVERIFY(!doc->HasFormAmount(FORM_SCH50, 100));
}

void TestReturnLevelSteps::fedDataCluster()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    auto &sch6 = formOf<TaxData_Sch6>(*doc, FORM_SCH6);
    auto &t661 = formOf<TaxData_T661>(*doc, FORM_T661);
    StruT2FedDataCluster cluster;
    doc->FillFedDataCluster(cluster);
    // The cluster points at the forms in the return itself, not at copies, so it is valid only
    // while they stay there.
    QCOMPARE(cluster.pT2, &t2Of(*doc));
    QCOMPARE(cluster.pSch6, &sch6);
    QCOMPARE(cluster.pT661, &t661);
    // Absent forms come back as null pointers, which users of the cluster have to expect.
    QVERIFY(!cluster.pSch1 && !cluster.pSch5 && !cluster.pSch31 && !cluster.pSch38);
    // T2, Schedule 6 and T661 make 3: filling the cluster must not add the forms it fails to find.
    QCOMPARE(doc->m_formList.size(), 3);
}

QTEST_MAIN(TestReturnLevelSteps)
#include "tst_returnlevelsteps.moc"
