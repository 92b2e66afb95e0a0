/*
 * Exercises the return object by itself: making forms from type ids, finding and removing entries,
 * copying and comparing whole returns, and deriving file names, captions and filing statuses from
 * field values. Tests that need a T2 call InitNewReturn first; the lookup tests begin with empty
 * lists, so that ids and positions are known beforehand. Ids come from one counter, m_nextId,
 * which forms and GIFI schedules draw on, and several checks follow it to see whether a call added
 * an entry. Lookups take a create switch, and whether it has any effect depends on the type and on
 * what is already there.
 */
#include "returnfixture.h"

#include "document/documenthost.h"
#include "document/formfactory.h"
#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "rc59/taxdata_rc59x.h"
#include "sch5/taxdata_sch5.h"
#include "t1134/taxdata_t1134.h"
#include "t1135/taxdata_t1135new.h"
#include "t183corp/taxdata_t183corp.h"
#include "t1ks/taxdata_t1ksnew.h"
#include "t2/taxdata_t2new.h"
#include "taxnote/taxdata_taxnote.h"

#include <QtTest>

#include <typeinfo>

namespace {

// Null when the return has no T2. The callers use it after InitNewReturn, or on a copy of such a
// return.
TaxData_T2New *t2Of(IndividualTaxData &doc)
{
    return doc.form<TaxData_T2New>(ENUMTYPE_FORM(1));
}

// A multi-copy form whose display name the test chooses.
class NamedForm : public CTaxDataBase01
{
public:
    // Takes any type id, which lets entryCaption try the same class as a multi-copy form and as a
    // single one.
    NamedForm(int type, const char *name) : CTaxDataBase01(ENUMTYPE_FORM(type)), m_name(name) {}
    void GetDisplayName(CString &name) override { name = m_name; }
    CString m_name;
};

} // namespace

class TestIndividualTaxData : public QObject
{
    Q_OBJECT

private slots:
    void formFactory_data();
    void formFactory();
    void gifiAndSlipFactories();
    void findFormSingleAndMultiCopy();
    void findGIFISchedule_data();
    void findGIFISchedule();
    void removeKeepsNoDanglingLinks();
    void newFormsTakeTheReturnsData();
    void copyAndCompare();
    void copyValuesNeedsTheSameStructure();
    void returnFileBaseName_data();
    void returnFileBaseName();
    void refundOrBalanceText_data();
    void refundOrBalanceText();
    void entryCaption_data();
    void entryCaption();
    void fileStatus_data();
    void fileStatus();
    void fieldNumberQueries();
};

void TestIndividualTaxData::formFactory_data()
{
    QTest::addColumn<int>("id");
    // typeid names differ between compilers, so they are taken from the classes at run time and
    // only compared with one another, not with fixed text.
    QTest::addColumn<QByteArray>("className"); // empty: no federal class
    QTest::newRow("T2") << 1 << QByteArray(typeid(TaxData_T2New).name());
    QTest::newRow("Schedule 5") << 6 << QByteArray(typeid(TaxData_Sch5).name());
    QTest::newRow("summary") << 11 << QByteArray(typeid(TaxData_T1KSNew).name());
    QTest::newRow("prior-year summary") << 214 << QByteArray(typeid(TaxData_T1KSNew).name());
    QTest::newRow("RC59X") << 206 << QByteArray(typeid(TaxData_RC59X).name());
    // Two ids lead to one class. The form reports its own id and not 217, which is why the type
    // check in the test leaves this row out.
    QTest::newRow("217 is an RC59X too") << 217 << QByteArray(typeid(TaxData_RC59X).name());
    QTest::newRow("10 is never federal") << 10 << QByteArray();
    QTest::newRow("19 is never federal") << 19 << QByteArray();
    QTest::newRow("the AT1 is provincial") << 140 << QByteArray();
    // This row and the two after it lie outside the usable ids, on both sides. The factory must
    // answer null for them instead of reading past its table.
    QTest::newRow("row 0") << 0 << QByteArray();
    QTest::newRow("beyond the registry") << 242 << QByteArray();
    QTest::newRow("negative") << -1 << QByteArray();
}

