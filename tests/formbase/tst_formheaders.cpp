/*
 * Checks the base classes that put an identification block in front of a form's own fields. Small
 * forms are built in memory, filled through their public fields, and then stored, loaded, rolled
 * to the next year or asked for display texts. The order in which fields are registered is the
 * order in m_fields and in the stored text, so several tests compare whole lists or blocks rather
 * than single fields.
 */
#include "archivebuffer.h"

#include "core/memoryblock.h"
#include "forms/formheaders.h"

#include <QtTest>

namespace {

const unsigned int kCurrentVersion = 66041;

// A schedule with one field of its own after the identification block.
class Schedule : public CTaxDataBase01
{
public:
    // The base constructor runs first and registers its fields, so fld_Own lands behind them.
    Schedule()
        : CTaxDataBase01(ENUMTYPE_FORM(8))
        , fld_Own(false, 0.0, 100, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    {
        registerField(fld_Own, "fld_Own");
    }
    CFloatField fld_Own;
};

// Overrides the document name, to show that the display name is built from this virtual call and
// not from fld_name.
class NamedSlip : public CSlipTaxDataBase01
{
public:
    NamedSlip()
        : CSlipTaxDataBase01(SLIP_PLAINTEXT)
    {
    }
    void GetDocName(CString &name) override { name = CString("Board resolution"); }
};

// Stores the form and turns the block back into readable text by running abcTwo in place with the
// same key that Serialize got. The first 8 bytes stand before the text and have to be cut off
// beforehand.
QByteArray blockText(CTaxData_Form &form)
{
    StoreArchive out;
    form.Serialize(kCurrentVersion, FormArchiveKey(), out.ar);
    QByteArray block = out.bytes().mid(8);
    const QByteArray key = FormArchiveKey().m_str.toUtf8();
    abcTwo(reinterpret_cast<unsigned char *>(block.data()), block.size(),
           reinterpret_cast<const unsigned char *>(key.constData()), key.size());
    return block;
}

QStringList fieldNames(const CTaxData_Form &form)
{
    QStringList names;
    for (const CField *f : form.m_fields)
        names << QString::fromStdString(f->m_name);
    return names;
}

} // namespace

class TestFormHeaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void identificationBlockComesFirst();
    void fieldDefinitions();
    void kindsFromTheIdType();
    void provincialBlocks();
    void storeLoadCompareEqual();
    void rollOverMovesTaxYearAndClearsFilingMarks();
    void slipDisplayName_data();
    void slipDisplayName();
    void slipDocumentQuestions();
};

void TestFormHeaders::initTestCase()
{
    // This is a static setting shared by the string fields, so it is made once here, before the
    // first test stores anything.
    CStringField::setLargeSizeSerializeOption(65942, 512);
}

void TestFormHeaders::identificationBlockComesFirst()
{
    Schedule form;
    form.fld_CorpName2.m_value = CString("North Co");
    form.fld_BusiNumber.m_value = CString("123456789RC0001");
    form.fld_TaxYearStart.m_date = QDate(2025, 1, 1);
    form.fld_Own.m_value = 5.0;
    // Dates are written as year, month and day without separators. The end date was never set and
    // still appears, as eight zeros, and the amount gets two decimals.
    QCOMPARE(blockText(form), QByteArray("<m>"
                                         "<f n=\"fld_CorpName2\">North Co</f>"
                                         "<f n=\"fld_BusiNumber\">123456789RC0001</f>"
                                         "<f n=\"fld_TaxYearStart\">20250101</f>"
                                         "<f n=\"fld_TaxYearEnd\">00000000</f>"
                                         "<f n=\"fld_Own\">5.00</f>"
                                         "</m>"));
}

