/*
 * Takes last year's return through ImportLastYear and checks the return that results: which forms,
 * statements and notes remain, which amounts move to the prior-year copies and how the tax year
 * shifts. fillLastYear builds the source with a different amount in each field to be traced.
 * flagMatrix writes it to disk in an older archive version and opens it again, while the other
 * tests import directly on a return in memory. Form and statement lists are compared in order, so
 * the order of the Add calls matters as much as their types. A T2 has to be present, for without
 * one the import changes nothing.
 */
#include "apphome.h"
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "gifi/cgifidata_farm_income.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "gifi/taxdata_gifi_income_nonfarm.h"
#include "sch7/taxdata_sch7.h"
#include "sch8/taxdata_sch8.h"
#include "slips/taxdata_slip_textplain.h"
#include "t1ks/taxdata_t1ksnew.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"

#include <QtTest>

namespace {

const ENUMTYPE_FORM T2 = ENUMTYPE_FORM(1);
const ENUMTYPE_FORM SCH3 = ENUMTYPE_FORM(4); // not carried over by the registry
const ENUMTYPE_FORM SCH7 = ENUMTYPE_FORM(7);
const ENUMTYPE_FORM SCH8 = ENUMTYPE_FORM(12); // carried over by the registry
const ENUMTYPE_FORM SCH10 = ENUMTYPE_FORM(20); // expired
const ENUMTYPE_FORM SUMMARY = ENUMTYPE_FORM(11);
const ENUMTYPE_FORM PRIOR_SUMMARY = ENUMTYPE_FORM(214);

// Looks only, as the last argument forbids creating. Id 0 takes the first schedule of the type;
// the result is null when there is none or when it is not a Form.
template <typename Form>
Form *gifi(IndividualTaxData &doc, ENUMTYPE_GIFI type)
{
    return dynamic_cast<Form *>(doc.FindGIFISchedule(type, 0, false));
}

// Last year's small return: a T2 for 2025 that was filed, the summary,
// Schedules 1, 3, 5, 7 and 8, four GIFI statements and last year's copy of
// the balance sheet, an attached document that was filed and three notes.
void fillLastYear(IndividualTaxData &doc)
{
    // InitNewReturn is not used here, so the return holds just what is added below, in that order.
    // The expected lists in flagMatrix_data are built on it.
    doc.createProvincialManagers();
    auto *t2 = dynamic_cast<TaxData_T2New *>(doc.AddForm(T2, false, 0)->data);
    t2->fld_StartDate.m_date = QDate(2025, 1, 1);
    t2->fld_EndDate.m_date = QDate(2025, 12, 31);
    // Status and confirmation code are filled so that the import has something to clear: it must
    // leave -1 and an empty code.
    t2->fld_FileStatus.m_value = 1;
    t2->fld_ConfirmCode.m_value = "CONF2025";
    t2->fld_417.m_value = 55.0;
    t2->fld_TaxExemptSection149.m_value = 1;
    dynamic_cast<TaxData_T1KSNew *>(doc.AddForm(SUMMARY, false, 0)->data)->fld_Refund.m_value = 77.0;
    doc.AddForm(ENUMTYPE_FORM(2), false, 0);
    doc.AddForm(SCH3, false, 0);
    doc.AddForm(ENUMTYPE_FORM(6), false, 0);
    dynamic_cast<TaxData_Sch7 *>(doc.AddForm(SCH7, false, 0)->data)->fld_745.m_value = 1234.5;
    dynamic_cast<TaxData_Sch8 *>(doc.AddForm(SCH8, false, 0)->data)->fld_CCA.m_value = 900.0;

    dynamic_cast<TaxData_GIFI_Income_NonFarm *>(doc.AddGIFISchedule(GIFI_NONFARM_INCOME, 0)->data)
        ->fld_8089.m_value = 300.0;
    dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.AddGIFISchedule(GIFI_BALANCE, 0)->data)->fld_2599.m_value =
        200.0;
    dynamic_cast<CGIFIData_Farm_Income *>(doc.AddGIFISchedule(GIFI_FARM_INCOME, 0)->data)->fld_9659.m_value = 500.0;
    doc.AddGIFISchedule(GIFI_BALANCE101, 0);
    // 11.0 against the current sheet's 200.0 shows later whether last year's copy was refreshed or
    // left as it was.
    dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.AddGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0)->data)
        ->fld_2599.m_value = 11.0;

    auto *letter = dynamic_cast<TaxData_Slip_TextPlain *>(doc.AddSlip(SLIP_PLAINTEXT, 40)->data);
    letter->fld_name.m_value = "Engagement letter";
    letter->fld_confirmation.m_value = "SLIPCONF";
    for (int i = 0; i < 3; ++i)
        doc.AddTaxNote(0);
}