void TestIndividualTaxData::formFactory()
{
    QFETCH(int, id);
    QFETCH(QByteArray, className);
    std::unique_ptr<CTaxData_Form> form(CreateFormData(ENUMTYPE_FORM(id)));
    if (className.isEmpty()) {
        QVERIFY(!form);
        return;
    }
    QVERIFY(form);
    // Dereferencing gives the class of the actual object, as CTaxData_Form is polymorphic; the
    // pointer's own type would be the same for each row.
    QCOMPARE(QByteArray(typeid(*form).name()), className);
    if (id != 217) // the RC59X class serves both ids under its own
        QCOMPARE(int(form->m_type), id);
}

void TestIndividualTaxData::gifiAndSlipFactories()
{
    for (int type = 1; type <= 9; ++type) {
        std::unique_ptr<CTaxData_Form> gifi(CreateGIFIData(ENUMTYPE_GIFI(type)));
        QVERIFY2(gifi, qPrintable(QString::number(type)));
        QCOMPARE(int(gifi->m_type), type);
        QCOMPARE(gifi->m_kind, qint32(FORM_KIND_GIFI));
    }
    // 0 and 10 are the nearest values on either side of the valid range 1 to 9; the slips below
    // are checked in the same way around 1 and 2.
    QVERIFY(!CreateGIFIData(ENUMTYPE_GIFI(0)));
    QVERIFY(!CreateGIFIData(ENUMTYPE_GIFI(10)));
    for (int type = 1; type <= 2; ++type) {
        std::unique_ptr<CTaxData_Form> slip(CreateSlipData(ENUMTYPE_SLIP(type)));
        QVERIFY(slip);
        QCOMPARE(int(slip->m_type), type);
    }
    QVERIFY(!CreateSlipData(ENUMTYPE_SLIP(0)));
    QVERIFY(!CreateSlipData(ENUMTYPE_SLIP(3)));

    IndividualTaxData doc;
    QVERIFY(!doc.AddForm(ENUMTYPE_FORM(10), false, 0));
    QVERIFY(!doc.AddGIFISchedule(ENUMTYPE_GIFI(12), 0));
    QVERIFY(!doc.AddSlip(ENUMTYPE_SLIP(5), 3));
    QVERIFY(doc.m_formList.isEmpty() && doc.m_gifiList.isEmpty() && doc.m_slipList.isEmpty());
    // A refused type uses up no id, so the numbering of later entries has no gaps.
    QCOMPARE(doc.m_nextId, 1);
}

void TestIndividualTaxData::findFormSingleAndMultiCopy()
{
    IndividualTaxData doc;
    doc.createProvincialManagers();
    STRUCT_TAXFORM_ENTRY *sch5 = doc.FindForm(ENUMTYPE_FORM(6), 0, true);
    QVERIFY(sch5);
    // Schedule 5 is a single form: asking again with create set gives back the existing entry and
    // makes no second one.
    QCOMPARE(doc.FindForm(ENUMTYPE_FORM(6), 0, true), sch5);
    QCOMPARE(doc.FindForm(ENUMTYPE_FORM(6), sch5->id, false), sch5);
    // A form is not found under a wrong id even if it is the only one of its type.
    // FindGIFISchedule is more lenient there and gives the single statement whatever the id.
    QVERIFY(!doc.FindForm(ENUMTYPE_FORM(6), sch5->id + 1, false));

    // 172 may occur several times, so id 0 with create set makes a new copy on each call. Without
    // create, id 0 means the first copy.
    STRUCT_TAXFORM_ENTRY *first = doc.FindForm(ENUMTYPE_FORM(172), 0, true);
    STRUCT_TAXFORM_ENTRY *second = doc.FindForm(ENUMTYPE_FORM(172), 0, true);
    QVERIFY(first && second && first != second);
    QCOMPARE(doc.FindForm(ENUMTYPE_FORM(172), 0, false), first);
    QCOMPARE(doc.FindForm(ENUMTYPE_FORM(172), second->id, false), second);
    // The new copies follow Schedule 5 directly, which shows that the lookups in between took no
    // ids.
    QCOMPARE(QList<int>({first->id, second->id}), QList<int>({sch5->id + 1, sch5->id + 2}));

    QVERIFY(!doc.FindForm(ENUMTYPE_FORM(4), 0, false));
    // The lookup just before was not allowed to create, so it must not have left an entry behind.
    QVERIFY(!doc.hasForm(ENUMTYPE_FORM(4)));
    QVERIFY(doc.hasForm(ENUMTYPE_FORM(172)));
}

