/*
 * Checks how a tax form keeps, compares and changes its fields: storing to and loading from an
 * archive record, assignment, setting by field number, the move to a new year, and the defaults of
 * the base class. The helpers build a record by hand and enciphered, so the bytes Serialize writes
 * can be compared with it, and altered or cut records can be fed back in. Serialize works in both
 * directions, by the archive it is given. QtTest runs the slots in declared order, each _data slot
 * feeding its test, after initTestCase has set a static option the stored text depends on.
 */
#include "archivebuffer.h"
#include "testform.h"

#include "core/memoryblock.h"
#include "forms/formregistry.h"
#include "forms/wsbasedata.h"

#include <QtTest>

namespace {

const unsigned int kCurrentVersion = 66041;
// The block starts with the next version, 66032, which the "first block version" row loads. At
// 66031 and below a record ends after its four header bytes.
const unsigned int kLastVersionWithoutBlock = 66031;

CString key()
{
    return FormArchiveKey();
}

// The content is taken by value because abcTwo works in place: the non-const data() call detaches
// the copy, so the caller's bytes stay plain. The size does not change, which lets record() write
// the plain size as the block length.
QByteArray enciphered(QByteArray content, const CString &k)
{
    const QByteArray kb = k.m_str.toUtf8();
    abcTwo(reinterpret_cast<unsigned char *>(content.data()), content.size(),
           reinterpret_cast<const unsigned char *>(kb.constData()), kb.size());
    return content;
}

// A form record as the archive holds it: header, block length, block.
QByteArray record(const QByteArray &content, qint32 header = 0x01020304, const CString &k = key())
{
    return le32(header) + le32(content.size()) + enciphered(content, k);
}

// The bytes are fetched after Serialize has returned, so they hold the whole record. The same
// key() is used by load() by default, so the two helpers form a round trip.
QByteArray stored(CTaxData_Form &form, unsigned int version = kCurrentVersion)
{
    StoreArchive out;
    form.Serialize(version, key(), out.ar);
    return out.bytes();
}

// Loads bytes into form; true when the whole record was read without error.
bool load(CTaxData_Form &form, const QByteArray &bytes, unsigned int version = kCurrentVersion,
          const CString &k = key())
{
    LoadArchive in(bytes);
    form.Serialize(version, k, in.ar);
    // Both checks are needed. Serialize can finish without a read error and still leave bytes
    // behind, as it does with a block at version 66031, and in a real archive the next record
    // would then start at the wrong place.
    return !in.ar.HasReadError() && in.position() == bytes.size();
}

QString valueOf(CField &field)
{
    CString text;
    field.toString(text);
    return text.m_str;
}

// A worksheet that keeps one value under a name of its own.
class NoteSheet : public CWSBaseData
{
public:
    // Appends to out, because the text collected so far from fields and other sheets is already in
    // it. The value goes in unescaped, so a test must give it no markup characters.
    int writeToString(CString &out) override
    {
        out.m_str += QStringLiteral("<f n=\"ws_note\">") + value + QStringLiteral("</f>");
        return 0;
    }
    int readFromStringMap(std::map<std::string, CString> values) override
    {
        // Noted before any lookup, since operator[] on a std::map adds an entry for a key it lacks
        // and would change the size. The count() test also keeps value as it was when the name is
        // absent.
        seen = int(values.size());
        if (values.count("ws_note"))
            value = values["ws_note"].m_str;
        return 0;
    }
    QString value;
    // -1 tells a sheet that was not called from one that was handed an empty map.
    int seen = -1;
};

// Same field count as TestForm, but other classes at the first positions.
class OtherLayoutForm : public CTaxData_Form
{
public:
    // Registration order decides which fields meet in an assignment. Here an amount and a text
    // come first, where TestForm has fld_Choice and fld_Count, so neither pair shares a class.
    OtherLayoutForm()
        : CTaxData_Form(FORM_KIND_FORM, 5)
        , a(0.0, 110)
        , b(140, "", 60, FIELD_FIRST_VERSION)
    {
        registerField(a, "fld_A");
        registerField(b, "fld_B");
    }
    CFloatField a;
    CStringField b;
};

} // namespace

class TestTaxDataForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void storeLoadCompareEqual();
    void recordBytes();
    void emptyFormRecordAndBareObjectStepsOver();
    void worksheetsShareTheBlock();
    void blockReading_data();
    void blockReading();
    void damagedRecordIsReadError_data();
    void damagedRecordIsReadError();

    void assignmentCopiesValuesOfSameClassPairs();
    void comparison();

    void setFloatField_data();
    void setFloatField();
    void setFieldDataByNumber_data();
    void setFieldDataByNumber();
    void rollOver_data();
    void rollOver();

    void displayName_data();
    void displayName();
    void shouldBeImported_data();
    void shouldBeImported();
    void shouldSkipWriteNetfile();
    void resetAndDefaults();
    void decompose_data();
    void decompose();
    void traceOnlyInDeveloperBuilds();
};

// The call is static, so making it once here serves the forms of all later tests.
void TestTaxDataForm::initTestCase()
{
    // As the program sets it at start-up; without it no text reaches the block.
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

// The first comparison shows that the forms differ before loading, so the later equality proves
// something. The values are then checked one by one as well, because operator!= lets small
// differences in amounts pass and does not look at m_header.
void TestTaxDataForm::storeLoadCompareEqual()
{
    TestForm original;
    original.fill();
    original.m_header = 0x0A0B0C0D;
    const QByteArray bytes = stored(original);

    TestForm loaded;
    QVERIFY(loaded != original);
    QVERIFY(load(loaded, bytes));
    QVERIFY(!(loaded != original));
    QCOMPARE(loaded.m_header, qint32(0x0A0B0C0D));
    QCOMPARE(loaded.fld_Name.m_value.m_str, QStringLiteral("Caf\u00e9 <Nord> & Fils"));
    QCOMPARE(loaded.fld_Amount.m_value, 1234.56);
    QCOMPARE(loaded.fld_Rate.m_value, 12.3456);
    QCOMPARE(loaded.fld_Stamp.m_dateTime, original.fld_Stamp.m_dateTime);
}

// Pins the stored text byte for byte, as a change here would make existing archives unreadable or
// different. Fields follow registration order, amounts have two decimals and the rate four, dates
// are year, month and day without separators. Markup characters in a text become numeric entities,
// while the accented letter stays as its two UTF-8 bytes. The stamp has a 24-hour time followed by
// PM.
void TestTaxDataForm::recordBytes()
{
    TestForm form;
    form.fill();
    const QByteArray content = QByteArrayLiteral("<m>"
                                                 "<f n=\"fld_Choice\">4</f>"
                                                 "<f n=\"fld_Count\">7</f>"
                                                 "<f n=\"fld_Flag\">1</f>"
                                                 "<f n=\"fld_Name\">Caf\xc3\xa9 &#60;Nord&#62; &#38; Fils</f>"
                                                 "<f n=\"fld_Note\">note</f>"
                                                 "<f n=\"fld_Amount\">1234.56</f>"
                                                 "<f n=\"fld_Balance\">99.50</f>"
                                                 "<f n=\"fld_Rate\">12.3456</f>"
                                                 "<f n=\"fld_Start\">20250401</f>"
                                                 "<f n=\"fld_Filed\">20260315</f>"
                                                 "<f n=\"fld_Stamp\">2026-02-03 14:05:06PM</f>"
                                                 "</m>");
    // record() uses its default header, so this also expects a filled form to carry 0x01020304.
    QCOMPARE(stored(form), record(content));
    // Before the block existed a record was the header alone.
    QCOMPARE(stored(form, kLastVersionWithoutBlock), le32(0x01020304));
}

void TestTaxDataForm::emptyFormRecordAndBareObjectStepsOver()
{
    CTaxData_Form bare;
    QCOMPARE(bare.m_kind, qint32(0));
    QCOMPARE(bare.m_type, qint16(0));
    // A form without fields still writes the enclosing element, so its block is 7 bytes long and
    // not empty.
    QCOMPARE(stored(bare), record("<m></m>"));

    TestForm form;
    form.fill();
    // The four bytes after the record stand for whatever follows in the archive. A bare form knows
    // none of the stored fields, yet must read header, length and block and stop exactly before
    // "next", at size minus 4.
    const QByteArray bytes = stored(form) + "next";
    LoadArchive in(bytes);
    CTaxData_Form skipper;
    skipper.Serialize(kCurrentVersion, key(), in.ar);
    QVERIFY(!in.ar.HasReadError());
    QCOMPARE(in.position(), qint64(bytes.size() - 4));
}

void TestTaxDataForm::worksheetsShareTheBlock()
{
    TestForm form;
    NoteSheet sheet;
    sheet.value = QStringLiteral("kept");
    // The list takes a plain pointer to an object on the stack, so the test relies on the form not
    // deleting its worksheets.
    form.m_worksheets.push_back(&sheet);
    form.fld_Count.m_value = 9;
    const QByteArray bytes = stored(form);
    // Header and block length take 8 bytes, so anything longer has block content.
    QVERIFY(bytes.size() > 8);

    TestForm loaded;
    NoteSheet other;
    loaded.m_worksheets.push_back(&other);
    QVERIFY(load(loaded, bytes));
    QCOMPARE(other.value, QStringLiteral("kept"));
    QCOMPARE(other.seen, 12); // the whole map: eleven fields and the sheet's own
    QCOMPARE(loaded.fld_Count.m_value, 9);
}

// A count of 3 means that fld_Count was not touched, as this is what a new TestForm holds;
// "Before" means the same for the name, which the test sets itself.
void TestTaxDataForm::blockReading_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<uint>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");

    QTest::newRow("current name") << QByteArray("<m><f n=\"fld_Name\">Now</f><f n=\"fld_Count\">5</f></m>")
                                  << kCurrentVersion << "Now" << 5;
    QTest::newRow("old name") << QByteArray("<m><f n=\"fld_CorpName\">Old</f><f n=\"cnt\">8</f></m>")
                              << kCurrentVersion << "Old" << 8;
    QTest::newRow("current name wins over old")
        << QByteArray("<m><f n=\"fld_CorpName\">Old</f><f n=\"fld_Name\">Now</f></m>") << kCurrentVersion << "Now"
        << 3;
    // The block has fld_Name2 first, but fld_CorpName was added first as an old name and wins. The
    // order of addFieldOldName calls therefore matters, the order in the block does not.
    QTest::newRow("old names in the order added")
        << QByteArray("<m><f n=\"fld_Name2\">Second</f><f n=\"fld_CorpName\">First</f></m>") << kCurrentVersion
        << "First" << 3;
    QTest::newRow("later duplicate wins")
        << QByteArray("<m><f n=\"fld_Name\">One</f><f n=\"fld_Name\">Two</f></m>") << kCurrentVersion << "Two" << 3;
    QTest::newRow("missing fields keep their values") << QByteArray("<m></m>") << kCurrentVersion << "Before" << 3;
    QTest::newRow("empty block") << QByteArray() << kCurrentVersion << "Before" << 3;
    // Content that does not parse is no read error: the record is consumed in full and the fields
    // keep their values.
    QTest::newRow("not XML") << QByteArray("<m><f n=\"fld_Name\">Half") << kCurrentVersion << "Before" << 3;
    QTest::newRow("first block version") << QByteArray("<m><f n=\"fld_Name\">Now</f></m>") << 66032u << "Now" << 3;
}