void TestFormHeaders::fieldDefinitions()
{
    CTaxDataBase01 form(ENUMTYPE_FORM(8));
    QCOMPARE(form.fld_CorpName2.m_maxLength, 256);
    QCOMPARE(form.fld_BusiNumber.m_maxLength, 20);
    // The binary form of the start date came in later than the end date's.
    QVERIFY(!form.fld_TaxYearStart.isArchivedIn(65923));
    // Together with the check above this pins the exact limit: version 65923 is without the field,
    // 65924 has it.
    QVERIFY(form.fld_TaxYearStart.isArchivedIn(65924));
    QVERIFY(form.fld_TaxYearEnd.isArchivedIn(65841));
    QVERIFY(!form.fld_CorpName2.isArchivedIn(65862));
    // The two numbers are neighbours, so this and the next line fix the last version in which the
    // name field is archived.
    QVERIFY(form.fld_CorpName2.isArchivedIn(0xFFFFFFF));
    QVERIFY(!form.fld_CorpName2.isArchivedIn(0x10000000));
    for (const CField *f : form.m_fields)
        QCOMPARE(f->m_fieldNumber, 0);
    QVERIFY(form.fld_TaxYearStart.m_bKeepNegative);
    QVERIFY(form.fld_TaxYearStart.m_date.isNull());
    QCOMPARE(form.m_fExchangeRate, 1.0f);
    QCOMPARE(form.m_header, qint32(0x01020304));
    QVERIFY(form.shouldSkipWriteNetfile());
}

void TestFormHeaders::kindsFromTheIdType()
{
    CTaxDataBase01 form(ENUMTYPE_FORM(8));
    CTaxDataBase01 gifi(GIFI_BALANCE);
    CTaxDataBase01 slip(SLIP_T4NR);
    // The kind follows from the enum type handed to the constructor, so the same class serves
    // forms, GIFI sheets and slips.
    QCOMPARE(form.m_kind, qint32(FORM_KIND_FORM));
    QCOMPARE(gifi.m_kind, qint32(FORM_KIND_GIFI));
    QCOMPARE(slip.m_kind, qint32(FORM_KIND_SLIP));
    QCOMPARE(form.m_type, qint16(8));
    QCOMPARE(gifi.m_type, qint16(GIFI_BALANCE));
    QCOMPARE(slip.m_type, qint16(SLIP_T4NR));
}

void TestFormHeaders::provincialBlocks()
{
    CABTaxDataBase01 ab(ENUMTYPE_FORM(140));
    CQCTaxDataBase01 qc(ENUMTYPE_FORM(160));
    CSlipTaxDataBase01 slip(SLIP_T4NR);
    // These four come first in each of the three derived blocks, followed by the block's own
    // fields in the order of registration.
    const QStringList base = {"fld_CorpName2", "fld_BusiNumber", "fld_TaxYearStart", "fld_TaxYearEnd"};
    QCOMPARE(fieldNames(ab),
             base + QStringList({"fld_ABCorpName", "fld_ABBusiNumber", "fld_ABTaxYearStart", "fld_ABTaxYearEnd"}));
    QCOMPARE(fieldNames(qc), base + QStringList({"fld_QCCorpName", "fld_QCNEQ", "fld_QCNumID", "fld_QCTaxYearStart",
                                                 "fld_QCTaxYearEnd"}));
    QCOMPARE(fieldNames(slip), base + QStringList({"fld_name", "fld_description", "fld_confirmation", "fld_filedate"}));
    QCOMPARE(ab.m_kind, qint32(FORM_KIND_FORM));
    QCOMPARE(qc.fld_QCCorpName.m_maxLength, 150);
    QCOMPARE(qc.fld_QCNEQ.m_maxLength, 10);
    QCOMPARE(slip.fld_filedate.m_maxLength, 80);
    QCOMPARE(slip.fld_confirmation.m_attr, FIELD_ATTR_CLEAR_TEXT);
    QCOMPARE(ab.fld_ABTaxYearEnd.m_attr, FIELD_ATTR_NEXT_YEAR);
}

void TestFormHeaders::storeLoadCompareEqual()
{
    CQCTaxDataBase01 qc(ENUMTYPE_FORM(160));
    qc.fld_CorpName2.m_value = CString(QStringLiteral("Soci\u00e9t\u00e9 Nord"));
    qc.fld_QCNEQ.m_value = CString("1234567890");
    qc.fld_QCTaxYearEnd.m_date = QDate(2025, 12, 31);
    StoreArchive out;
    qc.Serialize(kCurrentVersion, FormArchiveKey(), out.ar);

    // Built with the same class and id as the stored form, so that both sides have the same fields
    // in the same order.
    CQCTaxDataBase01 loaded(ENUMTYPE_FORM(160));
    LoadArchive in(out.bytes());
    loaded.Serialize(kCurrentVersion, FormArchiveKey(), in.ar);
    // Checked before the values, since a comparison after a failed read would only show a
    // follow-up error.
    QVERIFY(!in.ar.HasReadError());
    // Only operator!= is used here. The two direct comparisons below make sure that equality does
    // not merely mean that both sides lost the same values.
    QVERIFY(!(loaded != qc));
    QCOMPARE(loaded.fld_CorpName2.m_value.m_str, QStringLiteral("Soci\u00e9t\u00e9 Nord"));
    QCOMPARE(loaded.fld_QCTaxYearEnd.m_date, QDate(2025, 12, 31));
}

