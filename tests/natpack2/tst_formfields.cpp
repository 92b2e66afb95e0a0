/*
 * Checks that each tax form class registers its fields as the rest of the program expects: the
 * right name, type, line number, position and C++ member. Forms are created by index through one
 * table of factories, so a data row needs only an int to pick a class. Data functions fill rows
 * from literal tables, and the matching tests build a fresh form per row and compare it with them.
 * Two further tests look at directly built forms: one matches names with members in a form whose
 * fields come in blocks, the other stores forms to bytes and loads them into new objects. The four
 * header fields come first in m_fields, so positions in the tables are counted after them.
 */
#include "instalment/taxdata_instalment.h"
#include "sch130/taxdata_sch130.h"
#include "sch34/taxdata_sch34.h"
#include "sch38/taxdata_sch38.h"
#include "sch52/taxdata_sch52.h"
#include "sch56/taxdata_sch56.h"
#include "sch59/taxdata_sch59.h"
#include "sch6/taxdata_sch6.h"
#include "sch63/taxdata_sch63.h"
#include "sch67/taxdata_sch67.h"
#include "sch68/taxdata_sch68.h"
#include "sch71/taxdata_sch71.h"
#include "sch72/taxdata_sch72.h"
#include "sch73/taxdata_sch73.h"
#include "sch74/taxdata_sch74.h"
#include "sch75/taxdata_sch75.h"
#include "sch76/taxdata_sch76.h"
#include "sch77/taxdata_sch77.h"
#include "sch78/taxdata_sch78.h"
#include "sch89/taxdata_sch89.h"
#include "t1263/taxdata_t1263.h"

#include "core/mydatastream.h"
#include "forms/taxdataform.h"

#include <QBuffer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Returns a new form that the caller must delete; makeForm is where the raw pointer gets its
// owner.
typedef std::function<CTaxData_Form *()> FormMaker;

// Gives every form class a factory of one common type, so that classes with unrelated constructors
// can sit in the same array. Form needs a default constructor and must convert to CTaxData_Form.
template <class Form>
FormMaker maker()
{
    return [] { return new Form(); };
}

// Pairs the name used in the data tables with the factory. The name is plain text checked at run
// time, so a misspelt one is found only when formIndex fails to match it.
struct FormKind {
    const char *className;
    FormMaker make;
};

// Every form class of the library, by index for the data rows.
const FormKind kForms[] = {
    {"TaxData_Sch6", maker<TaxData_Sch6>()},     {"TaxData_Sch56", maker<TaxData_Sch56>()},
    {"TaxData_Sch89", maker<TaxData_Sch89>()},   {"TaxData_SCH130", maker<TaxData_SCH130>()},
    {"TaxData_Sch59", maker<TaxData_Sch59>()},   {"TaxData_Sch34", maker<TaxData_Sch34>()},
    {"TaxData_Sch38", maker<TaxData_Sch38>()},   {"TaxData_Sch52", maker<TaxData_Sch52>()},
    {"TaxData_T1263", maker<TaxData_T1263>()},   {"TaxData_Sch63", maker<TaxData_Sch63>()},
    {"TaxData_Instalment", maker<TaxData_Instalment>()}, {"TaxData_Sch71", maker<TaxData_Sch71>()},
    {"TaxData_Sch72", maker<TaxData_Sch72>()},   {"TaxData_Sch73", maker<TaxData_Sch73>()},
    {"TaxData_Sch67", maker<TaxData_Sch67>()},   {"TaxData_Sch68", maker<TaxData_Sch68>()},
    {"TaxData_Sch75", maker<TaxData_Sch75>()},   {"TaxData_Sch74", maker<TaxData_Sch74>()},
    {"TaxData_Sch76", maker<TaxData_Sch76>()},   {"TaxData_Sch77", maker<TaxData_Sch77>()},
    {"TaxData_Sch78", maker<TaxData_Sch78>()},
};

// Searches the table from the front and compares text, so case and spelling must match exactly:
// "TaxData_SCH130" is found, "TaxData_Sch130" is not. An unknown name gives -1.
int formIndex(const char *className)
{
    for (size_t i = 0; i < sizeof kForms / sizeof kForms[0]; ++i)
        if (qstrcmp(kForms[i].className, className) == 0)
            return int(i);
    return -1;
}

