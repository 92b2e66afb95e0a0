/*
 * Pins the fixed tables that forms use for provinces, states, countries, business types, relation
 * codes and document types. Known rows are compared by value, and whole tables are walked to prove
 * that ids follow positions and that codes do not repeat. The row accessors answer an index out of
 * range with an empty entry, whereas getProvValueToName returns null, and the tests keep these two
 * conventions apart. Inserting or moving a row in a table therefore shows up here even if its text
 * is right.
 */
#include "forms/codetables.h"

#include <QtTest>

#include <climits>
#include <set>
#include <string>

// Lets the table pointer travel through a QVariant, which is how QtTest stores columns. It has to
// stand at global scope and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(const STRUCT_GENERAL_RELATION_CODE_INFO *)

class TestCodeTables : public QObject
{
    Q_OBJECT
private slots:
    void provinces_data();
    void provinces();
    void provValueToName_data();
    void provValueToName();
    void statesAndCountries();
    void countryLookup_data();
    void countryLookup();
    void businessTypes_data();
    void businessTypes();
    void relationCodeTables_data();
    void relationCodeTables();
    void relationCodeOutOfRange_data();
    void relationCodeOutOfRange();
    void documentTypes();
};

void TestCodeTables::provinces_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plugin");
    // A null QString in the plugin column means that the row's pointer must be null, not merely
    // that its text is empty.
    QTest::newRow("none") << 0 << "Choose A Province" << "N/A" << QString();
    QTest::newRow("AB") << 1 << "Alberta" << "AB" << "Regionpack09";
    QTest::newRow("NL") << 5 << "Newfoundland And Labrador" << "NL" << "Regionpack01";
    QTest::newRow("ON") << 9 << "Ontario" << "ON" << "Regionpack06";
    QTest::newRow("QC") << 11 << "Quebec" << "QC" << "Regionpack05";
    QTest::newRow("YT") << 13 << "Yukon Territory" << "YT" << "Regionpack11";
    QTest::newRow("NS offshore") << 14 << "Nova Scotia Offshore" << "NO" << QString();
    QTest::newRow("outside") << 17 << "Outside Canada" << "OC" << QString();
    // Out of range: the empty entry, nothing to show or file.
    QTest::newRow("18") << 18 << "" << "" << QString();
    QTest::newRow("-1") << -1 << "" << "" << QString();
    // The largest int catches a bound test written as index + 1, which would overflow.
    QTest::newRow("INT_MAX") << INT_MAX << "" << "" << QString();
}

void TestCodeTables::provinces()
{
    QFETCH(int, index);
    const STRUCT_PROV_INFO &row = getProvInfo(index);
    QTEST(QString::fromLatin1(row.name), "name");
    QTEST(QString::fromLatin1(row.code), "code");
    QFETCH(QString, plugin);
    // Whether the pointer is null is compared on its own, because QString treats null and empty as
    // equal and a plain text comparison would accept either.
    QCOMPARE(row.plugin == nullptr, plugin.isNull());
    if (row.plugin)
        QCOMPARE(QString::fromLatin1(row.plugin), plugin);
}

// Type 1 selects provinces and type 2 states; other types give no text. The usable indexes are
// narrower than the tables: 1 to 16 for provinces and 1 to 59 for states.
void TestCodeTables::provValueToName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("code");
    QTest::addColumn<QString>("text"); // null: no text
    QTest::newRow("AB code") << 1 << 1 << true << "AB";
    QTest::newRow("AB name") << 1 << 1 << false << "Alberta";
    QTest::newRow("MJ is last") << 1 << 16 << true << "MJ";
    // Row 17 exists in the province table, and getProvInfo returns it, but this lookup offers no
    // text for it. The same holds for the placeholder row 0.
    QTest::newRow("outside Canada") << 1 << 17 << true << QString();
    QTest::newRow("province 0") << 1 << 0 << true << QString();
    QTest::newRow("province -1") << 1 << -1 << false << QString();
    QTest::newRow("WY") << 2 << 59 << true << "WY";
    QTest::newRow("Neveda") << 2 << 39 << false << "Neveda";
    QTest::newRow("state 0") << 2 << 0 << false << QString();
    QTest::newRow("state 60") << 2 << 60 << true << QString();
    QTest::newRow("type 3") << 3 << 1 << true << QString();
    QTest::newRow("type 0") << 0 << 1 << true << QString();
}

