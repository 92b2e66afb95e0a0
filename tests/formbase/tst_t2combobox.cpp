/*
 * Checks a combo box that is filled from code tables and selected by an item's integer code
 * instead of its position. A map from name to lambda lets one data-driven test run the table
 * loaders, comparing count, first text and one probe item for each. The remaining tests cover
 * replacing against appending, the fallback to item 0 for an unknown code, switching between
 * provinces and states, and the filtering of tax forms. Many of them first move off item 0 or add
 * an old item, so that a call without effect would be noticed.
 */
#include "widgets/t2combobox.h"

#include "forms/codetables.h"

#include <QtTest>

#include <functional>
#include <map>

namespace {
using Loader = std::function<void(CT2ComboBox &)>;

// Built on first use and shared afterwards. The keys must match the loader column of
// loaders_data(), since at() throws for an unknown name. The test slot of the same name hides this
// function inside the class, hence the call as ::loaders().
const std::map<QString, Loader> &loaders()
{
    static const std::map<QString, Loader> table = {
        {"LoadProvs", [](CT2ComboBox &c) { c.LoadProvs(); }},
        {"LoadUSStates", [](CT2ComboBox &c) { c.LoadUSStates(); }},
        {"LoadCountries", [](CT2ComboBox &c) { c.LoadCountries(); }},
        {"LoadCurrency", [](CT2ComboBox &c) { c.LoadCurrency(); }},
        {"loadT2Sch5CorpTypes", [](CT2ComboBox &c) { c.loadT2Sch5CorpTypes(); }},
        {"LoadSch8AssetsCode43", [](CT2ComboBox &c) { c.LoadSch8AssetsCode43(); }},
        {"LoadSch9RelationCode", [](CT2ComboBox &c) { c.LoadSch9RelationCode(); }},
        {"LoadSch11RelationCode", [](CT2ComboBox &c) { c.LoadSch11RelationCode(); }},
        {"loadSch15TypeOfPlan", [](CT2ComboBox &c) { c.loadSch15TypeOfPlan(); }},
        {"loadSch15T4PSFiledBy", [](CT2ComboBox &c) { c.loadSch15T4PSFiledBy(); }},
        {"LoadSch23AsscCode", [](CT2ComboBox &c) { c.LoadSch23AsscCode(); }},
        {"LoadMBS389BookFormat", [](CT2ComboBox &c) { c.LoadMBS389BookFormat(); }},
        {"LoadMBS389BookClass", [](CT2ComboBox &c) { c.LoadMBS389BookClass(); }},
        {"LoadSch29PaymentCode", [](CT2ComboBox &c) { c.LoadSch29PaymentCode(); }},
        {"LoadT106TPM", [](CT2ComboBox &c) { c.LoadT106TPM(); }},
        {"LoadT661BillingCode", [](CT2ComboBox &c) { c.LoadT661BillingCode(); }},
        {"LoadABSch7SourceOfAdjustment", [](CT2ComboBox &c) { c.LoadABSch7SourceOfAdjustment(); }},
    };
    return table;
}

QStringList itemTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}
}

class TestT2ComboBox : public QObject
{
    Q_OBJECT
private slots:
    void styleSheetExact();
    void loaders_data();
    void loaders();
    void loadersReplaceItems();
    void selectByCode();
    void countryListStopsBeforeOtherCountry();
    void provsOrStates();
    void plainTextDocTypesAppend();
    void relationCodeTakesCount();
    void taxFormsUnfiltered();
    void taxFormsFiltered();
};

void TestT2ComboBox::styleSheetExact()
{
    CT2ComboBox combo;
    const QString expected = QStringLiteral(
        "QComboBox {color:black;border: 1px solid #32414B;                                     "
        "border-radius:4px;padding: 1px 0px 1px 3px;}                          "
        "QComboBox::focus { background-color:#DEAC37;}");
    // The length guards the runs of blanks in the sheet, which are easily lost in editing.
    QCOMPARE(expected.size(), 201);
    QCOMPARE(combo.styleSheet(), expected);
}