// Indexes the table without a range check, so -1 from formIndex must be ruled out before the call.
// The unique_ptr takes over the new form, which then lives until the end of the test function that
// holds it.
std::unique_ptr<CTaxData_Form> makeForm(int index)
{
    return std::unique_ptr<CTaxData_Form>(kForms[index].make());
}

// Walks the registration list in order and returns the first field with this name, skipping null
// entries. The result points into the form, so it must not outlive it, and it is null when no
// field has the name.
CField *fieldNamed(CTaxData_Form &form, const QByteArray &name)
{
    for (CField *f : form.m_fields)
        if (f && f->m_name == name.toStdString())
            return f;
    return nullptr;
}

// The member that the program reads or writes directly, to compare with
// the field registered under its name.
typedef CField *(*MemberOf)(CTaxData_Form *);
// The lambda captures nothing, which is what lets it convert to the plain function pointer
// MemberOf. The static_cast is unchecked, so the Form given here must be the same class as the one
// named in the first column of the row.
#define MEMBER(Form, member) [](CTaxData_Form *f) -> CField * { return &static_cast<Form *>(f)->member; }

// In the order the forms register them. Their count is the 4 that the tests add to a position to
// get an index in m_fields.
const char *const kHeaderFields[] = {"fld_CorpName2", "fld_BusiNumber", "fld_TaxYearStart", "fld_TaxYearEnd"};

// Writes the form into memory and returns the bytes. It makes the same Serialize call, with the
// same key, as loadForm; only the mode in which the buffer is opened differs, so the version must
// also agree for the two to mirror each other.
QByteArray storeForm(CTaxData_Form &form, unsigned int version)
{
    // Declared before the buffer, which keeps a pointer to it and so must be destroyed first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, FormArchiveKey(), ar);
    return bytes;
}

// Reads the bytes into an existing form and reports whether they were consumed exactly. The
// version must be the one given to storeForm.
bool loadForm(CTaxData_Form &form, const QByteArray &bytes, unsigned int version)
{
    // QBuffer wants a pointer to a non-const array, and the argument is const.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, FormArchiveKey(), ar);
    // Lack of a read error is not enough: a reader that skipped the last 8 bytes would stop
    // cleanly at size - 8. Requiring the position to equal the size also catches fields that were
    // written but not read.
    return !ar.HasReadError() && buffer.pos() == copy.size();
}

} // namespace

// Lets a MemberOf travel through a test data column, since QFETCH gets its values back by
// registered type. It has to stand at global scope, outside the unnamed namespace, and before the
// first use of the type in addColumn.
Q_DECLARE_METATYPE(MemberOf)

class TestFormFields : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this name and runs it once, before the first test.
    void initTestCase();
    // For a slot with a partner ending in _data, Qt Test calls the partner first and then runs the
    // slot once per row, so each pair must keep matching names and column types.
    void identity_data();
    void identity();
    void fields_data();
    void fields();
    void rowFields_data();
    void rowFields();
    void sch63BlocksMatchTheirNames();
    void archiveRoundTrip();
};

