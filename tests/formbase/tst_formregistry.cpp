/*
 * Holds the constant form, GIFI and slip tables to known rows and to rules for whole tables, and
 * then checks the lookups built on them. Ids double as row indexes, so a row added, removed or
 * moved in a table shows up here first. The lookups are also called with ids and provinces outside
 * the tables, where they must answer with row 0, 0 or false. Enum arguments are made by casting
 * plain ints, which lets the data rows carry such values.
 */
#include "forms/formregistry.h"

#include <QtTest>

#include <climits>
#include <set>

class TestFormRegistry : public QObject
{
    Q_OBJECT
private slots:
    void formRows_data();
    void formRows();
    void tableShape();
    void gifiAndSlipRows();
    void lookupOutOfRange_data();
    void lookupOutOfRange();
    void formType_data();
    void formType();
    void multiAndExpired_data();
    void multiAndExpired();
    void formProvince_data();
    void formProvince();
    void provinceLists();
    void provinceSupported_data();
    void provinceSupported();
    void mandatory_data();
    void mandatory();
};

void TestFormRegistry::formRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("dataName");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("import");

    // Row 0 stands for no form and is also what a lookup returns for an id it does not know, so
    // its texts must be usable.
    QTest::newRow("none") << 0 << "" << "N/A" << "N/A" << "None" << "" << "" << 0 << 0;
    QTest::newRow("T2") << 1 << "200" << "T2 General" << "T2" << "TaxData_T2" << "t2-26e.pdf" << "t2.xml" << 1 << 1;
    QTest::newRow("Sch1") << 2 << "001" << "Schedule 1 - Net Income (Loss) For Income Tax Purposes" << "Schedule 1"
                          << "TaxData_S1" << "t2sch1-25e.pdf" << "s1.xml" << 0 << 0;
    QTest::newRow("Sch2") << 3 << "002" << "Schedule 2 - Charitable Donations And Gifts" << "Schedule 2"
                          << "TaxData_S2" << "t2sch2-20e.pdf" << "s2.xml" << 1 << 0;
    QTest::newRow("Sch5") << 6 << "005" << "Schedule 5 - Tax Calculation Supplementary - Corporations" << "Schedule 5"
                          << "TaxData_S5" << "t2sch5-26e.pdf" << "s5.xml" << 0 << 1;
    QTest::newRow("summary") << 11 << "" << "Summary" << "T2-KS" << "TaxData_T1KS" << "noprint.pdf" << "summary.xml" << 0 << 0;
    // Placeholder rows keep their id and code but have no file names, and the title ends in a
    // blank after the dash.
    QTest::newRow("placeholder") << 38 << "035" << "Schedule - " << "Schedule" << "TaxData_S35" << "" << "" << 0 << 0;
    QTest::newRow("T183") << 131 << "183" << "T183 Corp - Information Return For Corporations Filing Electronically"
                          << "T183 Corp" << "TaxData_T183Corp" << "t183corp-24e.pdf" << "t183corp.xml" << 0 << 0;
    QTest::newRow("AT1") << 140 << "000" << "AT1 - Alberta Corporate Income Tax Return" << "AT1" << "TaxData_AB_T1"
                         << "TRA11722_new.pdf" << "ab_t1.xml" << 0 << 1;
    QTest::newRow("AT1 Sch22") << 162 << "" << "AT1 Schedule 22 - " << "AT1 Schedule 22" << "TaxData_AB_S22" << "" << ""
                               << 0 << 0;
    QTest::newRow("SRED project") << 167 << "060" << "SR ED Project Information" << "T" << "TaxData_SRED_ProjInfo"
                                  << "sred_projinfo.pdf" << "sred_projinfo.xml" << 0 << 1;
    QTest::newRow("Sch21 extra") << 172 << "" << "Schedule 21 - Extra Provincial or Territorial Foreign Income Tax Credits"
                                 << "Schedule 21-Extra" << "TaxData_S21_ExtraProv" << "t2sch21-extraprov.pdf"
                                 << "s21prov.xml" << 0 << 0;
    // The table holds Latin-1 bytes, so the expected text is decoded from UTF-8 here and the row
    // from Latin-1 in formRows; both meet as QString.
    QTest::newRow("CO-17 latin1") << 195 << "" << QString::fromUtf8("CO-17 Déclaration de revenus des sociétés") << "CO-17"
                                  << "TaxData_CO_17" << "CO-17(2023-12).pdf" << "co-17.xml" << 0 << 0;
    QTest::newRow("CO-17 unused") << 197 << "" << "CO-17 - " << "CO-17" << "TaxData_CO_17_S_2" << ".pdf" << "" << 0 << 0;
    QTest::newRow("prior summary") << 214 << "" << "Summary" << "T2-KS-PriorYear" << "TaxData_T1KS_PriorYear" << ""
                                   << "" << 0 << 0;
    QTest::newRow("Sch430") << 223 << "430" << "Schedule 430 - BC" << "Schedule 430" << "TaxData_BC_S430"
                            << "t2sch430-23e.pdf" << "s430.xml" << 0 << 0;
    QTest::newRow("last") << 241 << "077" << "Schedule 77 - Clean Electricity Investment Tax Credit" << "Schedule 77"
                          << "TaxData_S77" << "t2sch77-26e.pdf" << "s77.xml" << 0 << 0;
}