void TestIndividualTaxData::findGIFISchedule_data()
{
    QTest::addColumn<QList<int>>("ids");      // income statements in the return
    QTest::addColumn<int>("id");              // asked for
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("expected");        // index found, -1 none, 99 a new one
    QTest::newRow("two, no id matches") << QList<int>{3, 4} << 5 << false << -1;
    // With several statements present, an id that matches none gives nothing, and create does not
    // add one either. Creating is kept for a return without a statement of that type, as in the
    // last row.
    QTest::newRow("two, no id matches, create") << QList<int>{3, 4} << 5 << true << -1;
    QTest::newRow("two, second id") << QList<int>{3, 4} << 4 << false << 1;
    QTest::newRow("two, id 0 gives the first") << QList<int>{3, 4} << 0 << false << 0;
    // With a single statement the id is not held against it: 5 still gives the one numbered 3.
    QTest::newRow("one, other id gives it") << QList<int>{3} << 5 << false << 0;
    QTest::newRow("none") << QList<int>{} << 0 << false << -1;
    QTest::newRow("none, create") << QList<int>{} << 0 << true << 99;
}

void TestIndividualTaxData::findGIFISchedule()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, id);
    QFETCH(bool, create);
    QFETCH(int, expected);
    IndividualTaxData doc;
    // Higher than the ids in the rows, so a schedule made by the lookup is known by its id 10.
    doc.m_nextId = 10;
    // Sits at position 0 and moves the income statements up by one, hence the 1 + expected below:
    // for 1 that is position 2, the statement with id 4.
    doc.AddGIFISchedule(GIFI_BALANCE, 1); // another type is never found
    for (int i : ids)
        doc.AddGIFISchedule(GIFI_NONFARM_INCOME, i);
    const int before = doc.m_gifiList.size();
    CTaxData_Form *found = doc.FindGIFISchedule(GIFI_NONFARM_INCOME, id, create);
    if (expected == -1) {
        QVERIFY(!found);
    } else if (expected == 99) {
        QVERIFY(found);
        QCOMPARE(doc.m_gifiList.size(), before + 1);
        QCOMPARE(doc.m_gifiList.last()->data, found);
        QCOMPARE(doc.m_gifiList.last()->id, 10);
    } else {
        QCOMPARE(found, doc.m_gifiList.at(1 + expected)->data);
    }
    // Nothing may be added unless a new schedule was expected, even in the row that asks for
    // creation and gets null.
    if (expected != 99)
        QCOMPARE(doc.m_gifiList.size(), before);
}

void TestIndividualTaxData::removeKeepsNoDanglingLinks()
{
    IndividualTaxData doc;
    doc.AddGIFISchedule(GIFI_BALANCE, 0);
    // After this call the return has a prior-year sheet, and the current sheet points to it.
    QCOMPARE(doc.linkPriorYearGIFI(), 0);
    auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(doc.FindGIFISchedule(GIFI_BALANCE, 0, false));
    CTaxData_Form *prior = doc.FindGIFISchedule(GIFI_BALANCE_PRIORYEAR, 0, false);
    QVERIFY(sheet && prior);
    QCOMPARE(static_cast<CTaxData_Form *>(sheet->pLastYearData.data()), prior);

    QCOMPARE(doc.RemoveGIFISchedule(prior), 1);
    // The link reads as null once the other sheet is removed, so code that follows it has to test
    // it first.
    QVERIFY(!sheet->pLastYearData);
    // The object is no longer in the list, so the answer is 0 where the first removal gave 1.
    QCOMPARE(doc.RemoveGIFISchedule(prior), 0);

    STRUCT_TAXFORM_ENTRY *entry = doc.AddForm(ENUMTYPE_FORM(4), false, 0);
    doc.RemoveForm(entry->data, true);
    QVERIFY(doc.m_formList.isEmpty());
    TaxData_TaxNote *note = doc.AddTaxNote(0);
    doc.RemoveTaxNote(note);
    QVERIFY(doc.m_noteList.isEmpty());
}