// The setting is static, so it stays in force for all the tests that follow in this process. The
// archive test uses version 66041, which lies above the 65942 given here.
void TestFormFields::initTestCase()
{
    // The program's start-up switch for the archive of texts.
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

// One row per form class. The fieldCount column leaves out the four header fields, so a form with
// no fields of its own has 0.
void TestFormFields::identity_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("fieldCount");

    // The sums follow the blocks in registration order. Schedule 6 has 93 row fields at positions
    // 0 to 92, then 12 single ones up to 104. Schedule 73 has 40 fields (8 rows of 5), 32 (8 rows
    // of 4), 5 single ones, 16 (8 rows of 2) and a last one, which puts fld_3C at position 93. A
    // field added to a form changes its count here and may shift positions in the other tables.
    const struct {
        const char *className;
        int type;
        const char *title;
        int fields;
    } rows[] = {
        {"TaxData_Sch6", 18, "Schedule 6 - Summary Of Dispositions Of Capital Property", 93 + 12},
        {"TaxData_Sch56", 232, "Schedule 56 - Part II.2 Tax on Repurchases of Equity", 1},
        {"TaxData_Sch89", 189, "Schedule 89 - Request for Capital Dividend Account Balance Verification", 0},
        {"TaxData_SCH130", 239, "Schedule 130 - Excessive Interest and Financing Expenses Limitation", 3},
        {"TaxData_Sch59", 215, "Schedule 59 - Information Return for Non-Qualified Securities", 0},
        {"TaxData_Sch34", 37, "Schedule 34 - Taxable Capital Employed in Canada - Financial Institution", 4},
        {"TaxData_Sch38", 40, "Schedule 38 - Part VI Tax On Capital of Financial Institutions", 7},
        {"TaxData_Sch52", 240, "Schedule 52 - Agreement to Allocate the Expenditure Limit under Subsection 127(10.6)", 0},
        {"TaxData_T1263", 177, "T1263 - Third-party payments for SR&ED", 1},
        {"TaxData_Sch63", 216, "Schedule 63 - Return of Fuel Charge Proceeds to Farmers Tax Credit", 42},
        {"TaxData_Instalment", 237, "Tax Instalment", 0},
        {"TaxData_Sch71", 134, "Schedule 71 - Income Inclusion for Corporation that Are Memebers of Single-Tier Partnerships", 11},
        {"TaxData_Sch72", 135, "Schedule 72 - Income Inclusion for Corporation that Are Memebers of Multi-Tier Partnerships", 11},
        {"TaxData_Sch73", 136, "Schedule 73 - Income Inclusion for Corporation that Are Memebers of Partnerships", 40 + 32 + 5 + 16 + 1},
        {"TaxData_Sch67", 221, "Schedule 67 - Canada Recovery Dividend", 4},
        {"TaxData_Sch68", 222, "Schedule 68 - Additional Tax on Bank and Life Insurers", 7},
        {"TaxData_Sch75", 234, "Schedule 75 - Clean Technology Investment Tax Credit", 3},
        {"TaxData_Sch74", 238, "Schedule 74 - Clean Hydrogen Investment Tax Credit", 1},
        {"TaxData_Sch76", 236, "Schedule 76 - Clean Technology Manufacturing Investment Tax Credit", 2},
        {"TaxData_Sch77", 241, "Schedule 77 - Clean Electricity Investment Tax Credit", 3},
        {"TaxData_Sch78", 235, "Schedule 78 - Carbon Capture, Utlization, and Storage Investment Tax Credit", 3},
    };
    // Keeps the two tables the same length: a class added to kForms without a row here fails at
    // once. A wrong name in a table of the right length passes this line, but yields -1 and is
    // stopped by the first check in identity.
    QCOMPARE(int(sizeof rows / sizeof rows[0]), int(sizeof kForms / sizeof kForms[0]));
    for (const auto &r : rows)
        QTest::newRow(r.className) << formIndex(r.className) << r.type << QString::fromLatin1(r.title) << r.fields;
}

// Compares what a newly built form says about itself with its row. The title must match character
// for character, so a title edited in a form class has to be edited in the table too.
void TestFormFields::identity()
{
    QFETCH(int, form);
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(int, fieldCount);

    // Must come before makeForm, which would otherwise read in front of the table for -1. QVERIFY
    // leaves the function when it fails.
    QVERIFY(form >= 0);
    std::unique_ptr<CTaxData_Form> data = makeForm(form);
    QCOMPARE(int(data->m_kind), int(FORM_KIND_FORM));
    QCOMPARE(int(data->m_type), type);
    CString name;
    data->GetDisplayName(name);
    QCOMPARE(name.m_str, title);
    // The cast gives null if the class does not derive from CTaxDataBase01, so this checks the
    // inheritance of the object behind the base pointer.
    QVERIFY(dynamic_cast<CTaxDataBase01 *>(data.get()));

    // The identification block leads, then the form's own fields.
    QCOMPARE(int(data->m_fields.size()), 4 + fieldCount);
    // Indexing is within bounds because the size was compared just above and a failed QCOMPARE
    // returns from the test.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QByteArray(data->m_fields[i]->m_name.c_str()), QByteArray(kHeaderFields[i]));
}