void TestT2ComboBox::loaders_data()
{
    // Except for the states and the business types, the probe is the last item, at index count -
    // 1, which catches a table that is cut short or shifted. A new loader needs a row here and an
    // entry in the map.
    QTest::addColumn<QString>("loader");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<int>("probeIndex");
    QTest::addColumn<QString>("probeText");
    QTest::addColumn<int>("probeData");

    QTest::newRow("provinces") << "LoadProvs" << 18 << "Choose A Province" << 17 << "Outside Canada" << 17;
    QTest::newRow("states") << "LoadUSStates" << 60 << "Choose A State" << 1 << "Alaska" << 1;
    QTest::newRow("countries") << "LoadCountries" << 104 << "Select" << 103 << "Azerbaijan" << 103;
    // This list has no prompt: item 0 is already a real currency, so code 0 does not mean that
    // nothing was chosen.
    QTest::newRow("currency") << "LoadCurrency" << 6 << "Canadian Dollar" << 5 << "Japanese Yen" << 5;
    // Id 14 stands fifth in the table, so item position and code differ.
    QTest::newRow("business types") << "loadT2Sch5CorpTypes" << 15 << "Select business type" << 4
                                    << "404.1 - Federal credit unions" << 14;
    QTest::newRow("s8 class 43") << "LoadSch8AssetsCode43" << 25 << "Select" << 24
                                 << "24 Thermal energy source - acquired after March 21, 2017" << 24;
    QTest::newRow("s9") << "LoadSch9RelationCode" << 5 << "Select" << 4 << "Related, but not associated" << 4;
    QTest::newRow("s11") << "LoadSch11RelationCode" << 4 << "Select" << 3 << "Employee" << 3;
    QTest::newRow("s15 plan") << "loadSch15TypeOfPlan" << 6 << "Select" << 5 << "PRPP" << 5;
    QTest::newRow("s15 filed by") << "loadSch15T4PSFiledBy" << 3 << "Select" << 2 << "Employer" << 2;
    QTest::newRow("s23") << "LoadSch23AsscCode" << 6 << "Select" << 5
                         << "Associated CCPC to which code 1 does not apply because of a subsection 256(2) "
                            "election made by a 'third corporation'"
                         << 5;
    QTest::newRow("mb389 format") << "LoadMBS389BookFormat" << 4 << "Select" << 3 << "Electronic" << 3;
    QTest::newRow("mb389 class") << "LoadMBS389BookClass" << 7 << "Select" << 6 << "Children" << 6;
    QTest::newRow("s29") << "LoadSch29PaymentCode" << 10 << "Choose a code" << 9 << "Other services" << 9;
    QTest::newRow("t106") << "LoadT106TPM" << 8 << "Select" << 7 << "Other" << 7;
    QTest::newRow("t661") << "LoadT661BillingCode" << 6 << "Select" << 5 << "Other arrangements" << 5;
    QTest::newRow("ab sch7") << "LoadABSch7SourceOfAdjustment" << 3 << "Select" << 2 << "Operator" << 2;
}

void TestT2ComboBox::loaders()
{
    QFETCH(QString, loader);
    QFETCH(int, count);
    QFETCH(QString, firstText);
    QFETCH(int, probeIndex);
    QFETCH(QString, probeText);
    QFETCH(int, probeData);

    CT2ComboBox combo;
    ::loaders().at(loader)(combo);
    QCOMPARE(combo.count(), count);
    // A loader leaves its first item selected, so an old position does not carry over into the new
    // list.
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.itemText(0), firstText);
    QCOMPARE(combo.itemText(probeIndex), probeText);
    QCOMPARE(combo.itemData(probeIndex, Qt::UserRole).toInt(), probeData);
    QVERIFY(combo.itemIcon(0).isNull());

    // The field is bound to the code, not to the position.
    QVERIFY(combo.SetCurSelData(probeData));
    QCOMPARE(combo.currentIndex(), probeIndex);
    QCOMPARE(combo.GetCurSelData(), probeData);
}