void TestTaxDataForm::blockReading()
{
    QFETCH(QByteArray, content);
    QFETCH(uint, version);
    QFETCH(QString, name);
    QFETCH(int, count);

    TestForm form;
    // Old names have to be known before loading, since they are looked up while the block is read.
    // A field may have several, tried in the order added when its current name is absent.
    form.addFieldOldName("fld_Name", "fld_CorpName");
    form.addFieldOldName("fld_Name", "fld_Name2");
    form.addFieldOldName("fld_Count", "cnt");
    form.fld_Name.m_value = CString("Before");
    QVERIFY(load(form, record(content, 77), version));
    QCOMPARE(form.m_header, qint32(77));
    QCOMPARE(form.fld_Name.m_value.m_str, name);
    QCOMPARE(form.fld_Count.m_value, count);
}

void TestTaxDataForm::damagedRecordIsReadError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<uint>("version");
    QTest::addColumn<bool>("readError");

    // The content is 30 bytes, so the record has 38. The cuts below leave 2 bytes of the header, 2
    // of the 4 length bytes, and 27 of the 30 block bytes.
    const QByteArray good = record("<m><f n=\"fld_Name\">Now</f></m>");
    QTest::newRow("header cut") << good.left(2) << kCurrentVersion << true;
    QTest::newRow("block length cut") << good.left(6) << kCurrentVersion << true;
    QTest::newRow("block cut") << good.left(good.size() - 3) << kCurrentVersion << true;
    // The length claims 2147483647 bytes where three follow. It must end as a read error, not be
    // taken at its word.
    QTest::newRow("length beyond the file") << le32(0x01020304) + le32(0x7FFFFFFF) + "<m>" << kCurrentVersion << true;
    QTest::newRow("no block before 66032: the rest is not read") << good << kLastVersionWithoutBlock << false;
    // The length is right, so the archive sees a complete block and reports nothing. The bytes
    // just do not decipher to a usable field, and the name stays.
    QTest::newRow("another key") << record("<m><f n=\"fld_Name\">Now</f></m>", 0x01020304, CString("otherkey"))
                                 << kCurrentVersion << false;
    // 100000 open elements of 16 bytes each, none closed. The block itself is complete, hence no
    // read error, but the parser has to give up without running out of stack.
    QTest::newRow("endless nesting") << record(QByteArray("<m>") + QByteArray("<f n=\"fld_Name\">").repeated(100000))
                                     << kCurrentVersion << false;
}