void TestCodeTables::provValueToName()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(bool, code);
    QFETCH(QString, text);

    const char *got = getProvValueToName(type, index, code);
    // Nullness is checked first, so an empty string returned in place of null fails here instead
    // of passing as equal text.
    QCOMPARE(got == nullptr, text.isNull());
    if (got)
        QCOMPARE(QString::fromLatin1(got), text);

    // The setters replace what the caller held, or empty it.
    CString out("stale");
    setProvValueToName(type, index, code, out);
    QCOMPARE(out.qstr(), text.isNull() ? QString("") : text);
    // The std::string overload must give the same result as the CString one, including clearing
    // the old value when there is no text.
    std::string std("stale");
    setProvValueToName(type, index, code, std);
    QCOMPARE(QString::fromStdString(std), text.isNull() ? QString("") : text);
}

void TestCodeTables::statesAndCountries()
{
    std::set<std::string> states;
    for (int i = 0; i < 60; ++i) {
        const STRUCT_PROV_INFO &row = getUSStateInfo(i);
        QCOMPARE(row.id, i);
        // Row 0 is the placeholder, with a three-character code; the 59 real entries have two
        // letters.
        QCOMPARE(int(strlen(row.code)), i == 0 ? 3 : 2);
        QVERIFY(row.plugin == nullptr);
        // insert() reports false in .second if the code is already in the set, so a repeated state
        // code fails at its second row.
        QVERIFY(states.insert(row.code).second);
    }
    QCOMPARE(QByteArray(getUSStateInfo(12).name), QByteArray("Federated Micronesia"));
    // One past the last state. A null QByteArray equals an empty one, so this accepts either form
    // of empty code.
    QCOMPARE(QByteArray(getUSStateInfo(60).code), QByteArray());

    QCOMPARE(Global_Countries_Num, 105);
    std::set<std::string> iso2, iso3;
    // Rows 0 and 104 are left out because they break the pattern: the first has blanks for codes,
    // and the last carries id 999 instead of its position.
    for (int i = 1; i < 104; ++i) {
        const STRUCT_COUNTRY_INFO &row = getCountryInfo(i);
        QCOMPARE(row.id, i);
        QVERIFY2(QByteArray(row.iso2).size() == 2 && QByteArray(row.iso2).toUpper() == row.iso2, row.name);
        QVERIFY2(QByteArray(row.iso3).size() == 3 && QByteArray(row.iso3).toUpper() == row.iso3, row.name);
        // Both code columns must be free of repeats, since a code that stood twice could not be
        // turned back into one country. The row's name is printed on failure.
        QVERIFY2(iso2.insert(row.iso2).second && iso3.insert(row.iso3).second, row.name);
    }
    // One more row follows the 105 counted ones, and its null name lets a loop stop there without
    // knowing the count.
    QVERIFY(Global_Countries_Info[105].name == nullptr);
}

void TestCodeTables::countryLookup_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("iso2");
    QTest::addColumn<QString>("iso3");
    // The placeholder's codes are blanks of full width, two and three spaces, not empty strings.
    // Code that tests for an empty code will not recognise this row.
    QTest::newRow("select") << 0 << 0 << "Select" << "  " << "   ";
    QTest::newRow("Canada") << 1 << 1 << "Canada" << "CA" << "CAN";
    QTest::newRow("USA") << 2 << 2 << "United States of America" << "US" << "USA";
    QTest::newRow("UK") << 16 << 16 << "United Kingdom" << "GB" << "GBR";
    QTest::newRow("Solvenia") << 72 << 72 << "Solvenia" << "SI" << "SVN";
    QTest::newRow("Azerbaijan") << 103 << 103 << "Azerbaijan" << "AZ" << "AZE";
    // The only counted row whose id differs from its index. Position 104 must be used for the
    // lookup and 999 for the id; 999 given as an index finds nothing, as a later row shows.
    QTest::newRow("other") << 104 << 999 << "Other Country" << "OT" << "OTH";
    QTest::newRow("end row") << 105 << 0 << "" << "" << "";
    QTest::newRow("id 999 is not an index") << 999 << 0 << "" << "" << "";
    QTest::newRow("-1") << -1 << 0 << "" << "" << "";
}

