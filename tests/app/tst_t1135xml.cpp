/*
 * Checks the XML statement that writeT1135Xml makes from a filled T1135 form, and the request
 * built around it. Two fill functions set up a corporation and a partnership. The written bytes
 * are compared with stored documents, then wrapped by MakeFileFormServiceRequest and parsed,
 * because the statement uses a prefix that only the envelope binds. Other tests cover a missing or
 * different form, failing output and typed text with markup or control characters. The last one
 * goes through the return's own writer, which has to give the same bytes as the direct call.
 */
#include "filing/fileformclient.h"
#include "filing/t1135xml.h"

#include "document/individualtaxdata.h"

#include "at1testforms.h"
#include "filingfilebytes.h"
#include "returnfixture.h"
#include "soapstandin.h"
#include "t1135/taxdata_t1135new.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Lets a row of the data table carry the function that fills its form, so that one test body
// serves both kinds of filer.
typedef std::function<void(TaxData_T1135New &)> Fill;

// Also the base form of valuesInTheRequest, where one field is replaced and its neighbours show in
// the expected text: "100" before the street, "123456789" in the business number, "Toronto ON"
// after the preparer's street. A change here needs the same change in those rows and in
// t1135_corporation.xml.
void fillCorporation(TaxData_T1135New &f)
{
    f.fld_iCurrency.m_value = 1;
    f.fld_Currency.m_value = " USD ";
    f.fld_Amended.m_value = 1;
    f.fld_ClaimType.m_value = 0;
    f.fld_CorpName.m_value = "Acme & Sons <Canada>";
    f.fld_BN1.m_value = "123456789";
    f.fld_BN2.m_value = "0001";
    // A partnership's entries stay out of a corporation's statement.
    f.fld_PtnrName.m_value = "Unused Partners";
    f.fld_PN1.m_value = "111111111";
    f.fld_addr_num.m_value = "100";
    f.fld_addr.m_value = "King St. W";
    f.fld_city.m_value = "Toronto";
    f.fld_iProv.m_value = 9;
    f.fld_postcode.m_value = "m5h 1a1";
    f.fld_country.m_value = "CAN";
    f.fld_fromdate.m_date = QDate(2025, 1, 1);
    f.fld_todate.m_date = QDate(2025, 12, 31);
    f.fld_chk_less250k.m_value = 1;
    f.fld_Cert_FirstName.m_value = "Jane";
    f.fld_Cert_LastName.m_value = "O'Neil";
    f.fld_Position.m_value = "President";
    f.fld_Phone.m_value = "416-555-0100";
    f.fld_date.m_date = QDate(2026, 3, 15);
    f.fld_PreparerName.m_value = "Tax & Co";
    f.fld_PreparerAddr1.m_value = "1 Bay St";
    f.fld_PreparerAddr2.m_value = "Toronto ON";
    f.fld_PreparerPostcode.m_value = "M5J 2T3";
    f.fld_PreparerPhone.m_value = "416-555-0199";
}

// No currency election, no amendment, no position, telephone or preparer.
void fillPartnership(TaxData_T1135New &f)
{
    f.fld_iCurrency.m_value = 0;
    // A code left over while the election is 0: the election decides whether a currency is sent,
    // not the presence of a code.
    f.fld_Currency.m_value = "USD";
    f.fld_ClaimType.m_value = 1;
    f.fld_CorpName.m_value = "Unused Ltd";
    f.fld_PtnrName.m_value = "Maple Partners";
    f.fld_PtnrType.m_value = 2;
    f.fld_PN1.m_value = "987654321";
    f.fld_PN2.m_value = "0002";
    f.fld_addr.m_value = "Rue Principale";
    f.fld_city.m_value = QString::fromUtf8("Montréal");
    f.fld_iProv.m_value = 11;
    f.fld_postcode.m_value = "h2x 1y4";
    f.fld_fromdate.m_date = QDate(2025, 4, 1);
    f.fld_todate.m_date = QDate(2026, 3, 31);
    f.fld_chk_less250k.m_value = 0;
    f.fld_Cert_FirstName.m_value = "Luc";
    f.fld_Cert_LastName.m_value = "Roy";
    // Blanks alone count as not entered, here and in the preparer's name below, which also keeps
    // the preparer's address out.
    f.fld_Position.m_value = "  ";
    f.fld_date.m_date = QDate(2026, 5, 1);
    f.fld_PreparerName.m_value = " ";
    f.fld_PreparerAddr1.m_value = "not sent without a preparer";
}