void TestTaxDataForm::damagedRecordIsReadError()
{
    QFETCH(QByteArray, bytes);
    QFETCH(uint, version);
    QFETCH(bool, readError);

    // The archive is used directly here because load() folds the read error and the leftover bytes
    // into one result. The row for version 66031 needs them apart: no error, though the block is
    // left unread.
    TestForm form;
    form.fld_Name.m_value = CString("Before");
    LoadArchive in(bytes);
    form.Serialize(version, key(), in.ar);
    QCOMPARE(in.ar.HasReadError(), readError);
    QCOMPARE(form.fld_Name.m_value.m_str, QStringLiteral("Before"));
}

void TestTaxDataForm::assignmentCopiesValuesOfSameClassPairs()
{
    // TestForm takes the type first and the kind second, the other way round from CTaxData_Form.
    TestForm from(8, FORM_KIND_GIFI);
    from.fill();
    from.m_header = 5;
    TestForm to;
    // Assigning through a base reference makes sure that CTaxData_Form's own operator= runs, and
    // not one of the derived class.
    CTaxData_Form &target = to;
    target = from;
    QVERIFY(!(to != from));
    QCOMPARE(to.m_header, qint32(5));
    QCOMPARE(to.m_type, qint16(8));
    // Header and type are copied, but the kind stays: the source is a GIFI form and the target is
    // still FORM_KIND_FORM.
    QCOMPARE(to.m_kind, qint32(FORM_KIND_FORM));
    QCOMPARE(to.fld_Stamp.m_dateTime, from.fld_Stamp.m_dateTime);

    // Pairs of different classes are passed over; the common prefix only.
    OtherLayoutForm other;
    other.a.m_value = 42.0;
    other.b.m_value = CString("kept");
    CTaxData_Form &otherBase = other;
    otherBase = from;
    QCOMPARE(other.a.m_value, 42.0);
    QCOMPARE(other.b.m_value.m_str, QStringLiteral("kept"));
    // Type and header belong to the form and not to a field pair, so the type is copied even when
    // no field matches.
    QCOMPARE(other.m_type, qint16(8));
}

void TestTaxDataForm::comparison()
{
    TestForm a;
    TestForm b;
    a.fill();
    b.fill();
    QVERIFY(!(a != b));
    b.m_header = 1;
    b.m_type = 9;
    QVERIFY(!(a != b)); // identity is not compared

    // The difference from 1234.56 is 0.005, below the tolerance. Stamps have no such margin: one
    // second makes the forms differ.
    b.fld_Amount.m_value = 1234.565; // within 0.009
    QVERIFY(!(a != b));
    b.fld_Stamp.m_dateTime = b.fld_Stamp.m_dateTime.addSecs(1);
    QVERIFY(a != b);
    // Filling again puts the amount and the stamp back, so the name is the one field left to
    // differ.
    b.fill();
    b.fld_Name.m_value = CString("other");
    QVERIFY(a != b);
}

// Number 160 is fld_Amount, 170 is fld_Balance and 140 is the text fld_Name. The result is the
// field number when a value was set and 0 when nothing was, so 0 can not serve as a field number.
void TestTaxDataForm::setFloatField_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("balance");

    QTest::newRow("kept unrounded") << 160 << 12.345 << 160 << 12.345 << 0.0;
    QTest::newRow("negative allowed") << 160 << -5.0 << 160 << -5.0 << 0.0;
    QTest::newRow("non-negative turns the sign") << 170 << -5.0 << 170 << 0.0 << 5.0;
    // The sign is turned for -5.0 but not for -0.005, so a value this close to zero is stored as
    // it is, even in a non-negative field.
    QTest::newRow("non-negative keeps a tiny negative") << 170 << -0.005 << 170 << 0.0 << -0.005;
    QTest::newRow("number 0 sets nothing") << 0 << 7.0 << 0 << 0.0 << 0.0;
    QTest::newRow("no amount with the number") << 140 << 7.0 << 0 << 0.0 << 0.0;
    QTest::newRow("no field with the number") << 999 << 7.0 << 0 << 0.0 << 0.0;
}