void TestCodeTables::countryLookup()
{
    QFETCH(int, index);
    const STRUCT_COUNTRY_INFO &row = getCountryInfo(index);
    QTEST(row.id, "id");
    QTEST(QString::fromLatin1(row.name), "name");
    QTEST(QString::fromLatin1(row.iso2), "iso2");
    QTEST(QString::fromLatin1(row.iso3), "iso3");
}

void TestCodeTables::businessTypes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption4");
    // Id 0 has no code but does have a title, which tells it apart from an unknown id, where both
    // are empty.
    QTest::newRow("none") << 0 << "" << "Select business type" << "";
    QTest::newRow("402") << 1 << "402" << "402 - Corporations not specified below" << "(D x taxable income**)/H";
    QTest::newRow("banks") << 3 << "404" << "404 - Banks" << "2(D x taxable income**)/H";
    // Id 14 carries code 404.1, so neither the id nor the position can be worked out from the
    // code.
    QTest::newRow("credit unions") << 14 << "404.1" << "404.1 - Federal credit unions" << "N/A";
    QTest::newRow("ships") << 10 << "410" << "410 - Ship operators" << "";
    QTest::newRow("non-resident") << 13 << "413" << "413 - Non-resident corporations" << "N/A";
    QTest::newRow("unknown") << 99 << "" << "" << "";
    QTest::newRow("negative") << -1 << "" << "" << "";
}

void TestCodeTables::businessTypes()
{
    QFETCH(int, id);
    QTEST(QString::fromLatin1(getBusiTypeStr(id)), "code");
    const STRUCT_BUSITYPE_INFO &row = getBusiTypeInfo(id);
    QTEST(QString::fromLatin1(row.title), "title");
    QTEST(QString::fromLatin1(row.captions[3]), "caption4");
    // Holds for the empty entry returned for unknown ids too, so a caller may show the captions
    // without testing for null.
    for (const char *caption : row.captions)
        QVERIFY(caption != nullptr);
    // Looked up by id, not position: id 14 stands fifth.
    QCOMPARE(Global_BusiType_Info[4].id, 14);
}

void TestCodeTables::relationCodeTables_data()
{
    QTest::addColumn<const STRUCT_GENERAL_RELATION_CODE_INFO *>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("hasExtra");
// A macro and not a function, because std::size needs the array itself and its length is lost once
// it becomes a pointer. It also turns the table's name into the row name.
#define ROW(t, f, l, x) QTest::newRow(#t) << &t[0] << int(std::size(t)) << f << l << x
    ROW(Global_Currency_Info, "Canadian Dollar", "Japanese Yen", true);
    ROW(Global_S8_ASSET43_CODE_Info, "Select", "24 Thermal energy source - acquired after March 21, 2017", false);
    ROW(Global_S9_RELATIONCODE_Info, "Select", "Related, but not associated", false);
    ROW(Global_S11_RELATIONCODE_Info, "Select", "Employee", false);
    ROW(Global_S15_TypeOfPlan_Info, "Select", "PRPP", false);
    ROW(Global_S15_T4PSFiledBy_Info, "Select", "Employer", false);
    ROW(Global_S23_ASSCCODE_Info, "Select",
        "Associated CCPC to which code 1 does not apply because of a subsection 256(2) election made by a 'third corporation'",
        false);
    ROW(Global_S29_PAYMENT_CODE_Info, "Choose a code", "Other services", false);
    // This table has no "Select" row: index 0 is already a real code, so it cannot stand for
    // nothing chosen.
    ROW(Global_S97_NONRESI_CODE_Info, "01", "12", false);
    ROW(Global_MB_S389_Book_Class_Info, "Select", "Children", false);
    ROW(Global_MB_S389_Book_Format_Info, "Select", "Electronic", false);
    ROW(Global_T106_TPM_CODE_Info, "Select", "Other", false);
    ROW(Global_T661_BILLING_CODE_Info, "Select", "Other arrangements", false);
    ROW(Global_AB_SCH7_SRC_ADJUSTMENT_Info, "Select", "Operator", false);
    ROW(Global_AB_3RDPartyTypes_Info, "Select a type", "Individual", false);
#undef ROW
}