QByteArray fixture(const QString &name)
{
    return fileBytes(QStringLiteral(TEST_DATA_DIR "/") + name);
}

const std::map<std::string, CString> kEfilerVars{
    {"BN", "123456789RC0001"}, {"efilerid", "E7777"}, {"password", "secret"},
    {"taxyear", "2025"},       {"softwareID", "QV17"},
};

// Ends with a slash, so that a test appends the rest of an element's path directly.
const QString kStatement = QStringLiteral("Envelope/Body/T2EfileReturnRequest/TaxForm/ForeignIncomeVerificationStatement/");

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which a nested
// namespace does not allow.
Q_DECLARE_METATYPE(Fill)

class TestT1135Xml : public QObject
{
    Q_OBJECT
private slots:
    void document_data();
    void document();
    void withoutT1135_data();
    void withoutT1135();
    void failedWrite();
    void valuesInTheRequest_data();
    void valuesInTheRequest();
    void returnDocument();

private:
    QByteArray write(CTaxData_Form *form, int *rc);

    QTemporaryDir m_dir;
};

// Returns what reached the file and passes the writer's result out through rc. Callers start rc at
// a value other than the one they expect, so a result that was never set cannot pass.
QByteArray TestT1135Xml::write(CTaxData_Form *form, int *rc)
{
    // Text mode, as the T1135 flow opens it.
    return writtenFilingFile(m_dir.filePath(QStringLiteral("Acme_20262_20262_T1135.xml")), "w",
                             [&](FILE *file) { return writeT1135Xml(file, form); }, rc);
}

void TestT1135Xml::document_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("expected");
    // The explicit Fill(...) matters: the row's value must have exactly the column's type, and a
    // bare function name would not.
    QTest::newRow("corporation, category two, with preparer") << Fill(fillCorporation) << "t1135_corporation.xml";
    QTest::newRow("partnership, category one, no optional lines") << Fill(fillPartnership) << "t1135_partnership.xml";
}

void TestT1135Xml::document()
{
    QFETCH(Fill, fill);
    QFETCH(QString, expected);

    TaxData_T1135New form;
    fill(form);
    int rc = -1;
    const QByteArray bytes = write(&form, &rc);
    QCOMPARE(rc, 0);
    QCOMPARE(bytes, fixture(expected));

    // As the form-filing client sends it: the envelope binds the prefix, and
    // the whole request parses strictly.
    std::string request;
    QCOMPARE(MakeFileFormServiceRequest(false, false, request, kEfilerVars, bytes.toStdString()), 0);
    const ReceivedXml xml = ReceivedXml::parse(QByteArray::fromStdString(request));
    QVERIFY2(xml.wellFormed, qPrintable(xml.error));
    QVERIFY(xml.find(kStatement + "CertificationDetail/CertificationDate"));
}

void TestT1135Xml::withoutT1135_data()
{
    QTest::addColumn<bool>("otherForm");
    QTest::newRow("no form") << false;
    QTest::newRow("another form in the entry") << true;
}

void TestT1135Xml::withoutT1135()
{
    QFETCH(bool, otherForm);
    // Carries 173, the number under which returnDocument adds a T1135, yet is of another class, so
    // a matching number alone must not be enough.
    TestAT1Form other(173);
    int rc = 0;
    QCOMPARE(write(otherForm ? &other : nullptr, &rc), QByteArray());
    QCOMPARE(rc, int(T1135XML_NO_FORM));
}

void TestT1135Xml::failedWrite()
{
    // Opening this device succeeds but writing to it fails for lack of space. With buffered output
    // the error may show only on flushing, so the writer has to find it before it returns.
    FILE *full = std::fopen("/dev/full", "w");
    if (!full)
        QSKIP("no /dev/full");
    TaxData_T1135New form;
    fillCorporation(form);
    QCOMPARE(writeT1135Xml(full, &form), int(T1135XML_NOT_WRITTEN));
    std::fclose(full);
    QCOMPARE(writeT1135Xml(nullptr, &form), int(T1135XML_NO_FILE));
}