// Covers single fields; numbered rows are handled by rowFields_data. A position counts from 0
// after the header, so position 93 in Schedule 6 is index 97 in m_fields.
void TestFormFields::fields_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("position"); // among the form's own fields
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("keepsNegative");
    QTest::addColumn<MemberOf>("member");

    const int I = FIELD_TYPE_INT, B = FIELD_TYPE_BOOL, S = FIELD_TYPE_STRING, F = FIELD_TYPE_FLOAT,
              D = FIELD_TYPE_DATE;
    // Where a line number is registered it usually repeats the digits in the name, as 655 does for
    // fld_Part6_655, but this cannot be assumed: fld_Part6_630 has 0. A row suffix adds 100000 per
    // row, so fld_100_1 is 1 * 100000 + 100 = 100100.
    const struct {
        const char *form;
        int position;
        const char *name;
        int type;
        int number;
        bool keepsNegative;
        MemberOf member;
    } rows[] = {
        {"TaxData_Sch6", 93, "fld_Part6_630", F, 0, true, MEMBER(TaxData_Sch6, fld_Part6_630)},
        {"TaxData_Sch6", 94, "fld_Part6_640", F, 0, true, MEMBER(TaxData_Sch6, fld_Part6_640)},
        {"TaxData_Sch6", 95, "fld_Part6_655", F, 655, false, MEMBER(TaxData_Sch6, fld_Part6_655)},
        {"TaxData_Sch6", 96, "fld_Part7_ABIL", F, 0, true, MEMBER(TaxData_Sch6, fld_Part7_ABIL)},
        {"TaxData_Sch6", 97, "fld_Part8_875", F, 875, false, MEMBER(TaxData_Sch6, fld_Part8_875)},
        {"TaxData_Sch6", 98, "fld_Part8_880", F, 880, false, MEMBER(TaxData_Sch6, fld_Part8_880)},
        {"TaxData_Sch6", 99, "fld_Part8_885", F, 885, false, MEMBER(TaxData_Sch6, fld_Part8_885)},
        {"TaxData_Sch6", 100, "fld_Part8_890", F, 890, true, MEMBER(TaxData_Sch6, fld_Part8_890)},
        {"TaxData_Sch6", 101, "fld_899_a", F, 0, false, MEMBER(TaxData_Sch6, fld_899_a)},
        {"TaxData_Sch6", 102, "fld_901_a", F, 0, false, MEMBER(TaxData_Sch6, fld_901_a)},
        {"TaxData_Sch6", 103, "fld_Part9_total_gain", F, 0, true, MEMBER(TaxData_Sch6, fld_Part9_total_gain)},
        {"TaxData_Sch6", 104, "fld_Part9_gain", F, 0, true, MEMBER(TaxData_Sch6, fld_Part9_gain)},
        {"TaxData_Sch56", 0, "fld_line_G", F, 0, false, MEMBER(TaxData_Sch56, fld_line_G)},
        {"TaxData_SCH130", 0, "fld_part2L_lineB", F, 0, true, MEMBER(TaxData_SCH130, fld_part2L_lineB)},
        {"TaxData_SCH130", 1, "fld_158", F, 158, true, MEMBER(TaxData_SCH130, fld_158)},
        {"TaxData_SCH130", 2, "fld_part2O_totalA", F, 0, true, MEMBER(TaxData_SCH130, fld_part2O_totalA)},
        {"TaxData_Sch34", 0, "fld_204", F, 204, false, MEMBER(TaxData_Sch34, fld_204)},
        {"TaxData_Sch34", 1, "fld_205", F, 205, false, MEMBER(TaxData_Sch34, fld_205)},
        {"TaxData_Sch34", 2, "fld_bClaimPart5", B, 0, false, MEMBER(TaxData_Sch34, fld_bClaimPart5)},
        {"TaxData_Sch34", 3, "fld_part5_h", F, 0, false, MEMBER(TaxData_Sch34, fld_part5_h)},
        {"TaxData_Sch38", 0, "fld_840", F, 840, false, MEMBER(TaxData_Sch38, fld_840)},
        {"TaxData_Sch38", 1, "fld_845", F, 845, false, MEMBER(TaxData_Sch38, fld_845)},
        {"TaxData_Sch38", 2, "fld_BalUnusedPart1TC", F, 0, false, MEMBER(TaxData_Sch38, fld_BalUnusedPart1TC)},
        {"TaxData_Sch38", 3, "fld_888", F, 888, false, MEMBER(TaxData_Sch38, fld_888)},
        {"TaxData_Sch38", 4, "fld_890", F, 890, false, MEMBER(TaxData_Sch38, fld_890)},
        {"TaxData_Sch38", 5, "fld_Line700T2", F, 0, false, MEMBER(TaxData_Sch38, fld_Line700T2)},
        {"TaxData_Sch38", 6, "fld_870", F, 870, false, MEMBER(TaxData_Sch38, fld_870)},
        {"TaxData_T1263", 0, "fld_704", F, 704, false, MEMBER(TaxData_T1263, fld_704)},
        {"TaxData_Sch63", 0, "fld_100", F, 100, true, MEMBER(TaxData_Sch63, fld_100)},
        {"TaxData_Sch63", 1, "fld_A_nl", F, 0, false, MEMBER(TaxData_Sch63, fld_A_nl)},
        {"TaxData_Sch63", 40, "fld_F_ab", F, 0, false, MEMBER(TaxData_Sch63, fld_F_ab)},
        {"TaxData_Sch63", 41, "fld_495", F, 495, true, MEMBER(TaxData_Sch63, fld_495)},
        {"TaxData_Sch71", 0, "fld_PartnershipName", S, 0, false, MEMBER(TaxData_Sch71, fld_PartnershipName)},
        {"TaxData_Sch71", 1, "fld_pn1", S, 0, false, MEMBER(TaxData_Sch71, fld_pn1)},
        {"TaxData_Sch71", 2, "fld_pn2", S, 0, false, MEMBER(TaxData_Sch71, fld_pn2)},
        {"TaxData_Sch71", 3, "fld_DateStart", D, 0, false, MEMBER(TaxData_Sch71, fld_DateStart)},
        {"TaxData_Sch71", 4, "fld_DateEnd", D, 0, false, MEMBER(TaxData_Sch71, fld_DateEnd)},
        {"TaxData_Sch71", 5, "fld_2I", F, 0, false, MEMBER(TaxData_Sch71, fld_2I)},
        {"TaxData_Sch71", 10, "fld_4W", F, 0, false, MEMBER(TaxData_Sch71, fld_4W)},
        {"TaxData_Sch72", 8, "fld_3E", F, 0, false, MEMBER(TaxData_Sch72, fld_3E)},
        {"TaxData_Sch73", 72, "fld_270", F, 270, true, MEMBER(TaxData_Sch73, fld_270)},
        {"TaxData_Sch73", 73, "fld_275", F, 275, false, MEMBER(TaxData_Sch73, fld_275)},
        {"TaxData_Sch73", 74, "fld_280", F, 280, true, MEMBER(TaxData_Sch73, fld_280)},
        {"TaxData_Sch73", 75, "fld_285", F, 285, false, MEMBER(TaxData_Sch73, fld_285)},
        {"TaxData_Sch73", 76, "fld_290", F, 290, true, MEMBER(TaxData_Sch73, fld_290)},
        {"TaxData_Sch73", 93, "fld_3C", F, 0, false, MEMBER(TaxData_Sch73, fld_3C)},
        {"TaxData_Sch67", 0, "fld_050", I, 50, false, MEMBER(TaxData_Sch67, fld_050)},
        {"TaxData_Sch67", 1, "fld_100_1", S, 100100, false, MEMBER(TaxData_Sch67, fld_100_1)},
        {"TaxData_Sch67", 2, "fld_105_1", S, 100105, false, MEMBER(TaxData_Sch67, fld_105_1)},
        {"TaxData_Sch67", 3, "fld_300", F, 300, false, MEMBER(TaxData_Sch67, fld_300)},
        {"TaxData_Sch68", 0, "fld_010", I, 10, false, MEMBER(TaxData_Sch68, fld_010)},
        {"TaxData_Sch68", 1, "fld_CorpName_1", S, 0, false, MEMBER(TaxData_Sch68, fld_CorpName_1)},
        {"TaxData_Sch68", 2, "fld_CorpBN_1", S, 0, false, MEMBER(TaxData_Sch68, fld_CorpBN_1)},
        {"TaxData_Sch68", 3, "fld_250", F, 250, false, MEMBER(TaxData_Sch68, fld_250)},
        {"TaxData_Sch68", 4, "fld_daysAfter220407", F, 0, false, MEMBER(TaxData_Sch68, fld_daysAfter220407)},
        {"TaxData_Sch68", 5, "fld_daysInTY", F, 0, false, MEMBER(TaxData_Sch68, fld_daysInTY)},
        {"TaxData_Sch68", 6, "fld_300", F, 300, false, MEMBER(TaxData_Sch68, fld_300)},
        {"TaxData_Sch75", 0, "fld_165", F, 165, false, MEMBER(TaxData_Sch75, fld_165)},
        {"TaxData_Sch75", 1, "fld_245", F, 245, false, MEMBER(TaxData_Sch75, fld_245)},
        {"TaxData_Sch75", 2, "fld_430", F, 430, true, MEMBER(TaxData_Sch75, fld_430)},
        {"TaxData_Sch74", 0, "fld_195", F, 195, true, MEMBER(TaxData_Sch74, fld_195)},
        {"TaxData_Sch76", 0, "fld_155", F, 155, true, MEMBER(TaxData_Sch76, fld_155)},
        {"TaxData_Sch76", 1, "fld_245", F, 245, true, MEMBER(TaxData_Sch76, fld_245)},
        {"TaxData_Sch77", 0, "fld_160", F, 160, false, MEMBER(TaxData_Sch77, fld_160)},
        {"TaxData_Sch77", 1, "fld_165", F, 165, true, MEMBER(TaxData_Sch77, fld_165)},
        {"TaxData_Sch77", 2, "fld_550", F, 550, true, MEMBER(TaxData_Sch77, fld_550)},
        {"TaxData_Sch78", 0, "fld_AmountA", F, 0, true, MEMBER(TaxData_Sch78, fld_AmountA)},
        {"TaxData_Sch78", 1, "fld_330", F, 330, true, MEMBER(TaxData_Sch78, fld_330)},
        {"TaxData_Sch78", 2, "fld_line_K", F, 0, true, MEMBER(TaxData_Sch78, fld_line_K)},
    };
    // The form name is part of the row's tag because field names repeat between forms: fld_245
    // occurs in both Schedule 75 and Schedule 76.
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.form, r.name) << formIndex(r.form) << r.position << QByteArray(r.name) << r.type
                                               << r.number << r.keepsNegative << r.member;
}