void TestT2ComboBox::loadersReplaceItems()
{
    CT2ComboBox combo;
    // The old item must vanish with its code, or FindItemData() could still select something that
    // is not in the table.
    combo.addItem("stale", 77);
    combo.LoadCurrency();
    QCOMPARE(combo.count(), 6);
    QCOMPARE(combo.FindItemData(77), -1);
    // A second loader on the same box starts afresh: 5 items, not 6 + 5.
    combo.LoadSch9RelationCode();
    QCOMPARE(combo.count(), 5);
}

void TestT2ComboBox::selectByCode()
{
    CT2ComboBox combo;
    QCOMPARE(combo.GetCurSelData(), 0);
    // An empty box has no item to fall back on, so selecting fails and the code reads as 0.
    QVERIFY(!combo.SetCurSelData(3));

    combo.LoadProvs();
    QCOMPARE(combo.GetCurSelData(), 0);
    QVERIFY(combo.SetCurSelData(11));
    QCOMPARE(combo.currentText(), QString("Quebec"));

    // An unknown or corrupted code selects the empty entry, never a neighbour.
    QVERIFY(!combo.SetCurSelData(-1));
    QCOMPARE(combo.currentIndex(), 0);
    // Moves off item 0 first, so the next line proves a real fallback. 18 is one past the last
    // province code, 17.
    combo.SetCurSelData(9);
    QVERIFY(!combo.SetCurSelData(18));
    QCOMPARE(combo.currentText(), QString("Choose A Province"));

    CT2ComboBox twice;
    twice.addItem("a", 4);
    twice.addItem("b", 7);
    twice.addItem("c", 7);
    twice.addItem("no data");
    // Two items share code 7, and the one with the lower index wins.
    QVERIFY(twice.SetCurSelData(7));
    QCOMPARE(twice.currentIndex(), 1);
    twice.setCurrentIndex(3);
    // An item added without data reads as code 0, just like a prompt.
    QCOMPARE(twice.GetCurSelData(), 0);
}

void TestT2ComboBox::countryListStopsBeforeOtherCountry()
{
    CT2ComboBox combo;
    combo.LoadCountries();
    QVERIFY(!itemTexts(combo).contains("Other Country"));
    // Any position but 0 will do; it makes the reset by the unknown code visible.
    combo.setCurrentIndex(50);
    QVERIFY(!combo.SetCurSelData(999));
    QCOMPARE(combo.currentText(), QString("Select"));
}

void TestT2ComboBox::provsOrStates()
{
    CT2ComboBox combo;
    // 2 loads the states, while 1 and 0 load the provinces.
    combo.LoadCAProvsOrUSStates(2);
    QCOMPARE(combo.count(), 60);
    combo.SetCurSelData(6);
    // 3 and -1 must do nothing at all. Loading the states again would also give 60 items but would
    // reset the selection, so California still being current is the real proof.
    combo.LoadCAProvsOrUSStates(3);
    combo.LoadCAProvsOrUSStates(-1);
    QCOMPARE(combo.count(), 60);
    QCOMPARE(combo.currentText(), QString("California"));

    combo.LoadCAProvsOrUSStates(1);
    QCOMPARE(combo.count(), 18);
    combo.LoadCAProvsOrUSStates(2);
    combo.LoadCAProvsOrUSStates(0);
    QCOMPARE(combo.itemText(0), QString("Choose A Province"));
}