void TestT1135Xml::valuesInTheRequest_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("received");

    // Holds every character with a meaning in XML, and "]]>", which may not stand unescaped in
    // text nor inside a CDATA section.
    const QString markup = QStringLiteral("A&B <i>\"x\"</i> 'y' ]]>");
    QTest::newRow("name with markup") << "fld_CorpName" << markup
                                      << "TaxpayerIdentification/CorporationTaxpayer/CorporationName" << markup;
    // The number is joined from BN1, "RC" and BN2: "123456789" + "RC" + "<b>". Escaping therefore
    // has to cover the joined value.
    QTest::newRow("business number with markup") << "fld_BN2" << "<b>"
                                                 << "TaxpayerIdentification/CorporationTaxpayer/BusinessNumber"
                                                 << "123456789RC<b>";
    // Carriage return and line feed each become one blank, which gives the two blanks before
    // "King".
    QTest::newRow("street on two lines") << "fld_addr" << "Suite 4\r\nKing St" << "TaxpayerAddress/AddressStreetText"
                                         << "100 Suite 4  King St";
    // XML 1.0 forbids this character even as a character reference, so escaping would not help and
    // a blank takes its place. The escape ends at "o", which is no hex digit.
    QTest::newRow("city with a group separator") << "fld_city" << QString("Tor\x1Donto")
                                                 << "TaxpayerAddress/AddressMunicipalityName" << "Tor onto";
    QTest::newRow("country with markup") << "fld_country" << "<a>" << "TaxpayerAddress/CountryCode" << "<a>";
    QTest::newRow("currency with markup") << "fld_Currency" << "U&D" << "FunctionalCurrencyCode" << "U&D";
    QTest::newRow("given name with a tag") << "fld_Cert_FirstName" << "</t1135:GivenName><x>"
                                           << "CertificationDetail/CertifierName/TaxpayerName/GivenName"
                                           << "</t1135:GivenName><x>";
    QTest::newRow("preparer address with a line feed") << "fld_PreparerAddr1" << "1 Bay\nSt"
                                                       << "CertificationDetail/PreparerAddress/GlobalAddress"
                                                       << "1 Bay St Toronto ON";
}

// Whatever was typed arrives as text of its own element: escaped, with no
// control character to break a line.
void TestT1135Xml::valuesInTheRequest()
{
    QFETCH(QString, field);
    QFETCH(QString, entered);
    QFETCH(QString, path);
    QFETCH(QString, received);

    TaxData_T1135New form;
    fillCorporation(form);
    bool set = false;
    for (CField *f : form.m_fields)
        if (QString::fromLatin1(f->m_name.c_str()) == field) {
            // The cast is unchecked, so a row may name only text fields.
            static_cast<CStringField *>(f)->m_value = CString(entered);
            set = true;
        }
    // A misspelt field name would otherwise leave the form unchanged and test nothing.
    QVERIFY(set);

    int rc = -1;
    const QByteArray bytes = write(&form, &rc);
    QCOMPARE(rc, 0);
    // Line breaks may come only from the layout, so a typed line feed that got through would raise
    // the count above that of the unchanged form.
    QCOMPARE(bytes.count('\n'), fixture("t1135_corporation.xml").count('\n'));
    QVERIFY(!bytes.contains('\r') && !bytes.contains('\x1D'));

    std::string request;
    QCOMPARE(MakeFileFormServiceRequest(false, false, request, kEfilerVars, bytes.toStdString()), 0);
    const ReceivedXml xml = ReceivedXml::parse(QByteArray::fromStdString(request));
    QVERIFY2(xml.wellFormed, qPrintable(xml.error));
    QCOMPARE(xml.text(kStatement + path), received);
}

// The return's own writer finds its T1135 and nothing else.
void TestT1135Xml::returnDocument()
{
    IndividualTaxData doc;
    MemoryFile empty;
    QCOMPARE(doc.WriteT1135Xml(empty.file(), 173), int(T1135XML_NO_FORM));
    QCOMPARE(empty.text(), QByteArray());

    STRUCT_TAXFORM_ENTRY *entry = doc.AddForm(ENUMTYPE_FORM(173), false, 0);
    QVERIFY(entry);
    // Shows that AddForm made the T1135 class for this number, which the writer depends on.
    auto *t1135 = dynamic_cast<TaxData_T1135New *>(entry->data);
    QVERIFY(t1135);
    fillCorporation(*t1135);
    MemoryFile file;
    QCOMPARE(doc.WriteT1135Xml(file.file(), 173), 0);
    QCOMPARE(file.text(), fixture("t1135_corporation.xml"));

    MemoryFile other;
    // Form 193 is in the return, so the refusal comes from its being another form and not from a
    // missing entry.
    QVERIFY(doc.AddForm(ENUMTYPE_FORM(193), false, 0));
    QCOMPARE(doc.WriteT1135Xml(other.file(), 193), int(T1135XML_NO_FORM));
    QCOMPARE(other.text(), QByteArray());
}

QTEST_GUILESS_MAIN(TestT1135Xml)
#include "tst_t1135xml.moc"