void TestFormRegistry::formRows()
{
    QFETCH(int, id);
    const STRUCT_FORM_INFO &row = getFormInfo(id);
    // Compares addresses, so the lookup has to return the table row itself and not a copy.
    QCOMPARE(&row, &Global_Forms_Info[id]);
    QCOMPARE(row.id, id);
    QTEST(QString::fromLatin1(row.code), "code");
    QTEST(QString::fromLatin1(row.title), "title");
    QTEST(QString::fromLatin1(row.shortName), "shortName");
    QTEST(QString::fromLatin1(row.dataName), "dataName");
    QTEST(QString::fromLatin1(row.pdfFile), "pdf");
    QTEST(QString::fromLatin1(row.xmlFile), "xml");
    // The cast matches the int column, because QTEST needs the same type on both sides.
    QTEST(int(row.firstFlag), "first");
    QTEST(int(row.importFlag), "import");
}

// Whole-table rules: ids equal rows, codes are three digits, the flags sit
// on exactly the rows that carry them, titles start with the short name.
void TestFormRegistry::tableShape()
{
    // The two sets are complete: a row that gains or loses a flag fails the loop below until its
    // id is changed here too.
    const std::set<int> first = {1, 3, 5, 8, 10};
    const std::set<int> imported = {1, 5, 6, 8, 10, 12, 19, 27, 30, 134, 135, 136, 140, 141, 153, 155, 156, 163, 167};
    for (int i = 0; i < ENUMTYPE_FORM_COUNT; ++i) {
        const STRUCT_FORM_INFO &row = Global_Forms_Info[i];
        QCOMPARE(row.id, i);
        const QByteArray code(row.code);
        // The data name is passed as the message so that a failure tells which row it was.
        QVERIFY2(code.isEmpty() || (code.size() == 3 && code.toInt() >= 0), row.dataName);
        QCOMPARE(row.firstFlag != 0, first.count(i) == 1);
        QCOMPARE(row.importFlag != 0, imported.count(i) == 1);
        // Missing texts are empty strings, never null, so callers can build strings from them
        // without a check.
        QVERIFY(row.title && row.shortName && row.dataName && row.pdfFile && row.xmlFile);
        // Row 0 is exempt because its data name is "None".
        QVERIFY2(QByteArray(row.dataName).startsWith("TaxData_") || i == 0, row.dataName);
    }
}