void TestT2ComboBox::plainTextDocTypesAppend()
{
    // The list ends with a 0 entry. Counting it here keeps the test valid when types are added.
    int listed = 0;
    while (Global_PlainTextDocSlipTypes[listed] != 0)
        ++listed;

    CT2ComboBox combo;
    combo.addItem("Choose", 0);
    // Unlike the table loaders, this one appends, so a prompt added beforehand survives, and
    // calling it twice lists the types twice.
    combo.loadPlainTextDocType();
    QCOMPARE(combo.count(), 1 + listed);
    QCOMPARE(combo.itemText(0), QString("Choose"));
    // List order, not table order: 17 and 18 come right after 1.
    QCOMPARE(combo.itemData(1).toInt(), 1);
    QCOMPARE(combo.itemData(2).toInt(), 17);
    QCOMPARE(combo.itemText(1), QString("Resolutions and Agreements"));
    QCOMPARE(combo.itemText(2), QString::fromLatin1(getDocTypeInfo(17).description));

    combo.loadPlainTextDocType();
    QCOMPARE(combo.count(), 1 + 2 * listed);
    // The second copy starts right after the prompt and the first copy, at index 1 + listed.
    QCOMPARE(combo.itemData(1 + listed).toInt(), 1);
    QCOMPARE(combo.currentIndex(), 0);
}

void TestT2ComboBox::relationCodeTakesCount()
{
    const STRUCT_GENERAL_RELATION_CODE_INFO table[] = {
        {0, "Select", ""}, {10, "Ten", ""}, {20, "Twenty", ""}};
    CT2ComboBox combo;
    combo.addItem("old", 1);
    // The count, not an end marker, limits the rows: with 2 of 3 the last one is left out. A count
    // larger than the table would read past its end.
    combo.loadRelationCode(table, 2);
    QCOMPARE(itemTexts(combo), QStringList({"Select", "Ten"}));
    QCOMPARE(combo.itemData(1).toInt(), 10);

    // A null table empties the box whatever the count says, and the old items do not stay behind.
    combo.loadRelationCode(nullptr, 5);
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.GetCurSelData(), 0);
}

void TestT2ComboBox::taxFormsUnfiltered()
{
    CT2ComboBox combo;
    // An empty set and an empty text mean no filtering by the caller. Even so some forms are held
    // back, as the checks for absent ids show.
    combo.LoadTaxForms(1, {}, CString());
    QCOMPARE(combo.itemText(0), QString("Choose a Form Type"));
    QCOMPARE(combo.itemData(0).toInt(), 0);
    QCOMPARE(combo.currentIndex(), 0);
    for (int id : {1, 9, 11, 214})
        QCOMPARE(combo.FindItemData(id), -1);
    // Expired forms are never offered, federal (20) or provincial (103).
    for (int id : {20, 103})
        QCOMPARE(combo.FindItemData(id), -1);
    // Greater than 0, not just found: index 0 belongs to the prompt. The second check pins the
    // order, with form 10 listed after form 6.
    QVERIFY(combo.FindItemData(6) > 0);
    QVERIFY(combo.FindItemData(10) > combo.FindItemData(6));
}

void TestT2ComboBox::taxFormsFiltered()
{
    CT2ComboBox combo;
    // The text matches anywhere in the title and ignores case, so "schedule 5" also brings in
    // Schedule 50 and Schedule 500.
    combo.LoadTaxForms(1, {3, 4}, CString("schedule 5"));
    const QStringList texts = itemTexts(combo);
    QCOMPARE(texts.first(), QString("Choose a Form Type"));
    QVERIFY(texts.contains("Schedule 5 - Tax Calculation Supplementary - Corporations"));
    QVERIFY(texts.contains("Schedule 50 - Shareholder Information"));
    QVERIFY(texts.contains("Schedule 500 - Ontario Corporation Tax Calculation"));
    // This title contains the search text as well, so its absence shows that the text is not the
    // only condition.
    QVERIFY(!texts.contains(
        "Schedule 504 - Ontario Resource Tax Credit and Ontario Additional Tax re Crown Royalties"));
    // Starts at 1 because the prompt is kept although it does not contain the text.
    for (int i = 1; i < texts.size(); ++i)
        QVERIFY2(texts.at(i).contains("Schedule 5", Qt::CaseInsensitive), qPrintable(texts.at(i)));

    CT2ComboBox none;
    none.LoadTaxForms(1, {}, CString("no such form"));
    // Without a match the prompt remains alone, so the box is never quite empty after this loader.
    QCOMPARE(none.count(), 1);
}

QTEST_MAIN(TestT2ComboBox)
#include "tst_t2combobox.moc"