void TestIndividualTaxData::newFormsTakeTheReturnsData()
{
    DocumentHost host;
    host.efileNumber = [] { return CString("E1234"); };
    host.preparerName = [] { return CString("Ledger & Co"); };
    // The host is shared by the whole program, so the earlier one is kept here and put back at the
    // end for the tests that follow.
    const DocumentHost previous = setDocumentHost(host);

    IndividualTaxData doc;
    doc.InitNewReturn();
    TaxData_T2New *t2 = t2Of(doc);
    QVERIFY(t2);
    // These fields must be filled before the forms below are asked for, because a new form takes
    // its values when it is made.
    t2->fld_LastName.m_value = "Tremblay";
    t2->fld_FirstName.m_value = "Anne";
    t2->fld_StartDate.m_date = QDate(2026, 1, 1);
    t2->fld_EndDate.m_date = QDate(2026, 12, 31);
    t2->fld_CorpS5Type.m_value = 3;

    // The preparer's details come from the host's functions and the names from the T2, so this one
    // form covers both sources.
    auto *t183 = dynamic_cast<TaxData_T183Corp *>(doc.getFormData(ENUMTYPE_FORM(131), true));
    QVERIFY(t183);
    QCOMPARE(t183->fld_EfilerNumber.m_value.m_str, QStringLiteral("E1234"));
    QCOMPARE(t183->fld_PreParerName.m_value.m_str, QStringLiteral("Ledger & Co"));
    QCOMPARE(t183->fld_lastname.m_value.m_str, QStringLiteral("Tremblay"));
    QCOMPARE(t183->fld_firstname.m_value.m_str, QStringLiteral("Anne"));

    auto *t1135 = dynamic_cast<TaxData_T1135New *>(doc.getFormData(ENUMTYPE_FORM(173), true));
    QVERIFY(t1135);
    QCOMPARE(t1135->fld_fromdate.m_date, QDate(2026, 1, 1));
    QCOMPARE(t1135->fld_todate.m_date, QDate(2026, 12, 31));

    // Schedule 5 of a new return is made before the T2 has a type; a new
    // copy made now takes it.
    std::unique_ptr<CTaxData_Form> sch5(doc.CreateForm(ENUMTYPE_FORM(6), false, true));
    // The unique_ptr owns this copy; the Schedule 5 already in the return is a separate object and
    // is not looked at.
    QCOMPARE(dynamic_cast<TaxData_Sch5 *>(sch5.get())->fld_iRegulationType.m_value, 3);

    setDocumentHost(previous);
}

