/*
 * Checks the messages a tax return gives before filing: the rules that compare one form with
 * another, the messages grouped by form, and the yes/no notices shown in dialogs. Most tests start
 * from quietReturn, a return that breaks no cross-form rule, change a few fields and compare the
 * texts that come back, so a text can only stem from that change. Plugins that record their calls
 * stand in for the provincial ones and are installed once, before the first test. A MsgRecorder
 * answers the dialogs and keeps what they said, so that no one has to click.
 */
#include "msgrecorder.h"
#include "pluginstandins.h"
#include "returnbuilders.h"
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "document/returnsteps_p.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

typedef std::function<void(IndividualTaxData &)> SetUp;

// A return that no cross-form rule objects to: an inactive Alberta
// resident, neither new nor amalgamated nor wound up.
std::unique_ptr<IndividualTaxData> quietReturn()
{
    // The yes/no fields keep the position of the answer, so 0 is yes and 1 is no: the first two
    // values say resident and inactive, the last three say no to a first year, an amalgamation and
    // a winding-up. Being inactive keeps R3 and G3 silent, which the rows for those rules undo by
    // setting fld_Inactive to 1. A change to these defaults shifts the starting point of each rule
    // row.
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    TaxData_T2New &t2 = t2Of(*doc);
    t2.fld_ResidentCAN.m_value = 0;
    t2.fld_Inactive.m_value = 0;
    t2.fld_Line750.m_value = PROVINCE_AB;
    t2.fld_FirstYearIncorp.m_value = 1;
    t2.fld_FirstYearAmaiga.m_value = 1;
    t2.fld_WindupSection88.m_value = 1;
    return doc;
}

// Gives an empty list both when the group is absent and when it is there without messages. A test
// that must tell these apart has to look at the groups themselves, as crossFormRules does.
QStringList crossFormMessages(const ValidationGroups &groups)
{
    for (const ValidationGroup &g : groups)
        if (g.key == CROSS_FORM_GROUP)
            return texts(g.messages);
    return QStringList();
}

// A form that reports what the test gives it, with the answer it gives.
class ReportingForm : public CTaxDataBase01
{
public:
    // The answer is kept apart from the messages so that a test can append texts and still answer
    // 0, which is how formGroupsAndCount shows that such texts are dropped.
    ReportingForm(int type, QStringList messages, int answer)
        : CTaxDataBase01(ENUMTYPE_FORM(type)), m_messages(std::move(messages)), m_answer(answer)
    {
    }
    int Validate(unsigned char, std::list<CString> &messages) override
    {
        for (const QString &m : m_messages)
            messages.push_back(CString(m));
        return m_answer;
    }
    // The prefix tells a text that came through Warning from one that came through Validate. The
    // answer plays no part here, so a form built with answer 0 still warns.
    void Warning(std::list<CString> &messages) override
    {
        for (const QString &m : m_messages)
            messages.push_back(CString(QStringLiteral("warning: ") + m));
    }
    QStringList m_messages;
    int m_answer;
};

class ReportingT1135 : public TaxData_T1135New
{
public:
    // Writes the purpose into the text as a number, so a call with purpose 2 gives "T1135 for
    // purpose 2" and proves that the caller's argument reached the form. The second message makes
    // the count differ from the number of groups.
    int Validate(unsigned char purpose, std::list<CString> &messages) override
    {
        messages.push_back(CString(QStringLiteral("T1135 for purpose %1").arg(purpose)));
        messages.push_back(CString("second"));
        return 1;
    }
};

// The expected texts are compared whole, so spelling, spaces and punctuation must match what the
// return produces. The number in each name is the one used in the row labels of ruleCases: R for
// the rules between forms, G for those about the balance sheets.
const char kR1[] = "Please add schedule 97 in tax return for non-resident corporation information.";
const char kR2[] = "Schedule 97 is not needed for a resident corporation.";
const char kR3[] = "Please add schedule 5 to tax return to calculate provincial tax.";
const char kR4[] = "Provincial tax jurisdiction information doesn't match between field 750 of T2 and page 1 of "
                   "Schedule 5.";
const char kR6[] = "Field 335 of Schedule 4 must equal to the total of field 340 and 345 of Schedule 3.";
const char kR7[] = "Schedule 4 field 510 needs an entry in field 630 or field 640 of Schedule 6.";
const char kR8[] = "One or more fields 001, 002, 032, 400, 450, 500, and/or 520 in schedule 7 are needed; or remove "
                   "schedule 7.";