// Reaches the same field in three ways, by name, by member and by position, and requires one
// address from all of them. That ties the registered entry to the very object the program uses,
// which comparing names or values could not show.
void TestFormFields::fields()
{
    QFETCH(int, form);
    QFETCH(int, position);
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(bool, keepsNegative);
    QFETCH(MemberOf, member);

    QVERIFY(form >= 0);
    std::unique_ptr<CTaxData_Form> data = makeForm(form);
    CField *field = fieldNamed(*data, name);
    QVERIFY(field);
    // Compares addresses. Two members swapped at registration would have the right type and still
    // fail here.
    QCOMPARE(field, member(data.get()));
    QCOMPARE(field, data->m_fields[4 + position]);
    QCOMPARE(field->getFieldType(), type);
    QCOMPARE(field->m_fieldNumber, number);
    QCOMPARE(field->m_attr, int(FIELD_ATTR_NONE));

    // The static_cast below depends on this test, and the type itself has already been compared
    // with the row.
    if (type == FIELD_TYPE_FLOAT) {
        // The correction at the start of every calculation clears a negative
        // amount unless the line may be negative.
        auto *amount = static_cast<CFloatField *>(field);
        // With -5.0 in fld_Part6_630 the amount must still be -5.0 after the correction; in
        // fld_Part6_655 it must have become 0.0. Both outcomes are checked, so a flag set wrongly
        // in either direction fails.
        amount->m_value = -5.0;
        data->ValidateAndCorrect();
        QCOMPARE(amount->m_value, keepsNegative ? -5.0 : 0.0);
    }
}