void TestIndividualTaxData::copyAndCompare()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    t2Of(doc)->fld_CorpName2.m_value = "Maple Leaf Widgets";
    doc.AddSlip(SLIP_T4NR, 7);
    doc.AddTaxNote(0);
    doc.AddGIFISchedule(GIFI_BALANCE, 0);

    IndividualTaxData copy;
    copy.copyFrom(doc);
    QCOMPARE(copy.m_formList.size(), doc.m_formList.size());
    QCOMPARE(copy.m_nextId, doc.m_nextId);
    QVERIFY(copy.m_gifiList.isEmpty()); // GIFI schedules are neither copied nor compared
    QVERIFY(copy.isSameAs(doc));
    // Compared in both directions, since a check that walks only its own lists could miss what the
    // other return has in addition.
    QVERIFY(doc.isSameAs(copy));
    QVERIFY(copy.provincialManagers());
    QCOMPARE(t2Of(copy)->fld_CorpName2.m_value.m_str, QStringLiteral("Maple Leaf Widgets"));
    // The forms are copies and not shared, so the changes below touch one return only.
    QVERIFY(t2Of(copy) != t2Of(doc));

    // The differences are tried one at a time: a name, then a slip's id, then an extra note. The
    // first two are undone before the next, otherwise an earlier one would hide whether a later
    // one is noticed.
    t2Of(copy)->fld_CorpName2.m_value = "Other Name";
    QVERIFY(copy.differsFrom(doc));
    t2Of(copy)->fld_CorpName2.m_value = "Maple Leaf Widgets";
    copy.m_slipList.first()->id = 8;
    QVERIFY(copy.differsFrom(doc));
    copy.m_slipList.first()->id = 7;
    copy.AddTaxNote(0);
    QVERIFY(copy.differsFrom(doc));
}

void TestIndividualTaxData::copyValuesNeedsTheSameStructure()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    IndividualTaxData saved;
    saved.copyFrom(doc);
    t2Of(doc)->fld_CorpName2.m_value = "Changed";
    // A different next id is no obstacle to copying the values, and the id is carried over with
    // them.
    doc.m_nextId += 5;
    QCOMPARE(saved.copyValuesFrom(doc), 1);
    QCOMPARE(t2Of(saved)->fld_CorpName2.m_value.m_str, QStringLiteral("Changed"));
    QCOMPARE(saved.m_nextId, doc.m_nextId);

    doc.AddForm(ENUMTYPE_FORM(4), false, 0);
    // The return now has one form more than the saved copy, so the call refuses and answers 0.
    QCOMPARE(saved.copyValuesFrom(doc), 0);
    saved.AddForm(ENUMTYPE_FORM(7), false, 0);
    // The number of forms agrees again, but the saved copy ends in type 7 and the return in type
    // 4. Values go only between forms of the same type.
    QCOMPARE(saved.copyValuesFrom(doc), 0); // same count, another type
}

void TestIndividualTaxData::returnFileBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bn1");
    QTest::addColumn<QString>("bn2");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("expected");
    // Blanks, the ampersand, the comma and the full stop are dropped, and the year end follows as
    // year, month and day without separators.
    QTest::newRow("trimmed and cleaned")
        << "  Maple & Leaf, Ltd.  " << "123456789" << "0001" << QDate(2025, 12, 31) << "MapleLeafLtd20251231";
    // The limit applies to the name alone: 30 letters plus 8 digits give 38 characters.
    QTest::newRow("cut at 30 before the date")
        << QString(40, QLatin1Char('A')) << "" << "" << QDate(2026, 6, 30) << QString(30, QLatin1Char('A')) + "20260630";
    // A name of blanks counts as empty, so both parts of the business number stand in, joined by
    // an underscore, and the date follows directly.
    QTest::newRow("business number without a name")
        << "   " << "123456789" << "0002" << QDate(2026, 1, 31) << "123456789_000220260131";
    QTest::newRow("nothing at all") << "" << "" << "" << QDate() << "unnamed_20262";
}

void TestIndividualTaxData::returnFileBaseName()
{
    QFETCH(QString, name);
    QFETCH(QString, bn1);
    QFETCH(QString, bn2);
    QFETCH(QDate, end);
    QFETCH(QString, expected);
    IndividualTaxData doc;
    doc.InitNewReturn();
    TaxData_T2New *t2 = t2Of(doc);
    t2->fld_CorpName2.m_value = CString(name);
    t2->fld_BN1.m_value = CString(bn1);
    t2->fld_BN2.m_value = CString(bn2);
    t2->fld_EndDate.m_date = end;
    QCOMPARE(IndividualTaxData::GetReturnFileBaseName(doc).m_str, expected);

    // A return without a T2 gets the same fixed name as one whose fields are all empty.
    IndividualTaxData empty;
    QCOMPARE(IndividualTaxData::GetReturnFileBaseName(empty).m_str, QStringLiteral("unnamed_20262"));
}