void TestFormRegistry::gifiAndSlipRows()
{
    const STRUCT_FORM_INFO &balance = getGIFIInfo(GIFI_BALANCE);
    QCOMPARE(QByteArray(balance.code), QByteArray("100"));
    QCOMPARE(QByteArray(balance.title), QByteArray("Sch. 100 - Balance Sheet Information"));
    QCOMPARE(int(balance.firstFlag), 1);
    QCOMPARE(int(balance.importFlag), 1);

    const STRUCT_FORM_INFO &farm = getGIFIInfo(GIFI_FARM_INCOME);
    QCOMPARE(QByteArray(farm.code), QByteArray("125"));
    QCOMPARE(QByteArray(farm.dataName), QByteArray("GIFIData_Farm_Income"));

    const STRUCT_FORM_INFO &opening = getGIFIInfo(GIFI_BALANCE101);
    // The pdf and xml names of this row carry different schedule numbers, 101 and 100, so neither
    // can be derived from the other.
    QCOMPARE(QByteArray(opening.pdfFile), QByteArray("sch101_2016.pdf"));
    QCOMPARE(QByteArray(opening.xmlFile), QByteArray("sch100_2016.xml"));

    const STRUCT_FORM_INFO &prior = getGIFIInfo(GIFI_FARM_INCOME_PRIORYEAR);
    QCOMPARE(QByteArray(prior.code), QByteArray());
    QCOMPARE(QByteArray(prior.title), QByteArray("Sch. 125- Farm LastYear"));

    int firstCount = 0;
    for (int i = 0; i < ENUMTYPE_GIFI_COUNT; ++i) {
        QCOMPARE(Global_GIFIs_Info[i].id, i);
        // Sums the flag itself, which equals the number of flagged rows as long as a flag is 0 or
        // 1.
        firstCount += Global_GIFIs_Info[i].firstFlag;
    }
    QCOMPARE(firstCount, 3); // 100, 141 and 140 come with every new return

    QCOMPARE(QByteArray(getSlipInfo(SLIP_T4NR).title), QByteArray("T4NR - Statement of Non-Resident Income"));
    QCOMPARE(QByteArray(getSlipInfo(SLIP_PLAINTEXT).dataName), QByteArray("SlipData_PlainText"));
    // The slip table has one more row than the count, and its null code marks the end for loops
    // that run without the count.
    QVERIFY(Global_Slips_Info[ENUMTYPE_SLIP_COUNT].code == nullptr);
}

// An id read from a file that names no row gives row 0, never a read past
// the table (the slips' end row included).
void TestFormRegistry::lookupOutOfRange_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("-1") << -1;
    // The last form row is 241, so 242 is the first id outside the form table.
    QTest::newRow("one past") << 242;
    QTest::newRow("ten past GIFI") << 10;
    QTest::newRow("slip end row") << 3;
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void TestFormRegistry::lookupOutOfRange()
{
    QFETCH(int, id);
    // Each table is tested only if the id lies outside it. The id 10, for example, is a real form
    // and must not be expected to give form row 0.
    if (id < 0 || id >= ENUMTYPE_FORM_COUNT)
        QCOMPARE(&getFormInfo(id), &Global_Forms_Info[0]);
    if (id < 0 || id >= ENUMTYPE_GIFI_COUNT)
        QCOMPARE(&getGIFIInfo(id), &Global_GIFIs_Info[0]);
    if (id < 0 || id >= ENUMTYPE_SLIP_COUNT)
        QCOMPARE(&getSlipInfo(id), &Global_Slips_Info[0]);
}

void TestFormRegistry::formType_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("form");
    // AT1 has the code 000, yet the number 0 must not find it, since 0 means no form.
    QTest::newRow("0 is row 0, not AT1") << 0 << 0;
    QTest::newRow("1 is Schedule 1, not AT1 Sch1") << 1 << 2;
    QTest::newRow("T2") << 200 << 1;
    QTest::newRow("T183") << 183 << 131;
    // When several rows share a code, the one with the lowest id wins, here 169.
    QTest::newRow("425 first is T666") << 425 << 169;
    QTest::newRow("Sch130") << 130 << 239;
    QTest::newRow("unknown") << 999 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TestFormRegistry::formType()
{
    QFETCH(int, number);
    QTEST(getFormType(number), "form");
}