void TestFormFields::rowFields_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<unsigned int>("firstVersion");
    QTest::addColumn<int>("position");

    const int S = FIELD_TYPE_STRING, F = FIELD_TYPE_FLOAT, D = FIELD_TYPE_DATE, I = FIELD_TYPE_INT;
    const int sch6 = formIndex("TaxData_Sch6"), sch73 = formIndex("TaxData_Sch73");
    QTest::newRow("Sch6 Part 1 row 1") << sch6 << QByteArray("fld_Part1_Net_1") << F << 100150 << 65536u << 0;
    // Part 1 fills positions 0 to 59, so row 60 is its last. Part 2 starts at 60, which puts its
    // row 5 at 64.
    QTest::newRow("Sch6 Part 1 row 60") << sch6 << QByteArray("fld_Part1_Net_60") << F << 6000150 << 65536u << 59;
    QTest::newRow("Sch6 Part 2 row 5") << sch6 << QByteArray("fld_Part2_Net_5") << F << 500250 << 65536u << 64;
    QTest::newRow("Sch6 Part 3 row 4") << sch6 << QByteArray("fld_Part3_Net_4") << F << 400350 << 65536u << 68;
    // Rows 4 and 5 of Part 3 stand on either side of a change in first version, from 65536 to
    // 65938, while their positions run on as 68 and 69. The version thus belongs to the row and
    // not to the whole part.
    QTest::newRow("Sch6 Part 3 row 5") << sch6 << QByteArray("fld_Part3_Net_5") << F << 500350 << 65938u << 69;
    QTest::newRow("Sch6 Part 4 row 4") << sch6 << QByteArray("fld_Part4_Net_4") << F << 400450 << 65536u << 84;
    QTest::newRow("Sch6 Part 4 row 12") << sch6 << QByteArray("fld_Part4_Net_12") << F << 1200450 << 66035u << 92;
    QTest::newRow("Sch73 account 1") << sch73 << QByteArray("fld_Part1_AcctNum_1") << S << 0 << 65536u << 0;
    QTest::newRow("Sch73 multi-tier 1") << sch73 << QByteArray("fld_Part1_Multitier_1") << I << 0 << 65536u << 4;
    // Each row of this block has five fields and the end date is the fourth: 7 * 5 + 3 = 38.
    QTest::newRow("Sch73 end 8") << sch73 << QByteArray("fld_Part1_End_8") << D << 0 << 65536u << 38;
    QTest::newRow("Sch73 line 200 row 1") << sch73 << QByteArray("fld_Part2_200_1") << F << 0 << 65536u << 40;
    // The last field of the second block, 40 + 32 - 1 = 71; the five single fields at 72 to 76
    // follow it.
    QTest::newRow("Sch73 line 225 row 8") << sch73 << QByteArray("fld_Part2_225_8") << F << 0 << 65536u << 71;
    QTest::newRow("Sch73 line 300 row 1") << sch73 << QByteArray("fld_300_1") << F << 100300 << 65536u << 77;
    QTest::newRow("Sch73 line 310 row 8") << sch73 << QByteArray("fld_310_8") << F << 800310 << 65536u << 92;
}