void TestIndividualTaxData::refundOrBalanceText_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("refund");
    QTest::addColumn<QString>("expected");
    QTest::newRow("balance") << 1234.5 << 0.0 << "T2 Balance Due: 1234.50";
    QTest::newRow("balance wins over a refund") << 10.0 << 20.0 << "T2 Balance Due: 10.00";
    QTest::newRow("refund") << 0.0 << 987.654 << "T2 Refund: 987.65";
    // 0.0085 would print as 0.01 with two decimals, yet it counts as zero: the amount is tested
    // before it is rounded for display.
    QTest::newRow("just under a cent is zero") << 0.0085 << 0.0 << "T2 Zero balance/refund";
    QTest::newRow("zero") << 0.0 << 0.0 << "T2 Zero balance/refund";
}

void TestIndividualTaxData::refundOrBalanceText()
{
    QFETCH(double, balance);
    QFETCH(double, refund);
    QFETCH(QString, expected);
    IndividualTaxData doc;
    doc.InitNewReturn();
    t2Of(doc)->fld_Balance.m_value = balance;
    t2Of(doc)->fld_Refund.m_value = refund;
    QCOMPARE(IndividualTaxData::GetRefundOrBalanceText(doc).m_str, expected);
    // Without a T2 the text is empty, which differs from the zero text of a return that has one.
    QVERIFY(IndividualTaxData::GetRefundOrBalanceText(IndividualTaxData()).IsEmpty());
}

void TestIndividualTaxData::entryCaption_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("expected");
    // Titles are read from the registry, so the rows stay right when a title there changes.
    const QString extraProv = QString::fromLatin1(getFormInfo(172).title);
    const QString t2 = QString::fromLatin1(getFormInfo(1).title);
    // Title, name, then the entry's id, which the test sets to 12.
    QTest::newRow("multi-copy with a name") << 172 << "Ontario" << extraProv + " - Ontario (12)";
    // An empty name drops the id in brackets along with it.
    QTest::newRow("multi-copy without a name") << 172 << "" << extraProv;
    QTest::newRow("single form: title only") << 1 << "Ignored" << t2;
}

void TestIndividualTaxData::entryCaption()
{
    QFETCH(int, type);
    QFETCH(QString, displayName);
    QFETCH(QString, expected);
    // The Latin-1 bytes are a temporary that ends with this statement; that is enough, because the
    // constructor copies them into m_name.
    NamedForm form(type, displayName.toLatin1().constData());
    STRUCT_TAXFORM_ENTRY entry;
    entry.id = 12;
    entry.formType = ENUMTYPE_FORM(type);
    // Form and entry both live on the stack, and the form is declared first so that it outlives
    // the entry pointing to it.
    entry.data = &form;
    // Starts with a character of its own to show that the caption is added to the text and does
    // not replace it.
    QString caption = QStringLiteral(">");
    IndividualTaxData::GetFormEntryCaption(&entry, caption);
    QCOMPARE(caption, QStringLiteral(">") + expected);
}

void TestIndividualTaxData::fileStatus_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<bool>("amended");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("stored");
    QTest::newRow("T1135 accepted") << 173 << false << 1 << 1;
    // An accepted amendment is stored as 3, so it can be told from a first filing, stored as 1.
    // The failed row shows that -1 is stored unchanged even for an amendment.
    QTest::newRow("T1135 amended, accepted") << 173 << true << 1 << 3;
    QTest::newRow("T1135 amended, failed") << 173 << true << -1 << -1;
    QTest::newRow("T1134 accepted") << 193 << false << 1 << 1;
    QTest::newRow("T1134 amended, accepted") << 193 << true << 1 << 3;
}