void TestFormRegistry::multiAndExpired_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("expired");
    QTest::newRow("T2") << 1 << false << false;
    // The two properties are independent, and this form has both.
    QTest::newRow("Sch547 both") << 130 << true << true;
    QTest::newRow("SRED project") << 167 << true << false;
    // The form at the end of a list guards against a search that stops one entry too early; the
    // AT1 Sch9 row does the same for the expired forms.
    QTest::newRow("T1263 last multi") << 177 << true << false;
    QTest::newRow("GST return") << 9 << false << true;
    QTest::newRow("Sch504") << 103 << false << true;
    QTest::newRow("AT1 Sch9 last expired") << 149 << false << true;
    QTest::newRow("unknown") << 999 << false << false;
    QTest::newRow("negative") << -3 << false << false;
}

void TestFormRegistry::multiAndExpired()
{
    QFETCH(int, form);
    QTEST(IsMultiForm(ENUMTYPE_FORM(form)), "multi");
    QTEST(IsFormExpired(ENUMTYPE_FORM(form)), "expired");
}

void TestFormRegistry::formProvince_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("province");
    QTest::newRow("T2 federal") << 1 << 0;
    QTest::newRow("Sch427 BC") << 19 << 2;
    QTest::newRow("AT1") << 140 << 1;
    QTest::newRow("AT4970 last of AB") << 225 << 1;
    QTest::newRow("Sch500 ON") << 10 << 9;
    QTest::newRow("Sch572 last of ON") << 233 << 9;
    QTest::newRow("CO-17 QC") << 195 << 11;
    QTest::newRow("Sch444 YT") << 211 << 13;
    QTest::newRow("Sch391 MB") << 137 << 3;
    QTest::newRow("placeholder") << 60 << 0;
    QTest::newRow("unknown") << 999 << 0;
}

void TestFormRegistry::formProvince()
{
    QFETCH(int, form);
    QFETCH(int, province);
    QCOMPARE(getFormProv(ENUMTYPE_FORM(form)), province);
    // Province 0 stands for federal or unknown forms and has an empty list, so the positive check
    // is made only for real provinces.
    if (province)
        QVERIFY(IsProvinceForm(province, ENUMTYPE_FORM(form)));
    // The neighbouring province must not claim the form. For a federal form this asks province 1,
    // for a form of province 13 it asks 14, whose list is empty.
    QVERIFY(!IsProvinceForm(province + 1, ENUMTYPE_FORM(form)));
}

void TestFormRegistry::provinceLists()
{
    // Indexed by province number. The zeros at 0 and from 14 on are provinces without forms.
    const int counts[ENUMTYPE_PROVINCE_COUNT] = {0, 17, 9, 13, 4, 12, 10, 1, 1, 22, 2, 10, 3, 3, 0, 0, 0, 0};
    std::set<int> seen;
    for (int p = 0; p < ENUMTYPE_PROVINCE_COUNT; ++p) {
        const STRUCT_PROV_FORMS_INFO &list = Province_Forms_Info[p];
        QCOMPARE(list.count, counts[p]);
        // An empty list has a null pointer and a filled one does not, so code must go by the count
        // before it touches the array.
        QCOMPARE(list.forms == nullptr, counts[p] == 0);
        for (int i = 0; i < list.count; ++i) {
            const int id = list.forms[i].formId;
            QVERIFY(id > 0 && id < ENUMTYPE_FORM_COUNT);
            // The set grows across the provinces, so insert fails on the second listing of a form.
            // Without this rule getFormProv would have no single answer.
            QVERIFY2(seen.insert(id).second, "a form listed by two provinces");
        }
    }
    QCOMPARE(Federal_Forms_Num, 78);
    QCOMPARE(Multi_Forms_Num, 18);
    QCOMPARE(Federal_Forms_Info[0].formId, 1);
    // Index 77 is the last of the 78 rows, so first and last entry are both pinned.
    QCOMPARE(Federal_Forms_Info[77].formId, 206);
    for (const STRUCT_FEDERAL_FORM_INFO &row : Federal_Forms_Info) {
        // The mask 3 has the two lowest bits set; the mandatory rows further down depend on it.
        QCOMPARE(int(row.purposeMask), 3);
        QCOMPARE(row.mandatory != 0, row.formId == 1 || row.formId == 2 || row.formId == 6);
        // Needs the set filled by the loop above, so this loop has to come second.
        QVERIFY2(seen.count(row.formId) == 0, "a federal form in a province list");
    }

    QVERIFY(!IsProvinceForm(-1, ENUMTYPE_FORM(140)));
    QVERIFY(!IsProvinceForm(18, ENUMTYPE_FORM(140)));
    QVERIFY(!IsProvinceForm(INT_MAX, ENUMTYPE_FORM(140)));
    // Province 14 is inside the table but has no list, which is a different path from the three
    // numbers outside the table above.
    QVERIFY(!IsProvinceForm(14, ENUMTYPE_FORM(62)));
}