// Similar to fields, but there is no member to compare with. Instead it checks the first version,
// and for text and int fields a property that every sampled row of that type shares.
void TestFormFields::rowFields()
{
    QFETCH(int, form);
    QFETCH(QByteArray, name);
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(unsigned int, firstVersion);
    QFETCH(int, position);

    std::unique_ptr<CTaxData_Form> data = makeForm(form);
    CField *field = fieldNamed(*data, name);
    QVERIFY(field);
    QCOMPARE(field, data->m_fields[4 + position]);
    QCOMPARE(field->getFieldType(), type);
    QCOMPARE(field->m_fieldNumber, number);
    QCOMPARE(field->m_firstVersion, firstVersion);
    if (type == FIELD_TYPE_STRING)
        QCOMPARE(static_cast<CStringField *>(field)->m_maxLength, 20);
    // An untouched int row field holds -1, which keeps "not set" apart from a stored 0. The round
    // trip test relies on that difference.
    if (type == FIELD_TYPE_INT)
        QCOMPARE(static_cast<CIntField *>(field)->m_value, -1);
}

// The 42 fields of this form are fld_100, 40 block fields and fld_495. The fields test covers the
// first and last block field; this one samples seven in between.
void TestFormFields::sch63BlocksMatchTheirNames()
{
    // The blocks are registered from a table of members: each name must reach
    // the member the program writes.
    TaxData_Sch63 form;
    // The pointers refer to members of the local form above, so the table must not outlive it.
    const struct {
        const char *name;
        CFloatField *member;
    } rows[] = {{"fld_B_pe", &form.fld_B_pe}, {"fld_C_ns", &form.fld_C_ns}, {"fld_E_nb", &form.fld_E_nb},
                {"fld_A_on", &form.fld_A_on}, {"fld_F_mb", &form.fld_F_mb}, {"fld_C_sk", &form.fld_C_sk},
                {"fld_E_ab", &form.fld_E_ab}};
    // A name that is not registered gives null and fails too, since a member's address is never
    // null. The cast gives both sides the same type, as QCOMPARE needs.
    for (const auto &r : rows)
        QCOMPARE(fieldNamed(form, r.name), static_cast<CField *>(r.member));
}