const char kR9[] = "Schedule 23 doesn't list the reporting corporation's share of business limit.";
const char kR11a[] = "T2 field 070 requires schedule 24.";
const char kR11b[] = "T2 field 070 requires an Opening Balance GIFI schedule 101.";
const char kR11c[] = "T2 field 071 requires schedule 24.";
const char kR11d[] = "T2 Field 071 needs at least an entry in part 2 of schedule 24.";
const char kR11e[] = "T2 field 072 requires schedule 24.";
const char kR11f[] = "T2 field 072 needs at least an entry in part 3 of schedule 24.";
const char kR12[] = "Field 114 of Schedule 1 must be greater or equal than the total of field 120 of Schedule 525 and "
                    "fields from 890 to field 899 of Schedule 5.";
const char kR13[] = "The answer to field 385 of Schedule 31 requires tax schedule 49.";
const char kR14[] = "Please remove schedule 53 because the corp. is not a CCPC.";
const char kR15[] = "T2 return needs tax form [schedule 55], because there is taxable dividends paid.";
const char kR16[] = "Please use form T661 to claim SR&ED expense credit, and the first SR&ED project information.";
const char kR17[] = "There should be an amount at field 560 in form T661. (code=0320007)";
const char kG1[] = "Opening Balance GIFI schedule 101 is not needed.";
const char kG2[] = "There should be one and only one Opening Balance GIFI schedule 101 in T2 return.";
const char kG3[] = "There should one and only one Closing Balance GIFI Schedule 100 in T2 return.";

// One row of the rule table: setUp changes a quiet return in place, and messages is the full list
// expected afterwards, in order. A rule that fires without being listed fails the row just as a
// missing one does.
struct RuleCase {
    const char *name;
    SetUp setUp;
    QStringList messages;
};

QStringList L(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts)
        list << QString::fromLatin1(t);
    return list;
}