void TestTaxDataForm::setFloatField()
{
    QFETCH(int, number);
    QFETCH(double, value);
    QFETCH(int, result);
    TestForm form;
    QCOMPARE(form.setFloatField(number, value), result);
    QTEST(form.fld_Amount.m_value, "amount");
    QTEST(form.fld_Balance.m_value, "balance");
    // For number 140 this shows that the text field was not written to either.
    QCOMPARE(form.fld_Name.m_value.m_str, QString());
}

void TestTaxDataForm::setFieldDataByNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // The code is one higher than the stored index: "3" gives 2, and "0" gives -1, which is the
    // empty list.
    QTest::newRow("code into an empty list") << 110 << "3" << 110 << "fld_Choice" << "2";
    QTest::newRow("code 0 leaves the list empty") << 110 << "0" << 110 << "fld_Choice" << "-1";
    // fld_Count already holds 3, so the code "5" is dropped, yet the result is still the field
    // number. A nonzero result thus means that the field was found, not that it changed.
    QTest::newRow("chosen list keeps its choice") << 120 << "5" << 120 << "fld_Count" << "3";
    QTest::newRow("flag set") << 130 << "1" << 130 << "fld_Flag" << "1";
    QTest::newRow("flag from 2") << 130 << "2" << 130 << "fld_Flag" << "1";
    QTest::newRow("flag clear") << 130 << "0" << 130 << "fld_Flag" << "0";
    QTest::newRow("text as it stands") << 140 << "ACME Ltd." << 140 << "fld_Name" << "ACME Ltd.";
    // The expected text comes from toString, which rounds to two decimals: 1234.567 reads as
    // 1234.57. It says nothing about rounding of the stored value.
    QTest::newRow("amount with cents") << 160 << "1234.567" << 160 << "fld_Amount" << "1234.57";
    QTest::newRow("amount with trailing text") << 160 << "12.5abc" << 160 << "fld_Amount" << "12.50";
    QTest::newRow("amount not a number") << 160 << "abc" << 160 << "fld_Amount" << "0.00";
    // 1e999 does not fit a double. Like text without a number, it gives zero and not infinity, and
    // the field number is still returned.
    QTest::newRow("amount out of range") << 160 << "1e999" << 160 << "fld_Amount" << "0.00";
    QTest::newRow("amount never negative") << 170 << "-20" << 170 << "fld_Balance" << "20.00";
    QTest::newRow("date") << 190 << "20260315" << 190 << "fld_Start" << "20260315";
    // A missing month and day both become 01.
    QTest::newRow("date of a year only") << 190 << "2026" << 190 << "fld_Start" << "20260101";
    // With no field to set, fld_Count is looked at as a witness that a plain field has kept its 3.
    QTest::newRow("no field") << 999 << "1" << 0 << "fld_Count" << "3";
    QTest::newRow("number 0") << 0 << "1" << 0 << "fld_Count" << "3";
}

void TestTaxDataForm::setFieldDataByNumber()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, result);
    TestForm form;
    QCOMPARE(form.setFieldDataByFldNumAndString(number, CString(text)), result);
    CField *target = nullptr;
    // Fields are looked up by registered name, so a row with a misspelt name stops at the QVERIFY
    // below.
    for (CField *f : form.m_fields)
        if (QString::fromStdString(f->m_name) == field)
            target = f;
    QVERIFY(target);
    QTEST(valueOf(*target), "expected");
}

void TestTaxDataForm::rollOver_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("balance");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("filed");

    // From the values of fill(): count goes 7 to 8, note is cleared, amount falls to zero, balance
    // is carried, start moves one year on from 2025-04-01, and filed becomes a null date.
    QTest::newRow("by attribute") << false << 8 << "" << 0.0 << 99.5 << QDate(2026, 4, 1) << QDate();
    // Keeping last year's values holds for numbers and dates, but the note is still cleared.
    QTest::newRow("copy all of last year") << true << 7 << "" << 1234.56 << 99.5 << QDate(2025, 4, 1)
                                           << QDate(2026, 3, 15);
}