void TestFormRegistry::provinceSupported_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<bool>("supported");
    // Only 1 to 13 are supported. The numbers 0, 14 and 17 are valid rows of the table and still
    // give false.
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("AB") << 1 << true;
    QTest::newRow("ON") << 9 << true;
    QTest::newRow("YT") << 13 << true;
    QTest::newRow("NS offshore") << 14 << false;
    QTest::newRow("outside Canada") << 17 << false;
    QTest::newRow("18") << 18 << false;
}

void TestFormRegistry::provinceSupported()
{
    QFETCH(int, province);
    QTEST(IsProvinceSupported(province), "supported");
}

void TestFormRegistry::mandatory_data()
{
    QTest::addColumn<int>("purpose");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("mandatory");
    QTest::newRow("Sch500 in ON") << 1 << 9 << 10 << true;
    // The same form as in the row above is no longer mandatory once the province is not its own.
    QTest::newRow("Sch500 in AB") << 1 << 1 << 10 << false;
    // Federal forms are filtered by purpose: 4 & 3 is 0, so even T2 is not mandatory, while 2 & 3
    // in the next row is 2 and makes it so.
    QTest::newRow("T2, no shared bit") << 4 << 0 << 1 << false;
    QTest::newRow("T2, bar code") << 2 << 0 << 1 << true;
    QTest::newRow("Sch5, calculation") << 3 << 0 << 6 << true;
    QTest::newRow("Sch2 not mandatory") << 3 << 0 << 3 << false;
    // This form allows several copies and is expired, and it is not mandatory even with province
    // 9.
    QTest::newRow("Sch547 multi and ON") << 3 << 9 << 130 << false;
    // Purpose 8 shares no bit with 3 and the answer is still true, so the purpose does not filter
    // provincial forms.
    QTest::newRow("Sch427 BC any purpose") << 8 << 2 << 19 << true;
    QTest::newRow("Sch429 BC not marked") << 3 << 2 << 133 << false;
    QTest::newRow("Sch346 NS") << 1 << 6 << 68 << true;
    QTest::newRow("AT1") << 3 << 1 << 140 << true;
    // Provinces on either side of the table must give false without the list being read.
    QTest::newRow("province out of range") << 3 << 18 << 10 << false;
    QTest::newRow("negative province") << 3 << -1 << 140 << false;
    QTest::newRow("unknown form") << 3 << 0 << 999 << false;
}

void TestFormRegistry::mandatory()
{
    QFETCH(int, purpose);
    QFETCH(int, province);
    QFETCH(int, form);
    // The purpose is a bit mask in an unsigned char; the table carries it as int and it is
    // narrowed only here.
    QTEST(IsFormMandatory((unsigned char)purpose, ENUMTYPE_PROVINCE(province), ENUMTYPE_FORM(form)), "mandatory");
}

// No application object is created, as the lookups work on constant tables alone.
QTEST_APPLESS_MAIN(TestFormRegistry)
#include "tst_formregistry.moc"