// The return as the archive of that version lays it out, item by item.
QByteArray fileOfVersion(IndividualTaxData &doc, quint32 version)
{
    // The order is fixed by the archive: header with the next id, then forms, slips, notes and
    // GIFI schedules, each group led by its count, then the trailer. Moving a group or leaving out
    // a count would make the reader take one item for another.
    ArchiveBuilder b(version);
    b.header(doc.m_nextId).count(doc.m_formList.size());
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList))
        b.form(entry->formType, entry->id, *entry->data);
    b.count(doc.m_slipList.size());
    for (STRUCT_SLIP_ENTRY *entry : qAsConst(doc.m_slipList))
        b.item(entry->slipType, entry->id, *entry->data);
    b.count(doc.m_noteList.size());
    // Notes have no type of their own in the list, so 1 is written for each. Their entries are
    // held by value, unlike the pointers in the other three lists.
    for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(doc.m_noteList))
        b.item(1, entry.id, *entry.data);
    b.count(doc.m_gifiList.size());
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(doc.m_gifiList))
        b.item(entry->gifiType, entry->id, *entry->data);
    return b.trailer().bytes();
}

// Last year's return written as a file of that suffix and opened again.
std::unique_ptr<IndividualTaxData> openLastYear(const QString &suffix, QTemporaryDir &dir)
{
    // A suffix that is not in the map would give version 0, so a new row in flagMatrix_data needs
    // its suffix here too.
    static const QMap<QString, quint32> versions{{"t24", 66032u}, {"t25", 66040u}, {"t26", 66041u}};
    IndividualTaxData lastYear;
    fillLastYear(lastYear);
    const QByteArray bytes = fileOfVersion(lastYear, versions.value(suffix));
    QFile file(dir.filePath("lastyear." + suffix));
    // flush makes a failed write show up now, while it can still be reported. Null is returned,
    // and the caller's QVERIFY stops the test.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return nullptr;
    file.close();
    // Starts at a value that is not success, so a result that was never set cannot pass for 0.
    int result = -7;
    std::unique_ptr<IndividualTaxData> doc(OpenReturnFile(file.fileName(), &result));
    if (result != 0)
        doc.reset();
    return doc;
}

// Four bools in a row are easy to swap at the call; the order is dates kept, notes kept, forms
// kept, current values kept.
STRUCT_IMPORT_LASTYEAR_PARAM options(bool notChangeTYE, bool keepNotes, bool keepForms, bool keepValues)
{
    STRUCT_IMPORT_LASTYEAR_PARAM p;
    p.bNotChangeTYE = notChangeTYE;
    p.bKeepNotes = keepNotes;
    p.bKeepForms = keepForms;
    p.keepCurrentValues = keepValues;
    return p;
}

} // namespace

// Only flagMatrix reads its return from a file. The rest change one condition at a time on a
// return built in memory, so a failure there points to the import and not to the archive.
class TestImportLastYear : public QObject
{
    Q_OBJECT

private slots:
    void flagMatrix_data();
    void flagMatrix();
    void priorYearCopiesKeepTheirOwnType();
    void expiredFormsGoEvenWhenAllFormsAreKept();
    void balanceSheetAndSummaryAreMadeSure();
    void returnWithoutT2IsLeftAlone();
    void taxExemptAnswer_data();
    void taxExemptAnswer();
    void leapYearDates_data();
    void leapYearDates();
};