void TestTaxDataForm::rollOver()
{
    QFETCH(bool, keep);
    TestForm form;
    form.fill();
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    param.keepCurrentValues = keep;
    form.ChangeToNewYearData(param);
    QTEST(form.fld_Count.m_value, "count");
    QTEST(form.fld_Note.m_value.m_str, "note");
    QTEST(form.fld_Amount.m_value, "amount");
    QTEST(form.fld_Balance.m_value, "balance");
    QTEST(form.fld_Start.m_date, "start");
    QTEST(form.fld_Filed.m_date, "filed");
    // Unchanged whatever the attributes say.
    QCOMPARE(form.fld_Choice.m_value, 4);
    QCOMPARE(form.fld_Flag.m_value, 1);
    QCOMPARE(form.fld_Name.m_value.m_str, QStringLiteral("Caf\u00e9 <Nord> & Fils"));
    QCOMPARE(form.fld_Stamp.m_dateTime, QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6)));

    // A rule with a flag bit added matches no rule.
    TestForm flagged;
    flagged.fill();
    // The rule is matched against the whole attribute and not bit by bit. Without a matching rule,
    // text and count stay as they are, while an amount falls to zero unless current values are
    // kept; so the extra bit costs the balance its carry forward.
    flagged.fld_Note.m_attr = FIELD_ATTR_CLEAR_TEXT | FIELD_ATTR_TEXT_AS_IS;
    flagged.fld_Count.m_attr = FIELD_ATTR_INCREMENT | FIELD_ATTR_TEXT_AS_IS;
    flagged.fld_Balance.m_attr = FIELD_ATTR_CARRY_FORWARD | FIELD_ATTR_TEXT_AS_IS;
    flagged.ChangeToNewYearData(param);
    QCOMPARE(flagged.fld_Note.m_value.m_str, QStringLiteral("note"));
    QCOMPARE(flagged.fld_Count.m_value, 7);
    QCOMPARE(flagged.fld_Balance.m_value, keep ? 99.5 : 0.0);
}

void TestTaxDataForm::displayName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("form") << int(FORM_KIND_FORM) << 1 << "T2 General";
    QTest::newRow("GIFI schedule") << int(FORM_KIND_GIFI) << 2 << "Sch. 100 - Balance Sheet Information";
    // The same type 2 as the GIFI row, but a slip gets an empty name: the kind decides where a
    // name comes from.
    QTest::newRow("slip") << int(FORM_KIND_SLIP) << 2 << "";
    QTest::newRow("unknown form id") << int(FORM_KIND_FORM) << 5000 << "N/A";
}

void TestTaxDataForm::displayName()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    CTaxData_Form form(kind, type);
    // Starts with a text so that a slip's empty name proves that GetDisplayName clears what was
    // there.
    CString name("previous");
    form.GetDisplayName(name);
    QTEST(name.m_str, "name");
}

// Either reason is enough: the import flag, or being mandatory for the purpose asked for. Type 2
// has no flag, so it passes with purpose 1 and fails with purpose 4.
void TestTaxDataForm::shouldBeImported_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<bool>("imported");

    QTest::newRow("import flag") << 5 << 3 << true;           // Schedule 4
    QTest::newRow("mandatory, no flag") << 2 << 1 << true;    // Schedule 1
    QTest::newRow("mandatory for another purpose") << 2 << 4 << false;
    QTest::newRow("neither") << 3 << 3 << false;              // Schedule 2
}

void TestTaxDataForm::shouldBeImported()
{
    QFETCH(int, type);
    QFETCH(int, purpose);
    CTaxData_Form form(FORM_KIND_FORM, type);
    QTEST(form.ShouldBeImported((unsigned char)purpose, PROVINCE_ON), "imported");
}

void TestTaxDataForm::shouldSkipWriteNetfile()
{
    TestForm plain;
    plain.fill();
    // A plain form is skipped although it is filled. TestFilingForm depends on its amounts: 0.004
    // and -0.008 count as zero, so it is skipped until one holds a real value.
    QVERIFY(plain.shouldSkipWriteNetfile());

    TestFilingForm filing;
    filing.fld_Amount.m_value = 0.004;
    filing.fld_Balance.m_value = -0.008;
    QVERIFY(filing.shouldSkipWriteNetfile());
    filing.fld_Balance.m_value = 5.0;
    QVERIFY(!filing.shouldSkipWriteNetfile());
}