// Stores a form, loads the bytes into a fresh object and compares chosen values. Each value set
// differs from what a new form holds, so a field left out of the archive would show up as its
// initial value.
void TestFormFields::archiveRoundTrip()
{
    // Higher than every first version in the row table, the largest of which is 66035.
    const unsigned int version = 66041;

    TaxData_Sch73 sch73;
    // Accented letters check that text outside ASCII survives. Index 2 is the third row, so the
    // rows before it stay at their initial state.
    sch73.fld_Part1_Name[2].m_value = CString(QStringLiteral("Soci\u00e9t\u00e9 en nom collectif"));
    sch73.fld_Part1_Start[2].m_date = QDate(2025, 2, 1);
    // Zero is a real value here, because an unset field holds -1.
    sch73.fld_Part1_Multitier[2].m_value = 0;
    sch73.fld_270.m_value = -1250.5;
    // Index 7 is the eighth and last row, near the end of the archive, so a slip in an earlier
    // field is likely to reach it.
    sch73.fld_310[7].m_value = 42.0;
    TaxData_Sch73 sch73Back;
    // A failed load ends the test here, before any values are compared.
    QVERIFY(loadForm(sch73Back, storeForm(sch73, version), version));
    QCOMPARE(sch73Back.fld_Part1_Name[2].m_value.m_str, sch73.fld_Part1_Name[2].m_value.m_str);
    QCOMPARE(sch73Back.fld_Part1_Start[2].m_date, QDate(2025, 2, 1));
    QCOMPARE(sch73Back.fld_Part1_Multitier[2].m_value, 0);
    // The fourth row was never set, so it must still read -1; a 0 here would mean that the third
    // row's value had landed one row too far.
    QCOMPARE(sch73Back.fld_Part1_Multitier[3].m_value, -1);
    // The negative amount must come back unchanged, as fld_270 is a line that may be negative.
    QCOMPARE(sch73Back.fld_270.m_value, -1250.5);
    QCOMPARE(sch73Back.fld_310[7].m_value, 42.0);

    TaxData_Sch34 sch34;
    // The flag's value is handled as an int, with 1 for a ticked box.
    sch34.fld_bClaimPart5.m_value = 1;
    sch34.fld_part5_h.m_value = 2250.0;
    TaxData_Sch34 sch34Back;
    QVERIFY(loadForm(sch34Back, storeForm(sch34, version), version));
    QCOMPARE(sch34Back.fld_bClaimPart5.m_value, 1);
    QCOMPARE(sch34Back.fld_part5_h.m_value, 2250.0);

    // The day count is no field: it is not archived.
    TaxData_Sch38 sch38;
    // Set to a non-zero value on purpose: fld_890 must arrive in the copy while this stays at 0,
    // which separates archived fields from plain members.
    sch38.daysInTaxYear = 200;
    sch38.fld_890.m_value = 17.25;
    TaxData_Sch38 sch38Back;
    QVERIFY(loadForm(sch38Back, storeForm(sch38, version), version));
    QCOMPARE(sch38Back.fld_890.m_value, 17.25);
    QCOMPARE(sch38Back.daysInTaxYear, 0);
}

// Generates a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFormFields)
#include "tst_formfields.moc"