// Seven option sets for each of three suffixes, 21 rows. Each set must give the same outcome
// whichever version the file had.
void TestImportLastYear::flagMatrix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("notChangeTYE");
    QTest::addColumn<bool>("keepNotes");
    QTest::addColumn<bool>("keepForms");
    QTest::addColumn<bool>("keepValues");
    QTest::addColumn<QList<int>>("forms");
    QTest::addColumn<QList<int>>("gifis");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("notes");
    QTest::addColumn<double>("line417");       // T2 line 417
    QTest::addColumn<bool>("valuesKept");      // Schedule 8 and the balance sheet keep their amounts
    QTest::addColumn<double>("priorSheet");    // last year's copy of the balance sheet
    QTest::addColumn<double>("priorStatement"); // last year's copy of the non-farm statement, -1 none
    QTest::addColumn<double>("priorRefund");   // the prior-year summary's refund

    // Filtered: the summary goes and comes back last; Schedules 3 and 7 go.
    const QList<int> filtered{1, 2, 6, 12, 214, 11};
    // The order is that of fillLastYear with the prior-year summary added at the end. The summary,
    // 11, keeps its second place here, whereas in the filtered list it is made anew and comes
    // after 214.
    const QList<int> allForms{1, 11, 2, 4, 6, 7, 12, 214};
    // Differs from the next list in two types: 6 is gone and 8, the non-farm copy, is added.
    const QList<int> refreshed{1, 2, 5, 7, 8, 9}; // opening sheet gone, copies made
    const QList<int> kept{1, 2, 5, 6, 7, 9};      // only the farm copy is made
    const QDate next(2026, 1, 1);
    const QDate same(2025, 1, 1);

    for (const QString suffix : {"t24", "t25", "t26"}) {
        // Names the row, fills the suffix column and hands back the address of the row, since
        // QTestData cannot be copied. The caller must then stream exactly the 13 remaining columns
        // in their declared order, with matching types.
        auto row = [&](const char *name) { return &(QTest::newRow(qPrintable(suffix + ": " + name)) << suffix); };
        *row("preset") << false << true << false << false << filtered << refreshed << next << 3 << 1234.5 << false
                       << 200.0 << 300.0 << 77.0;
        *row("nothing set") << false << false << false << false << filtered << refreshed << next << 0 << 1234.5
                            << false << 200.0 << 300.0 << 77.0;
        *row("dates kept") << true << false << false << false << filtered << refreshed << same << 0 << 1234.5 << false
                           << 200.0 << 300.0 << 77.0;
        *row("all forms and notes") << false << true << true << false << allForms << refreshed << next << 3 << 1234.5
                                    << false << 200.0 << 300.0 << 77.0;
        *row("all forms") << false << false << true << false << allForms << refreshed << next << 0 << 1234.5 << false
                          << 200.0 << 300.0 << 77.0;
        *row("old data") << false << false << false << true << filtered << kept << next << 0 << 55.0 << true
                         << 11.0 << -1.0 << 0.0;
        *row("everything") << true << true << true << true << allForms << kept << same << 3 << 55.0 << true << 11.0
                           << -1.0 << 0.0;
    }
}

void TestImportLastYear::flagMatrix()
{
    QFETCH(QString, suffix);
    QFETCH(bool, notChangeTYE);
    QFETCH(bool, keepNotes);
    QFETCH(bool, keepForms);
    QFETCH(bool, keepValues);
    QFETCH(QList<int>, forms);
    QFETCH(QList<int>, gifis);
    QFETCH(QDate, start);
    QFETCH(int, notes);
    QFETCH(double, line417);
    QFETCH(bool, valuesKept);
    QFETCH(double, priorSheet);
    QFETCH(double, priorStatement);
    QFETCH(double, priorRefund);

    QTemporaryDir dir;
    std::unique_ptr<IndividualTaxData> doc = openLastYear(suffix, dir);
    QVERIFY(doc);
    // The ids are noted before the import so that kept notes can be told from new ones made in
    // their place.
    QList<int> noteIds;
    for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(doc->m_noteList))
        noteIds << entry.id;
    // Checks that the file brought back the three notes; otherwise the comparison at the end could
    // pass on two empty lists.
    QCOMPARE(noteIds.size(), 3);
    doc->ImportLastYear(options(notChangeTYE, keepNotes, keepForms, keepValues));

    QCOMPARE(formTypesOf(*doc), forms);
    QCOMPARE(gifiTypesOf(*doc), gifis);
    auto *t2 = doc->form<TaxData_T2New>(T2);
    QCOMPARE(t2->fld_StartDate.m_date, start);
    // A full year from the new start: 2026-01-01 gives 2026-12-31. This formula suits the 1
    // January starts here; leapYearDates covers the others.
    QCOMPARE(t2->fld_EndDate.m_date, start.addYears(1).addDays(-1));
    // The filing result is cleared in each row, even where the current values are kept.
    QCOMPARE(t2->fld_FileStatus.m_value, -1);
    QVERIFY(t2->fld_ConfirmCode.m_value.IsEmpty());
    QCOMPARE(t2->fld_417.m_value, line417);
    // Schedule 8 itself stays in both cases; only its amount is cleared.
    QCOMPARE(doc->form<TaxData_Sch8>(SCH8)->fld_CCA.m_value, valuesKept ? 900.0 : 0.0);
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(*doc, GIFI_BALANCE)->fld_2599.m_value, valuesKept ? 200.0 : 0.0);
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(*doc, GIFI_BALANCE_PRIORYEAR)->fld_2599.m_value, priorSheet);
    auto *priorStatementForm = gifi<TaxData_GIFI_Income_NonFarm>(*doc, GIFI_NONFARM_INCOME_PRIORYEAR);
    // -1.0 stands for a missing copy, so it is not mixed up with a copy that holds 0.
    QCOMPARE(priorStatementForm ? priorStatementForm->fld_8089.m_value : -1.0, priorStatement);
    // The farm copy is refreshed whatever the options say.
    QCOMPARE(gifi<CGIFIData_Farm_Income>(*doc, GIFI_FARM_INCOME_PRIORYEAR)->fld_9659.m_value, 500.0);
    QCOMPARE(doc->form<TaxData_T1KSNew>(PRIOR_SUMMARY)->fld_Refund.m_value, priorRefund);

    QList<int> idsAfter;
    for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(doc->m_noteList))
        idsAfter << entry.id;
    // It is all or nothing: the rows give either 3 or 0, and the number serves as the switch
    // between the old ids and an empty list.
    QCOMPARE(idsAfter, notes ? noteIds : QList<int>());
    // The attached document stays, without last year's filing result.
    QCOMPARE(doc->m_slipList.size(), 1);
    auto *letter = dynamic_cast<TaxData_Slip_TextPlain *>(doc->m_slipList.first()->data);
    QCOMPARE(letter->fld_name.m_value.m_str, QStringLiteral("Engagement letter"));
    QVERIFY(letter->fld_confirmation.m_value.IsEmpty());
}