// The table is built on the first call and kept, so the reference stays valid and an index handed
// out by crossFormRules_data still finds the same row in crossFormRules. The lambdas run later,
// once per row, on a fresh return.
const std::vector<RuleCase> &ruleCases()
{
    static const std::vector<RuleCase> cases = {
        {"nothing to say", [](IndividualTaxData &) {}, {}},
        {"R1 non-resident without Schedule 97", [](IndividualTaxData &d) { t2Of(d).fld_ResidentCAN.m_value = 1; },
         L({kR1})},
        {"R1 non-resident with Schedule 97",
         [](IndividualTaxData &d) {
             t2Of(d).fld_ResidentCAN.m_value = 1;
             d.getFormData(FORM_SCH97, true);
         },
         {}},
        {"R2 resident with Schedule 97", [](IndividualTaxData &d) { d.getFormData(FORM_SCH97, true); }, L({kR2})},
        {"R3 active Ontario return without Schedule 5",
         [](IndividualTaxData &d) {
             // An active return needs exactly one closing balance sheet, so the count is set to 1
             // to keep G3 out of the list and leave R3 alone. The Quebec row has the same set-up
             // but for the province, which shows that the province decides.
             t2Of(d).fld_Inactive.m_value = 1;
             t2Of(d).m_gifiBalanceSheetCount = 1;
             t2Of(d).fld_Line750.m_value = PROVINCE_ON;
         },
         L({kR3})},
        {"R3 not for Quebec",
         [](IndividualTaxData &d) {
             t2Of(d).fld_Inactive.m_value = 1;
             t2Of(d).m_gifiBalanceSheetCount = 1;
             t2Of(d).fld_Line750.m_value = PROVINCE_QC;
         },
         {}},
        {"R4 Schedule 5 without a jurisdiction, one on the T2",
         [](IndividualTaxData &d) {
             // A Schedule 5 with jurisdiction 0 passes beside a single province on the T2 but not
             // beside PROVINCE_MULTIPLE. Once both sides name a province they must be the same, as
             // the Ontario and British Columbia row shows.
             t2Of(d).fld_Line750.m_value = PROVINCE_ON;
             formOf<TaxData_Sch5>(d, FORM_SCH5).m_jurisdiction = 0;
         },
         {}},
        {"R4 Schedule 5 without a jurisdiction, several on the T2",
         [](IndividualTaxData &d) {
             t2Of(d).fld_Line750.m_value = PROVINCE_MULTIPLE;
             formOf<TaxData_Sch5>(d, FORM_SCH5).m_jurisdiction = 0;
         },
         L({kR4})},
        {"R4 two jurisdictions",
         [](IndividualTaxData &d) {
             t2Of(d).fld_Line750.m_value = PROVINCE_ON;
             formOf<TaxData_Sch5>(d, FORM_SCH5).m_jurisdiction = PROVINCE_BC;
         },
         L({kR4})},
        {"R6 Schedule 4 line 335 without Schedule 3",
         [](IndividualTaxData &d) { formOf<TaxData_Sch4>(d, FORM_SCH4).fld_335.m_value = 100.0; }, L({kR6})},
        {"R6 both zero", [](IndividualTaxData &d) { formOf<TaxData_Sch4>(d, FORM_SCH4); }, {}},
        {"R6 equal",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch4>(d, FORM_SCH4).fld_335.m_value = 100.0;
             formOf<TaxData_Sch3>(d, FORM_SCH3).fld_Part2_340.m_value = 60.0;
             formOf<TaxData_Sch3>(d, FORM_SCH3).fld_Part2_345.m_value = 40.0;
         },
         {}},
        {"R7 line 510 without Schedule 6",
         [](IndividualTaxData &d) { formOf<TaxData_Sch4>(d, FORM_SCH4).fld_510.m_value = 50.0; }, L({kR7})},
        {"R7 line 510 with line 640",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch4>(d, FORM_SCH4).fld_510.m_value = 50.0;
             formOf<TaxData_Sch6>(d, FORM_SCH6).fld_Part6_640.m_value = 50.0;
         },
         {}},
        {"R8 Schedule 7 with nothing to file",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch7>(d, FORM_SCH7);
             t2Of(d).fld_430.m_value = 10.0;
         },
         L({kR8})},
        {"R9 Schedule 23 without the corporation",
         [](IndividualTaxData &d) { formOf<TaxData_Sch23>(d, FORM_SCH23).fld_BusiNumber_1.m_value = "999999999RC0001"; },
         L({kR9})},
        {"R9 Schedule 23 with the corporation",
         [](IndividualTaxData &d) { formOf<TaxData_Sch23>(d, FORM_SCH23).fld_BusiNumber_1.m_value = "123456789rc0001"; },
         {}},
        {"R11 first year without Schedule 24 and opening balance sheet",
         [](IndividualTaxData &d) { t2Of(d).fld_FirstYearIncorp.m_value = 0; }, L({kG2, kR11a, kR11b})},
        {"R11 first year with both",
         [](IndividualTaxData &d) {
             // The count on the T2 is enough for G2, as the amalgamation rows show, where no
             // balance sheet is attached. Here the schedule itself is added as well, so that G2
             // and R11b are both met. The row before this one has neither and gets both messages,
             // with the G message ahead of the R ones.
             t2Of(d).fld_FirstYearIncorp.m_value = 0;
             t2Of(d).m_gifiOpeningBalanceCount = 1;
             d.AddGIFISchedule(GIFI_BALANCE101, 0);
             formOf<CTaxData_Sch24>(d, FORM_SCH24);
         },
         {}},
        {"R11 amalgamation without Schedule 24",
         [](IndividualTaxData &d) {
             t2Of(d).fld_FirstYearAmaiga.m_value = 0;
             t2Of(d).m_gifiOpeningBalanceCount = 1;
         },
         L({kR11c})},
        {"R11 amalgamation without a predecessor",
         [](IndividualTaxData &d) {
             // The opening balance count is set because an amalgamation calls for an opening
             // balance sheet just as a first year does. The winding-up rows leave it at its
             // default, since a winding-up alone does not ask for one.
             t2Of(d).fld_FirstYearAmaiga.m_value = 0;
             t2Of(d).m_gifiOpeningBalanceCount = 1;
             formOf<CTaxData_Sch24>(d, FORM_SCH24);
         },
         L({kR11d})},
        {"R11 winding-up without Schedule 24", [](IndividualTaxData &d) { t2Of(d).fld_WindupSection88.m_value = 0; },
         L({kR11e})},
        {"R11 winding-up without a subsidiary",
         [](IndividualTaxData &d) {
             t2Of(d).fld_WindupSection88.m_value = 0;
             formOf<CTaxData_Sch24>(d, FORM_SCH24);
         },
         L({kR11f})},
        {"R12 provincial amounts above Schedule 1 line 114",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch5>(d, FORM_SCH5).m_jurisdiction = PROVINCE_AB;
             formOf<TaxData_Sch5>(d, FORM_SCH5).fld_SK_890.m_value = 60.0;
             formOf<TaxData_Sch5>(d, FORM_SCH5).fld_NU_899.m_value = 40.0;
             formOf<TaxData_Sch1>(d, FORM_SCH1).fld_114.m_value = 99.99;
         },
         L({kR12})},
        {"R12 covered",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch5>(d, FORM_SCH5).m_jurisdiction = PROVINCE_AB;
             formOf<TaxData_Sch5>(d, FORM_SCH5).fld_SK_890.m_value = 100.0;
             formOf<TaxData_Sch1>(d, FORM_SCH1).fld_114.m_value = 100.0;
         },
         {}},
        {"R13 expenditure limit shared without Schedule 49",
         [](IndividualTaxData &d) { formOf<TaxData_Sch31>(d, FORM_SCH31).fld_385.m_value = 0; }, L({kR13})},
        {"R14 and R15 Schedule 53",
         [](IndividualTaxData &d) {
             // One set-up breaks two rules. Corporation type 1 is the second choice, counted from
             // 0, and is not a CCPC, so Schedule 53 must go; the 10.00 of dividends on Schedule 3
             // then calls for Schedule 55.
             formOf<CTaxData_Sch53>(d, FORM_SCH53);
             t2Of(d).fld_CorpType.m_value = 1;
             formOf<TaxData_Sch3>(d, FORM_SCH3).fld_Part3_460.m_value = 10.0;
         },
         L({kR14, kR15})},
        {"R16 project information without the T661",
         [](IndividualTaxData &d) { d.FindForm(FORM_SRED_PROJECT, 0, true); }, L({kR16})},
        {"R17 Schedule 31 SR&ED lines without T661 line 560",
         [](IndividualTaxData &d) { formOf<TaxData_Sch31>(d, FORM_SCH31).fld_480.m_value = 5.0; }, L({kR17})},
        {"R17 with T661 line 560",
         [](IndividualTaxData &d) {
             formOf<TaxData_Sch31>(d, FORM_SCH31).fld_480.m_value = 5.0;
             formOf<TaxData_T661>(d, FORM_T661).fld_560.m_value = 5.0;
         },
         {}},
        {"G1 opening balance sheet not needed", [](IndividualTaxData &d) { t2Of(d).m_gifiOpeningBalanceCount = 1; },
         L({kG1})},
        {"G3 two closing balance sheets",
         [](IndividualTaxData &d) {
             t2Of(d).fld_Inactive.m_value = 1;
             t2Of(d).m_gifiBalanceSheetCount = 2;
         },
         L({kG3})},
        {"rules in their order",
         [](IndividualTaxData &d) {
             t2Of(d).fld_ResidentCAN.m_value = 1;
             t2Of(d).fld_WindupSection88.m_value = 0;
             t2Of(d).m_gifiOpeningBalanceCount = 1;
             formOf<TaxData_Sch4>(d, FORM_SCH4).fld_510.m_value = 50.0;
             d.FindForm(FORM_SRED_PROJECT, 0, true);
         },
         L({kG1, kR1, kR7, kR11e, kR16})},
    };
    return cases;
}

} // namespace

class TestCrossFormValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void crossFormRules_data();
    void crossFormRules();
    void provincialManagersAddTheirMessages();
    void attachedScheduleBoxes_data();
    void attachedScheduleBoxes();
    void formGroupsAndCount();
    void returnWithoutT2();
    void validateOneForm_data();
    void validateOneForm();
    void readyForFilingNotices_data();
    void readyForFilingNotices();
    void declinedNoticeStopsTheRest();
    void barcodeNotices();
    void finalWarnings();

private:
    // Being a member, the folder lasts as long as the test object, so the plugins stay on disk
    // through the last test and are removed with it.
    QTemporaryDir m_plugins;
};

void TestCrossFormValidation::initTestCase()
{
    // Qt Test runs no test function when initTestCase fails, so a missing plugin is reported once
    // here and not as a row of puzzling failures later.
    QVERIFY(installPluginsWithStandIns(m_plugins.path(), QStringLiteral(RECORDING_PLUGIN_DIR)));
}

void TestCrossFormValidation::crossFormRules_data()
{
    addCaseRows(ruleCases());
}

void TestCrossFormValidation::crossFormRules()
{
    QFETCH(int, index);
    const RuleCase &c = ruleCases()[size_t(index)];
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    c.setUp(*doc);

    // The returned number counts the cross-form messages alone, while forms can also hold groups
    // of single forms. That is why the count is compared with the row's list and not with the size
    // of forms.
    ValidationGroups forms;
    const int crossCount = doc->CollectValidationErrors(1, forms);
    QCOMPARE(crossFormMessages(forms), c.messages);
    QCOMPARE(crossCount, c.messages.size());
    // The cross-form group is there only when it has something, and last.
    const bool hasGroup = !forms.empty() && forms.back().key == CROSS_FORM_GROUP;
    QCOMPARE(hasGroup, !c.messages.isEmpty());
}