void TestTaxDataForm::resetAndDefaults()
{
    TestForm form;
    form.fill();
    QCOMPARE(form.resetForCalculation(), 0);
    QCOMPARE(form.fld_Amount.m_value, 0.0);
    QCOMPARE(form.fld_Balance.m_value, 0.0);
    QCOMPARE(form.fld_Rate.m_value, 0.0);
    // The reset clears amounts and the rate; the count is an input and keeps its 7.
    QCOMPARE(form.fld_Count.m_value, 7);

    double value = 3.0;
    // Though setFloatField knows number 160, getFloatField returns 0 and leaves the caller's value
    // alone. The calls below are likewise defaults that return 0 and add no pages or messages.
    QCOMPARE(form.getFloatField(160, value), 0);
    QCOMPARE(value, 3.0);
    QList<BaseTaxPage *> pages;
    QCOMPARE(form.getUIPages(pages, nullptr), 0);
    QVERIFY(pages.isEmpty());
    std::list<CString> messages;
    QCOMPARE(form.Validate(1, messages), 0);
    form.Warning(messages);
    QVERIFY(messages.empty());
    CString message;
    QCOMPARE(form.IsEligibleForPurpose(1, message), 0);
    QCOMPARE(form.Calculate02(), 0);
    QCOMPARE(form.afterSetFieldDataByFldNumAndString(0), 0);
}

void TestTaxDataForm::decompose_data()
{
    QTest::addColumn<int>("unique");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("row");
    // The row is the part above 100000: 300150 is 3 * 100000 + 150, and 1200007 is 12 * 100000 +
    // 7. A number below 100000 belongs to no row and gives row 0.
    QTest::newRow("row 3") << 300150 << 150 << 3;
    QTest::newRow("no row") << 150 << 150 << 0;
    QTest::newRow("row 12") << 1200007 << 7 << 12;
}

void TestTaxDataForm::decompose()
{
    QFETCH(int, unique);
    // Both start at -1, which no row expects, so an output left unset is noticed.
    int number = -1;
    int row = -1;
    CTaxData_Form::decomposeSimpleStringFieldUniqueFldNum(unique, number, row);
    QTEST(number, "number");
    QTEST(row, "row");
}

void TestTaxDataForm::traceOnlyInDeveloperBuilds()
{
    QTemporaryDir dir;
    // The trace goes below the temporary directory, so TMPDIR is pointed at a directory of the
    // test's own, which is removed with dir. The variable belongs to the whole process and is put
    // back before the files are looked at.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    // Type 2 is the one whose trace files are named S1. Tracing is switched on in both forms in
    // either build, so the build alone decides whether files appear.
    TestForm form(2);
    form.m_bTrace = true;
    form.fld_Count.m_value = 9;
    const QByteArray bytes = stored(form);
    TestForm loaded(2);
    loaded.m_bTrace = true;
    QVERIFY(load(loaded, bytes));
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
    QCOMPARE(loaded.fld_Count.m_value, 9);

    QFile stores(dir.filePath("quorvin-trace/tra_s_TaxData_S1.txt"));
    QFile loads(dir.filePath("quorvin-trace/tra_r_TaxData_S1.txt"));
#ifdef QUORVIN_DEVELOPER_BUILD
    QVERIFY(stores.open(QIODevice::ReadOnly));
    const QByteArray written = stores.readAll();
    // fld_Choice is the first registered field and still empty, hence the -1 on the first line.
    // Stores and loads go to separate files, the latter with the plain value and not the element.
    QVERIFY(written.startsWith("\n\n------------- Form Begin ---------\n\n"
                               "write: fld_Choice=><f n=\"fld_Choice\">-1</f>\n"));
    QVERIFY(written.endsWith("\n\n------------- Form End ---------\n\n"));
    QVERIFY(loads.open(QIODevice::ReadOnly));
    QVERIFY(loads.readAll().contains("read: fld_Count=>9\n"));
#else
    QVERIFY(!stores.exists());
    QVERIFY(!loads.exists());
#endif
}

// The test needs no application object. The class with Q_OBJECT is defined in this .cpp, so its
// moc code has to be included after it.
QTEST_APPLESS_MAIN(TestTaxDataForm)
#include "tst_taxdataform.moc"