void TestImportLastYear::priorYearCopiesKeepTheirOwnType()
{
    IndividualTaxData doc;
    fillLastYear(doc);
    doc.ImportLastYear(options(false, true, false, false));
    for (ENUMTYPE_GIFI type : {GIFI_BALANCE_PRIORYEAR, GIFI_NONFARM_INCOME_PRIORYEAR, GIFI_FARM_INCOME_PRIORYEAR}) {
        CTaxData_Form *copy = doc.FindGIFISchedule(type, 0, false);
        QVERIFY(copy);
        // The copy is filled from the current statement, which has another type. Were the type
        // taken over with the amounts, the prior-year copy would pass for a current one.
        QCOMPARE(int(copy->m_type), int(type));
    }
    // Both summaries are of the same class, so m_type is what tells them apart.
    QCOMPARE(int(doc.getFormData(PRIOR_SUMMARY, false)->m_type), 214);
    QCOMPARE(int(doc.getFormData(SUMMARY, false)->m_type), 11);
}

void TestImportLastYear::expiredFormsGoEvenWhenAllFormsAreKept()
{
    IndividualTaxData doc;
    fillLastYear(doc);
    doc.AddForm(SCH10, false, 0);
    // keepForms is set, yet Schedule 10 must go. Schedules 3 and 7, which the filter would drop,
    // are checked as well to show that the option did take effect.
    doc.ImportLastYear(options(false, false, true, false));
    QVERIFY(!doc.hasForm(SCH10));
    QVERIFY(doc.hasForm(SCH3));
    QVERIFY(doc.hasForm(SCH7));
}

void TestImportLastYear::balanceSheetAndSummaryAreMadeSure()
{
    IndividualTaxData doc;
    doc.createProvincialManagers();
    doc.AddForm(T2, false, 0);
    doc.ImportLastYear(options(false, true, false, false));
    // The prior-year summary is made before the new one, which gives 214 ahead of 11 as in the
    // filtered list of flagMatrix_data.
    QCOMPARE(formTypesOf(doc), (QList<int>{1, 214, 11}));
    QCOMPARE(gifiTypesOf(doc), QList<int>{GIFI_BALANCE});
    QCOMPARE(gifi<TaxData_GIFI_Balance_Sch100>(doc, GIFI_BALANCE)->fld_2599.m_value, 0.0);
    // Without Schedule 7 line 417 starts at 0.
    QCOMPARE(doc.form<TaxData_T2New>(T2)->fld_417.m_value, 0.0);
}