void TestIndividualTaxData::fileStatus()
{
    QFETCH(int, formType);
    QFETCH(bool, amended);
    QFETCH(int, status);
    QFETCH(int, stored);
    IndividualTaxData doc;
    doc.InitNewReturn();
    doc.setFileStatus(ENUMTYPE_FORM(formType), status, CString("2026-03-01"), CString("ABC123")); // no form: nothing
    CTaxData_Form *form = doc.getFormData(ENUMTYPE_FORM(formType), true);
    // Generic because the two forms share field names but are handled as different classes. A
    // failing QVERIFY or QCOMPARE returns from the lambda alone, which is enough as the call is
    // the last step of the test.
    auto check = [&](auto *f) {
        QVERIFY(f);
        // Must be set before the status, since it decides which value is stored.
        f->fld_Amended.m_value = amended;
        doc.setFileStatus(ENUMTYPE_FORM(formType), status, CString("2026-03-01"), CString("ABC123"));
        QCOMPARE(int(f->fld_FileStatus.m_value), stored);
        QCOMPARE(f->fld_ConfirmCode.m_value.m_str, QStringLiteral("ABC123"));
        QCOMPARE(f->fld_FileDate.m_value.m_str, QStringLiteral("2026-03-01"));
    };
    if (formType == 173)
        check(dynamic_cast<TaxData_T1135New *>(form));
    else
        check(dynamic_cast<TaxData_T1134 *>(form));
}

void TestIndividualTaxData::fieldNumberQueries()
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    // 99 reports that nothing was stored. It is the answer both for a missing form, as here, and
    // for a field number the form does not take, as with 10001 below.
    QCOMPARE(doc.setFormDataByFieldNum(ENUMTYPE_FORM(131), 10002, CString("REQ-1")), 99); // no T183
    auto *t183 = dynamic_cast<TaxData_T183Corp *>(doc.getFormData(ENUMTYPE_FORM(131), true));
    QCOMPARE(doc.setFormDataByFieldNum(ENUMTYPE_FORM(131), 10001, CString("REQ-1")), 99);
    QCOMPARE(doc.setFormDataByFieldNum(ENUMTYPE_FORM(131), 10002, CString("REQ-1")), 0);
    QCOMPARE(t183->fld_ws_ESignedReturnReqID.m_value.m_str, QStringLiteral("REQ-1"));

    // Both outputs start with values no query would give, so an answer that leaves them alone can
    // be recognised.
    CString text("unchanged");
    double value = 5.0;
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(131), 10003, text, &value), 0);
    // A yes or no answer comes back through the number, as 1.0 or 0.0.
    QCOMPARE(value, t183->hasSignDate() ? 1.0 : 0.0);
    // A T1134 query without a T1134 answers 0 and leaves both as they were.
    value = 5.0;
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(193), 997, text, &value), 0);
    QCOMPARE(text.m_str, QStringLiteral("unchanged"));
    QCOMPARE(value, 5.0);

    auto *t1134 = dynamic_cast<TaxData_T1134 *>(doc.getFormData(ENUMTYPE_FORM(193), true));
    QVERIFY(t1134);
    // The two dates differ in year, month and day, so 997 (the end) and 998 (the start) cannot be
    // swapped unnoticed. Both come back as text without separators, such as 20270131.
    t1134->fld_fromdate.m_date = QDate(2026, 2, 1);
    t1134->fld_todate.m_date = QDate(2027, 1, 31);
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(193), 997, text, &value), 0);
    QCOMPARE(text.m_str, QStringLiteral("20270131"));
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(193), 998, text, &value), 0);
    QCOMPARE(text.m_str, QStringLiteral("20260201"));
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(193), 995, text, &value), 0);
    // Compared with the form's own getTaxYear, so the test does not fix which of the two years
    // counts.
    QCOMPARE(text.m_str, QString::number(t1134->getTaxYear()));
    // Anything else answers 0.
    QCOMPARE(doc.GetFormDataByFieldNum(ENUMTYPE_FORM(4), 100, text, &value), 0);
}

QTEST_MAIN(TestIndividualTaxData)
#include "tst_individualtaxdata.moc"