void TestCodeTables::relationCodeTables()
{
    QFETCH(const STRUCT_GENERAL_RELATION_CODE_INFO *, table);
    QFETCH(int, count);
    QFETCH(bool, hasExtra);
    QTEST(QString::fromLatin1(getRelationCodeInfo(table, count, 0).text), "first");
    QTEST(QString::fromLatin1(getRelationCodeInfo(table, count, count - 1).text), "last");
    for (int i = 0; i < count; ++i) {
        // The stored code must equal the position, because the lookup goes by position while
        // callers may keep the code.
        QCOMPARE(table[i].code, i);
        QVERIFY(table[i].text && table[i].extra);
        // The extra text holds a three-letter code in the currency table and is empty, but never
        // null, in the others.
        QCOMPARE(QByteArray(table[i].extra).size(), hasExtra ? 3 : 0);
    }
}

void TestCodeTables::relationCodeOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("s97");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("currencyCode");
    // The texts skip 05, so index 4 gives 06 and index 6 gives 08. The text must be looked up and
    // cannot be computed from the index.
    QTest::newRow("no 05") << 4 << "06" << "Euro" << "EUR";
    QTest::newRow("last") << 5 << "07" << "Japanese Yen" << "JPY";
    // The currency table has six rows, 0 to 5, so this is its last valid index; 6 gives an empty
    // entry there while S97 still has a row.
    QTest::newRow("past currency") << 6 << "08" << "" << "";
    QTest::newRow("past S97") << 11 << "" << "" << "";
    QTest::newRow("negative") << -1 << "" << "" << "";
}

void TestCodeTables::relationCodeOutOfRange()
{
    QFETCH(int, index);
    QTEST(QString::fromLatin1(getRelationCodeInfo(Global_S97_NONRESI_CODE_Info, index).text), "s97");
    QTEST(QString::fromLatin1(getCurrencyInfo(index).text), "currency");
    QTEST(QString::fromLatin1(getCurrencyInfo(index).extra), "currencyCode");
    // The upper bound is exclusive: with a count of 6, index 5 is in range and 6 is not.
    QCOMPARE(isCodeIndexInRange(index, 6), index >= 0 && index < 6);
}

void TestCodeTables::documentTypes()
{
    QCOMPARE(Global_DocTypes_Num, 37);
    for (int i = 0; i < Global_DocTypes_Num; ++i) {
        QCOMPARE(getDocTypeInfo(i).id, i);
        QCOMPARE(getDocTypeInfo(i).reserved, 0);
    }
    QCOMPARE(QByteArray(getDocTypeInfo(17).code), QByteArray("PrtnshpNbs"));
    // Rows run from 0 to 36, so 37 is the first index past the end.
    QCOMPARE(QByteArray(getDocTypeInfo(37).description), QByteArray());
    QCOMPARE(QByteArray(getDocTypeInfo(-1).code), QByteArray());

    // The plain-text list offers every type but row 0, each once, then 0.
    std::set<int> offered;
    int n = 0;
    // The list carries no length and ends at the first 0. That is possible because type 0 is never
    // offered; a 0 placed earlier would cut off the rest.
    for (; Global_PlainTextDocSlipTypes[n]; ++n)
        QVERIFY(offered.insert(Global_PlainTextDocSlipTypes[n]).second);
    // Thirty-six different values with lowest 1 and highest 36 can only be the full run 1 to 36,
    // so no type is missing.
    QCOMPARE(n, 36);
    QCOMPARE(*offered.begin(), 1);
    QCOMPARE(*offered.rbegin(), 36);
    QCOMPARE(Global_PlainTextDocSlipTypes[0], 1);
    // The list has an order of its own, with 17 right after 1, so a position in it must not be
    // used as a type id.
    QCOMPARE(Global_PlainTextDocSlipTypes[1], 17);

    QCOMPARE(QByteArray(Global_TaxWizard_Info[5].description), QByteArray("RRSP Claim"));
    // The null title after the last used row gives a loop over this table its end.
    QVERIFY(Global_TaxWizard_Info[7].title == nullptr);
}

QTEST_APPLESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