void TestImportLastYear::returnWithoutT2IsLeftAlone()
{
    IndividualTaxData doc;
    doc.createProvincialManagers();
    doc.AddForm(SCH3, false, 0);
    doc.AddTaxNote(0);
    doc.AddGIFISchedule(GIFI_BALANCE101, 0);
    // These options would drop the note and, in a return with a T2, the opening sheet would go
    // too. Finding both still there shows that the import stopped before changing anything.
    doc.ImportLastYear(options(false, false, false, false));
    QCOMPARE(formTypesOf(doc), QList<int>{4});
    QCOMPARE(gifiTypesOf(doc), QList<int>{GIFI_BALANCE101});
    QCOMPARE(doc.m_noteList.size(), 1);
}

void TestImportLastYear::taxExemptAnswer_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("none chosen") << -1 << -1;
    QTest::newRow("2 stays") << 2 << 2;
    QTest::newRow("3 stays") << 3 << 3;
    QTest::newRow("4 becomes 3") << 4 << 3;
    QTest::newRow("5 becomes 3") << 5 << 3;
}

void TestImportLastYear::taxExemptAnswer()
{
    QFETCH(int, before);
    QFETCH(int, after);
    IndividualTaxData doc;
    fillLastYear(doc);
    // Replaces the fixture's answer of 1. Only 4 and 5 change, both to 3; -1, for no answer, must
    // not turn into a choice.
    doc.form<TaxData_T2New>(T2)->fld_TaxExemptSection149.m_value = before;
    doc.ImportLastYear(options(false, true, false, false));
    QCOMPARE(doc.form<TaxData_T2New>(T2)->fld_TaxExemptSection149.m_value, after);
}

void TestImportLastYear::leapYearDates_data()
{
    QTest::addColumn<QDate>("oldStart");
    QTest::addColumn<QDate>("oldEnd");
    QTest::addColumn<bool>("notChangeTYE");
    QTest::addColumn<QDate>("newStart");
    QTest::addColumn<QDate>("newEnd");
    // The new year starts on the day after the old end, and the new end is the old end a year on.
    // Here 2024-02-28 gives 2024-02-29 and 2025-02-28. Adding a year to the old start would give 1
    // March, and stepping back a day from a year after the new start would give 27 February.
    QTest::newRow("new year starts on 29 February")
        << QDate(2023, 3, 1) << QDate(2024, 2, 28) << false << QDate(2024, 2, 29) << QDate(2025, 2, 28);
    // A year after 2024-02-29 is 2025-02-28 for QDate, which still belongs to the old year; the
    // day after the old end is 1 March.
    QTest::newRow("old year started on 29 February")
        << QDate(2024, 2, 29) << QDate(2025, 2, 28) << false << QDate(2025, 3, 1) << QDate(2026, 2, 28);
    // The old end a year on would be 29 February 2025, which does not exist, so QDate settles on
    // the 28th.
    QTest::newRow("old year ended on 29 February")
        << QDate(2023, 3, 1) << QDate(2024, 2, 29) << false << QDate(2024, 3, 1) << QDate(2025, 2, 28);
    QTest::newRow("dates kept") << QDate(2024, 2, 29) << QDate(2025, 2, 28) << true << QDate(2024, 2, 29)
                                << QDate(2025, 2, 28);
}

void TestImportLastYear::leapYearDates()
{
    QFETCH(QDate, oldStart);
    QFETCH(QDate, oldEnd);
    QFETCH(bool, notChangeTYE);
    QFETCH(QDate, newStart);
    QFETCH(QDate, newEnd);
    IndividualTaxData doc;
    fillLastYear(doc);
    auto *t2 = doc.form<TaxData_T2New>(T2);
    t2->fld_StartDate.m_date = oldStart;
    t2->fld_EndDate.m_date = oldEnd;
    doc.ImportLastYear(options(notChangeTYE, true, false, false));
    // The pointer was taken before the import, so this also relies on the T2 being changed in
    // place and not replaced.
    QCOMPARE(t2->fld_StartDate.m_date, newStart);
    QCOMPARE(t2->fld_EndDate.m_date, newEnd);

    // Saved as the new return and opened again, the dates hold.
    int result = -7;
    // The dates are compared again after a round trip, so the import may not leave them in a state
    // that only holds in memory.
    std::unique_ptr<IndividualTaxData> reopened = loadReturn(storeReturn(doc), result);
    QCOMPARE(result, 0);
    QCOMPARE(reopened->form<TaxData_T2New>(T2)->fld_StartDate.m_date, newStart);
    QCOMPARE(reopened->form<TaxData_T2New>(T2)->fld_EndDate.m_date, newEnd);
}

// Text fields are archived only with the program's start-up options.
QUORVIN_ISOLATED_APP_TEST_MAIN(TestImportLastYear)
#include "tst_importlastyear.moc"