void TestFormHeaders::rollOverMovesTaxYearAndClearsFilingMarks()
{
    CSlipTaxDataBase01 slip(SLIP_T4NR);
    slip.fld_TaxYearStart.m_date = QDate(2025, 1, 1);
    slip.fld_TaxYearEnd.m_date = QDate(2025, 12, 31);
    slip.fld_name.m_value = CString("Statement");
    slip.updateConfirmationCode(CString("ABC123"), CString("2026-03-15 10:00"));
    QCOMPARE(slip.fld_confirmation.m_value.m_str, QStringLiteral("ABC123"));
    QCOMPARE(slip.fld_filedate.m_value.m_str, QStringLiteral("2026-03-15 10:00"));

    // Both tax year dates move on by one year, while the confirmation code and filing date are
    // emptied because they belong to the return already filed. The name is kept.
    slip.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
    QCOMPARE(slip.fld_TaxYearStart.m_date, QDate(2026, 1, 1));
    QCOMPARE(slip.fld_TaxYearEnd.m_date, QDate(2026, 12, 31));
    QVERIFY(slip.fld_confirmation.m_value.IsEmpty());
    QVERIFY(slip.fld_filedate.m_value.IsEmpty());
    QCOMPARE(slip.fld_name.m_value.m_str, QStringLiteral("Statement"));
}

void TestFormHeaders::slipDisplayName_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<QString>("docName");
    QTest::addColumn<QString>("display");
    QTest::newRow("no name") << int(SLIP_T4NR) << "" << "T4NR - Untitled";
    // A name of blanks only is treated like an empty one and shown as Untitled.
    QTest::newRow("blank name") << int(SLIP_T4NR) << "   " << "T4NR - Untitled";
    QTest::newRow("named") << int(SLIP_PLAINTEXT) << "Invoice" << "Plain Text Doc. - Invoice";
}

void TestFormHeaders::slipDisplayName()
{
    QFETCH(int, slip);
    QFETCH(QString, docName);
    // The braces are needed: with round brackets this line would declare a function that takes a
    // parameter named slip.
    CSlipTaxDataBase01 form{ENUMTYPE_SLIP(slip)};
    form.fld_name.m_value = CString(docName);
    CString name;
    form.GetDisplayName(name);
    QTEST(name.m_str, "display");
}

void TestFormHeaders::slipDocumentQuestions()
{
    NamedSlip named;
    named.fld_name.m_value = CString("ignored");
    CString text;
    named.GetDisplayName(text);
    QCOMPARE(text.m_str, QStringLiteral("Plain Text Doc. - Board resolution"));

    CSlipTaxDataBase01 slip(SLIP_PLAINTEXT);
    slip.GetDocID(text);
    QCOMPARE(text.m_str, QStringLiteral("Infoslips"));
    // Blanks only count as no description, so the placeholder text is returned instead.
    slip.fld_description.m_value = CString("   ");
    slip.GetDocDescription(text);
    QCOMPARE(text.m_str, QStringLiteral("no description yet"));
    slip.fld_description.m_value = CString("Minutes");
    slip.GetDocDescription(text);
    QCOMPARE(text.m_str, QStringLiteral("Minutes"));
    // The base version leaves its argument untouched, so a caller has to set the string before
    // asking.
    CString name("kept");
    slip.GetDocName(name);
    QCOMPARE(name.m_str, QStringLiteral("kept"));
    std::map<std::string, CString> values;
    // A slip class without content of its own answers with this negative code.
    QCOMPARE(slip.getSlipContentForAttachDoc(text, values), -1000);
}

QTEST_APPLESS_MAIN(TestFormHeaders)
#include "tst_formheaders.moc"