void TestCrossFormValidation::provincialManagersAddTheirMessages()
{
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    auto &sch31 = formOf<TaxData_Sch31>(*doc, FORM_SCH31);
    // Answer 1 is no; a yes here would bring R13, since the return has no Schedule 49, and spoil
    // the exact list below.
    sch31.fld_385.m_value = 1;
    ProvincialCallLog provinces;
    provinces.setMessage(QStringLiteral("Schedule 500 is needed."));

    ValidationGroups forms;
    doc->CollectValidationErrors(1, forms);
    QCOMPARE(crossFormMessages(forms), QStringList{QStringLiteral("CheckNeededProvForms: Schedule 500 is needed.")});
    QCOMPARE(provinces.names(), QStringList{QStringLiteral("CheckNeededProvForms")});
    // The provincial check gets five form pointers in a fixed order, with null for a form the
    // return does not have. Addresses are compared, so the plugin must be handed the return's own
    // forms and not copies.
    const QList<const void *> handed = {&t2Of(*doc), nullptr, nullptr, &sch31, nullptr};
    QCOMPARE(provinces.calls.first().forms, handed);
}

void TestCrossFormValidation::attachedScheduleBoxes_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<int>("formType"); // 0: none
    QTest::addColumn<double>("filed"); // -1: the real form
    QTest::addColumn<QDate>("yearEnd");
    QTest::addColumn<QString>("message");
    const QDate end(2026, 12, 31);
    const QString format = QStringLiteral("[checkbox field %1 on page 2 or 3 of T2] - Please remove the related tax "
                                          "form %2 since it doesn't have any significant amount.");
    QTest::newRow("box without its schedule") << QByteArray("fld_Line173") << 0 << 0.0 << end
                                              << format.arg(173).arg(QStringLiteral("schedule 50"));
    QTest::newRow("schedule with nothing to file") << QByteArray("fld_Line201") << 2 << 0.0 << end
                                                   << format.arg(201).arg(QStringLiteral("schedule 1"));
    QTest::newRow("schedule that files") << QByteArray("fld_Line173") << 8 << 125.0 << end << QString();
    QTest::newRow("T1135 present") << QByteArray("fld_Line259") << 173 << -1.0 << end << QString();
    QTest::newRow("T1135 absent") << QByteArray("fld_Line259") << 0 << 0.0 << end
                                  << format.arg(259).arg(QStringLiteral("form T1135"));
    // These two rows hold the year-end limit for Schedule 88 from both sides: 30 June 2014 gives
    // no message and 1 July 2014, one day later, does.
    QTest::newRow("Schedule 88 before July 2014") << QByteArray("fld_Line180") << 0 << 0.0 << QDate(2014, 6, 30)
                                                  << QString();
    QTest::newRow("Schedule 88 after June 2014") << QByteArray("fld_Line180") << 0 << 0.0 << QDate(2014, 7, 1)
                                                 << format.arg(180).arg(QStringLiteral("schedule 88"));
    QTest::newRow("Schedule 55 text") << QByteArray("fld_Line265") << 0 << 0.0 << end
                                      << format.arg(265).arg(QStringLiteral("Schedule 55"));
    QTest::newRow("box 216 is not checked") << QByteArray("fld_Line216") << 0 << 0.0 << end << QString();
    QTest::newRow("box not ticked") << QByteArray() << 0 << 0.0 << end << QString();
}

void TestCrossFormValidation::attachedScheduleBoxes()
{
    QFETCH(QByteArray, box);
    QFETCH(int, formType);
    QFETCH(double, filed);
    QFETCH(QDate, yearEnd);
    QFETCH(QString, message);

    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    t2Of(*doc).fld_EndDate.m_date = yearEnd;
    // A negative amount asks for the real form, which the T1135 row needs because there the
    // presence of the form is enough. Otherwise a FilingTestForm stands in with the amount to
    // file: 0.0 for nothing to report, 125.0 for a schedule that justifies its box. With type 0 no
    // form is added.
    if (formType && filed < 0)
        doc->AddForm(ENUMTYPE_FORM(formType), false, 0);
    else if (formType)
        appendForm(*doc, ENUMTYPE_FORM(formType), new FilingTestForm(formType, filed));
    // The box is looked up by the name stored in the field, so the data rows can name it as text.
    // A checkbox is ticked with 1, unlike the yes/no answers, where 0 is yes.
    for (CField *f : t2Of(*doc).m_fields)
        if (f->m_name == box.constData())
            dynamic_cast<CBoolField *>(f)->m_value = 1;

    std::list<CString> messages;
    doc->CheckAttachedScheduleBoxes(messages);
    QCOMPARE(texts(messages), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestCrossFormValidation::formGroupsAndCount()
{
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    appendForm(*doc, ENUMTYPE_FORM(4), new ReportingForm(4, {QStringLiteral("a"), QStringLiteral("b")}, 1));
    // Messages appended by a form that answers no are not shown.
    appendForm(*doc, ENUMTYPE_FORM(7), new ReportingForm(7, {QStringLiteral("dropped")}, 0));
    // A key outside the registry is listed but not counted.
    appendForm(*doc, ENUMTYPE_FORM(250), new ReportingForm(250, {QStringLiteral("outside")}, 1));
    t2Of(*doc).fld_ResidentCAN.m_value = 1; // one cross-form message
    auto addGIFI = [&doc](ENUMTYPE_GIFI type, QStringList messages, int answer) {
        appendGIFI(*doc, type, new ReportingForm(1, std::move(messages), answer));
    };
    // Only the first of these three may reach the result: the prior-year balance sheet is left out
    // even though it answers 1, and the income statement is dropped because it answers 0.
    addGIFI(GIFI_BALANCE, {QStringLiteral("g1")}, 1);
    addGIFI(GIFI_BALANCE_PRIORYEAR, {QStringLiteral("prior year")}, 1);
    addGIFI(GIFI_NONFARM_INCOME, {QStringLiteral("quiet")}, 0);

    ValidationGroups gifi;
    ValidationGroups forms;
    const int count = doc->ValidateReturn(1, gifi, forms);

    QCOMPARE(gifi.size(), size_t(1));
    QCOMPARE(gifi.front().key, qint32(GIFI_BALANCE));
    QCOMPARE(texts(gifi.front().messages), QStringList{QStringLiteral("g1")});
    // In the order of the forms, the T2's own group first when it has one.
    QList<qint32> keys;
    // The T2 here is a real form and may have messages of its own. They are counted and its key is
    // taken out before the order is compared, so the test does not depend on what the T2 says.
    int t2Messages = 0;
    for (const ValidationGroup &g : forms) {
        keys << g.key;
        if (g.key == FORM_T2)
            t2Messages = int(g.messages.size());
    }
    keys.removeAll(FORM_T2);
    QCOMPARE(keys, (QList<qint32>{4, 250, CROSS_FORM_GROUP}));
    for (const ValidationGroup &g : forms)
        if (g.key == 4)
            QCOMPARE(texts(g.messages), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(crossFormMessages(forms), L({kR1}));
    // One balance sheet message, those of the T2, two from form 4 and one cross-form message. If
    // the T2 has none, the count is 4; form 250 is listed but adds nothing to it.
    QCOMPARE(count, 1 + t2Messages + 2 + 1);

    // The overload with a text argument must leave that text alone and reach the same count. As it
    // runs second on the same return, this also shows that the first run did not change the
    // outcome.
    CString unused("kept");
    ValidationGroups again;
    ValidationGroups againForms;
    QCOMPARE(doc->ValidateReturn(1, unused, again, againForms), count);
    QCOMPARE(unused.m_str, QStringLiteral("kept"));
}

void TestCrossFormValidation::returnWithoutT2()
{
    IndividualTaxData doc;
    // The return is built by hand here, without newT2Return, because it must have no T2.
    doc.createProvincialManagers();
    appendForm(doc, ENUMTYPE_FORM(4), new ReportingForm(4, {QStringLiteral("a")}, 1));
    doc.AddSlip(SLIP_PLAINTEXT, 1);

    ValidationGroups gifi;
    ValidationGroups forms;
    // The total is form 4's message plus the one about the missing T2; the plain text slip adds
    // neither a message nor a group.
    QCOMPARE(doc.ValidateReturn(1, gifi, forms), 2);
    QCOMPARE(forms.size(), size_t(2));
    QCOMPARE(crossFormMessages(forms),
             QStringList{QStringLiteral("The T2 return is missing. Please add the T2 return to this tax return.")});

    // The recorder would accept any dialog, so the two refusals come from the missing T2 and not
    // from an answer. No dialog may appear at all.
    MsgRecorder recorder(QDialog::Accepted);
    QVERIFY(!doc.CheckReadyForCIF(1));
    QVERIFY(!doc.WarnBeforeBarcodeReturn(2));
    QVERIFY(recorder.entries.isEmpty());
}

void TestCrossFormValidation::validateOneForm_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("withT1135");
    QTest::addColumn<int>("count");
    QTest::newRow("the T2 is not checked alone") << 1 << true << 0;
    QTest::newRow("T1135") << 173 << true << 2;
    QTest::newRow("no T1135") << 173 << false << 0;
}

void TestCrossFormValidation::validateOneForm()
{
    QFETCH(int, formType);
    QFETCH(bool, withT1135);
    QFETCH(int, count);
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    // This form has a message ready and answers 1, so a count of 0 for the T2 means that it was
    // not asked, not that it had nothing to say.
    appendForm(*doc, FORM_T2, new ReportingForm(1, {QStringLiteral("t2")}, 1));
    if (withT1135)
        appendForm(*doc, FORM_T1135, new ReportingT1135);

    ValidationGroups groups;
    QCOMPARE(doc->ValidateOneForm(2, ENUMTYPE_FORM(formType), groups), count);
    QCOMPARE(int(groups.size()), count ? 1 : 0);
    if (count) {
        QCOMPARE(groups.front().key, 173);
        QCOMPARE(texts(groups.front().messages).first(), QStringLiteral("T1135 for purpose 2"));
    }
}

namespace {

const char kNameChange[] = "Changes made to corporation name, address, or direct deposit information cannot be made "
                           "by CIF.";
const char kPriorYear[] = "Please confirm there was at least one prior-year T2 return filed to CRA with the same "
                          "business number?";
const char kField063[] = "Since T2 field 063 is answered as Yes, make sure field 065 is ONE minute after field 061.";
const char kFinal[] = "Quorvin supports almost all T2 tax forms/schedules, but not all.\n\nPlease confirm that you "
                      "found all the tax forms/schedules needed for this tax return.";

// What the user was asked, one text per dialog, as the dialog shows it.
QStringList asked(const MsgRecorder &recorder)
{
    QStringList list;
    for (const MsgRecorder::Entry &e : recorder.entries) {
        // remove changes the string it is called on, so a copy is taken and the recorded entry
        // stays as the dialog showed it.
        QString text = e.text;
        list << text.remove(QStringLiteral("warning message:\n"));
    }
    return list;
}

} // namespace

void TestCrossFormValidation::readyForFilingNotices_data()
{
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QStringList>("notices");
    const QString province = QStringLiteral("AnyMsgBeforeNetfile: Ontario notice");
    // The inner parentheses complete the list first; without them each further text would go to
    // the test row as a column of its own. The provincial notice comes after the T2's own and
    // before the closing question, which is last for both purposes.
    QTest::newRow("internet filing") << 1
                                     << (L({kNameChange, kPriorYear, kField063}) << province
                                                                                  << QString::fromLatin1(kFinal));
    // The AT1 filings ask Alberta alone.
    QTest::newRow("AT1 filing") << 4 << L({kField063, kFinal});
}

void TestCrossFormValidation::readyForFilingNotices()
{
    QFETCH(int, purpose);
    QFETCH(QStringList, notices);
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    // Answer 0 is yes. The head office change brings the notice about names and addresses, and the
    // other field the one about field 063. The AT1 row has the same answers but expects only the
    // second.
    t2Of(*doc).fld_HeadOfficeChanged.m_value = 0;
    t2Of(*doc).fld_AcqSection249_4.m_value = 0;
    ProvincialCallLog provinces;
    provinces.setMessage(QStringLiteral("Ontario notice"));

    MsgRecorder recorder(QDialog::Accepted);
    QVERIFY(doc->CheckReadyForCIF(quint8(purpose)));
    QCOMPARE(asked(recorder), notices);
    for (const MsgRecorder::Entry &e : recorder.entries) {
        // The title contains the program's version, so this text has to follow when the version
        // changes.
        QCOMPARE(e.title, QStringLiteral("Quorvin 2026.2"));
        QCOMPARE(e.dialogClass, QStringLiteral("CT2YesNoContinueDlg"));
    }
}

void TestCrossFormValidation::declinedNoticeStopsTheRest()
{
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    t2Of(*doc).fld_HeadOfficeChanged.m_value = 0;
    t2Of(*doc).fld_AcqSection249_4.m_value = 0;
    MsgRecorder recorder;
    int shown = 0;
    // Accepts the first dialog and rejects the second. The notice about field 063 and the closing
    // question would come next, so finding just two texts shows that a refusal ends the sequence
    // and makes the check fail.
    recorder.onDialog = [&shown](QDialog *) { return ++shown == 2 ? QDialog::Rejected : QDialog::Accepted; };

    QVERIFY(!doc->CheckReadyForCIF(1));
    QCOMPARE(asked(recorder), L({kNameChange, kPriorYear}));
}

void TestCrossFormValidation::barcodeNotices()
{
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    t2Of(*doc).fld_BooksLocChanged.m_value = 0;
    ProvincialCallLog provinces;
    provinces.setMessage(QStringLiteral("Ontario barcode notice"));
    {
        // Each recorder has its own block, so the first is gone before the second takes over with
        // the opposite answer. The provincial text here comes from CheckBeforeNetfile, where the
        // internet filing uses AnyMsgBeforeNetfile.
        MsgRecorder recorder(QDialog::Accepted);
        QVERIFY(doc->WarnBeforeBarcodeReturn(2));
        const QStringList shown = asked(recorder);
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown.at(0).startsWith(QLatin1String("Important Notice:\nFile your return electronically.")));
        QVERIFY(shown.at(0).endsWith(QLatin1String("choose 'T2 Internet'.")));
        QVERIFY(shown.at(1).startsWith(QLatin1String("Important Notice:\nChanges made to address, direct deposit")));
        QVERIFY(shown.at(2).contains(QLatin1String("CheckBeforeNetfile: Ontario barcode notice")));
        QCOMPARE(shown.at(3), QString::fromLatin1(kFinal));
        QCOMPARE(recorder.entries.at(0).dialogClass, QStringLiteral("CYesNoContinueDlg"));
    }
    {
        // Refusing the opening notice must end the sequence at once, leaving one entry where
        // accepting gave four.
        MsgRecorder recorder(QDialog::Rejected);
        QVERIFY(!doc->WarnBeforeBarcodeReturn(2));
        QCOMPARE(recorder.entries.size(), 1);
    }
}

void TestCrossFormValidation::finalWarnings()
{
    std::unique_ptr<IndividualTaxData> doc = quietReturn();
    // The answer 0 would hide this form's messages in a validation, but its warning is still
    // expected, first in the list.
    appendForm(*doc, ENUMTYPE_FORM(4), new ReportingForm(4, {QStringLiteral("from a form")}, 0));
    formOf<TaxData_Sch1>(*doc, FORM_SCH1).fld_118.m_value = 100.0;
    formOf<TaxData_T661>(*doc, FORM_T661).fld_380.m_value = 100.01;
    formOf<TaxData_Sch6>(*doc, FORM_SCH6).fld_Part8_890.m_value = 1.0;

    MsgRecorder recorder(QDialog::Accepted);
    QVERIFY(doc->ConfirmFinalWarnings(1));
    // The space at the end of the second text is part of the message and must be kept for the
    // comparison to hold.
    QCOMPARE(asked(recorder),
             (QStringList{QStringLiteral("warning: from a form"),
                          QStringLiteral("Usually field 118 of Schedule 1 should not be less than field 380 of T661. "),
                          QStringLiteral("Capital gain is reported in Schedule 6, Schedule 7 may be needed to "
                                         "calculate aggregate investment income."),
                          QString::fromLatin1(kFinal)}));
}

QTEST_MAIN(TestCrossFormValidation)
#include "tst_crossformvalidation.moc"
