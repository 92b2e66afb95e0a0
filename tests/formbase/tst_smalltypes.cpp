/*
 * Checks a bounded pointer list, the classification of form numbers, a tax bracket table and an
 * exception that carries a code, all by direct calls without an event loop. The bracket tests load
 * a table from flat triples through fill() and then ask it for the tax, the bracket of an income,
 * the thresholds or an equivalent income. Rounding depends on the static
 * CFloatField::p_for_quorvin, which outlives a single test. The tests that compute a tax or an
 * equivalent income therefore set it through WholeUnitSwitch, which puts the old value back.
 */
#include "core/fields.h"
#include "forms/smalltypes.h"

#include <QtTest>

#include <cstring>

class TestSmallTypes : public QObject
{
    Q_OBJECT
private slots:
    void multiFormItemCapacity_data();
    void multiFormItemCapacity();
    void multiFormItemRemoveClosesGap();
    void multiFormItemIndexOutsideCount();

    void gifiType_data();
    void gifiType();

    void bracketTax_data();
    void bracketTax();
    void bracketOfIncome_data();
    void bracketOfIncome();
    void bracketWithoutLevelsLeavesOutputs();
    void thresholdsSkipTheLowestLevel();
    void tableHoldsTenLevels();
    void spouseEquivalentIncome_data();
    void spouseEquivalentIncome();

    void exceptionCarriesItsCode();
};

void TestSmallTypes::multiFormItemCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("accepted");
    QTest::newRow("two") << 2 << 2;
    // A capacity of zero or less falls back to ten places instead of giving a list that takes
    // nothing.
    QTest::newRow("zero means ten") << 0 << 10;
    QTest::newRow("negative means ten") << -3 << 10;
}

void TestSmallTypes::multiFormItemCapacity()
{
    QFETCH(int, capacity);
    QFETCH(int, accepted);
    CMultiFormItem list(capacity);
    // Only the addresses matter, so the values stay unset. Twenty leaves room for
    // values[accepted], the entry that no longer fits, at the largest accepted count of 10.
    int values[20];
    for (int i = 0; i < accepted; ++i)
        QCOMPARE(list.append(&values[i]), 1);
    // A full list refuses with 0 and keeps its count, so the caller has to look at the return
    // value.
    QCOMPARE(list.append(&values[accepted]), 0);
    QCOMPARE(list.getCount(), accepted);
    QCOMPARE(list.getItem(accepted - 1), static_cast<void *>(&values[accepted - 1]));
}

void TestSmallTypes::multiFormItemRemoveClosesGap()
{
    int a = 0, b = 0, c = 0, other = 0;
    CMultiFormItem list(3);
    list.append(&a);
    list.append(&b);
    list.append(&c);

    // Removing a pointer that was never added returns 0 and changes nothing.
    QCOMPARE(list.remove(&other), 0);
    QCOMPARE(list.getCount(), 3);

    // Later entries move down in order, so an index held across a remove() may then name another
    // entry.
    QCOMPARE(list.remove(&a), 1);
    QCOMPARE(list.getCount(), 2);
    QCOMPARE(list.getItem(0), static_cast<void *>(&b));
    QCOMPARE(list.getItem(1), static_cast<void *>(&c));
    QCOMPARE(list.getItem(2), nullptr);

    // The freed place takes a new entry again.
    QCOMPARE(list.append(&a), 1);
    QCOMPARE(list.getItem(2), static_cast<void *>(&a));

    // Only the first of equal entries goes.
    CMultiFormItem twice(3);
    twice.append(&a);
    twice.append(&b);
    twice.append(&a);
    QCOMPARE(twice.remove(&a), 1);
    QCOMPARE(twice.getCount(), 2);
    QCOMPARE(twice.getItem(0), static_cast<void *>(&b));
    QCOMPARE(twice.getItem(1), static_cast<void *>(&a));
}

void TestSmallTypes::multiFormItemIndexOutsideCount()
{
    int a = 0, b = 0;
    CMultiFormItem list(5);
    QCOMPARE(list.getItem(0), nullptr);
    list.append(&a);
    list.append(&b);
    // Index 2 lies within the capacity of 5 but beyond the two entries. The count is the limit,
    // and places not yet filled read as null.
    QCOMPARE(list.getItem(2), nullptr);
    QCOMPARE(list.getItem(4), nullptr);
    QCOMPARE(list.getItem(-1), nullptr);
    QCOMPARE(list.getItem(1), static_cast<void *>(&b));
}

void TestSmallTypes::gifiType_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("isGifi");
    QTest::addColumn<int>("type");
    QTest::newRow("125 is the non-farm statement") << 125 << true << int(GIFI_NONFARM_INCOME);
    QTest::newRow("100") << 100 << true << int(GIFI_BALANCE);
    QTest::newRow("141") << 141 << true << int(GIFI_NOTES_CHECKLIST);
    QTest::newRow("140") << 140 << true << int(GIFI_SUMMARY_INCOME);
    QTest::newRow("101") << 101 << true << int(GIFI_BALANCE101);
    // 130 lies between known numbers but is not one itself, so membership cannot be tested as a
    // range. For such numbers getGIFIType() gives 0.
    QTest::newRow("130") << 130 << false << 0;
    QTest::newRow("999") << 999 << false << 0;
    QTest::newRow("zero") << 0 << false << 0;
    // The sign counts: -100 is not taken for 100.
    QTest::newRow("negative") << -100 << false << 0;
}

void TestSmallTypes::gifiType()
{
    QFETCH(int, number);
    QFETCH(bool, isGifi);
    QFETCH(int, type);
    QCOMPARE(isGIFIType(number), isGifi);
    QCOMPARE(int(getGIFIType(number)), type);
}

namespace {

// Sets the shared rounding switch for one scope. The destructor restores it even when a failing
// QCOMPARE returns early, so one test's setting cannot change the results of the next.
struct WholeUnitSwitch
{
    explicit WholeUnitSwitch(bool on) : previous(CFloatField::p_for_quorvin) { CFloatField::p_for_quorvin = on; }
    ~WholeUnitSwitch() { CFloatField::p_for_quorvin = previous; }
    bool previous;
};

typedef QVector<double> Levels; // threshold, rate, base, threshold, ...

// Adds to what the table already holds and does not clear it. The bound i + 2 drops an incomplete
// triple at the end; six numbers give passes at i = 0 and 3.
void fill(STRUCT_TAX_STAIRS_JURISDICTION &table, const Levels &levels)
{
    for (int i = 0; i + 2 < levels.size(); i += 3)
        table.addLevel(levels[i], levels[i + 1], levels[i + 2]);
}

// The base is the tax on everything below the threshold: 50000 * 0.1 = 5000 here, and 5000 + 50000
// * 0.2 = 15000 for the third level below.
const Levels twoLevels = {0, 0.1, 0, 50000, 0.2, 5000};
const Levels threeLevels = {0, 0.1, 0, 50000, 0.2, 5000, 100000, 0.3, 15000};

} // namespace

void TestSmallTypes::bracketTax_data()
{
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<bool>("wholeUnits");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("tax");

    QTest::newRow("no levels") << Levels() << true << 40000.0 << 0.0;
    // With a single level the product 1000.55 * 0.15 = 150.0825 comes back as it is, although
    // whole units are switched on.
    QTest::newRow("one level is not rounded") << Levels{0, 0.15, 0} << true << 1000.55 << 150.0825;
    QTest::newRow("lowest bracket") << twoLevels << true << 40000.0 << 4000.0;
    // 5000 + (60000 - 50000) * 0.2 = 7000.
    QTest::newRow("second bracket") << twoLevels << true << 60000.0 << 7000.0;
    // Both brackets give 5000 at this point, so this row guards the amount only. Which bracket is
    // chosen is settled in bracketOfIncome.
    QTest::newRow("at the threshold stays below") << twoLevels << true << 50000.0 << 5000.0;
    // 12345.67 * 0.1 = 1234.567, which becomes 1235 in whole units and 1234.57 in cents.
    QTest::newRow("steps round to units") << twoLevels << true << 12345.67 << 1235.0;
    QTest::newRow("steps round to cents") << twoLevels << false << 12345.67 << 1234.57;
    QTest::newRow("third bracket") << threeLevels << true << 150000.0 << 30000.0;
    QTest::newRow("top of the middle bracket") << threeLevels << true << 100000.0 << 15000.0;
    // The cent above the threshold is taxed at 0.3, giving 0.003, which rounds to nothing and
    // leaves the base of 15000.
    QTest::newRow("just above a threshold") << threeLevels << false << 100000.01 << 15000.0;
}

void TestSmallTypes::bracketTax()
{
    QFETCH(Levels, levels);
    QFETCH(bool, wholeUnits);
    QFETCH(double, income);
    QFETCH(double, tax);
    WholeUnitSwitch sw(wholeUnits);
    STRUCT_TAX_STAIRS_JURISDICTION table;
    fill(table, levels);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0.0 has to be met
    // exactly.
    QCOMPARE(table.CalcAlgoForTax(income), tax);
}

void TestSmallTypes::bracketOfIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("base");
    // An income below the lowest threshold still gets the lowest bracket.
    QTest::newRow("negative income") << -10.0 << 0.0 << 0.1 << 0.0;
    QTest::newRow("lowest") << 49999.0 << 0.0 << 0.1 << 0.0;
    // A bracket starts strictly above its threshold, so 50000 belongs to the 0.1 level and 50000.5
    // to the 0.2 level.
    QTest::newRow("threshold belongs below") << 50000.0 << 0.0 << 0.1 << 0.0;
    QTest::newRow("middle") << 50000.5 << 50000.0 << 0.2 << 5000.0;
    QTest::newRow("top") << 1e9 << 100000.0 << 0.3 << 15000.0;
}

void TestSmallTypes::bracketOfIncome()
{
    QFETCH(double, income);
    STRUCT_TAX_STAIRS_JURISDICTION table;
    fill(table, threeLevels);
    // -1 occurs nowhere in the table, so an output that was not written shows up.
    double threshold = -1, rate = -1, base = -1;
    table.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, base);
    QTEST(threshold, "threshold");
    QTEST(rate, "rate");
    QTEST(base, "base");
}

void TestSmallTypes::bracketWithoutLevelsLeavesOutputs()
{
    STRUCT_TAX_STAIRS_JURISDICTION table;
    // An empty table writes nothing, so callers must initialise these variables. Three different
    // values would also reveal a swap.
    double threshold = 1, rate = 2, base = 3;
    table.CalcAlgoForSetFieldsToCalcTax(100.0, threshold, rate, base);
    QCOMPARE(threshold, 1.0);
    QCOMPARE(rate, 2.0);
    QCOMPARE(base, 3.0);
}

void TestSmallTypes::thresholdsSkipTheLowestLevel()
{
    STRUCT_TAX_STAIRS_JURISDICTION table;
    fill(table, twoLevels);
    // The -1.0 already in the list shows that thresholds are appended. The lowest one, 0, is left
    // out because no lower bracket ends there.
    std::list<double> thresholds{-1.0};
    table.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{-1.0, 50000.0}));

    // Extends the same table to three levels. The list has to be cleared by hand, since the call
    // would otherwise append to the old result.
    fill(table, {100000, 0.3, 15000});
    thresholds.clear();
    table.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{50000.0, 100000.0}));
}

void TestSmallTypes::tableHoldsTenLevels()
{
    STRUCT_TAX_STAIRS_JURISDICTION table;
    for (int i = 0; i < 10; ++i)
        QCOMPARE(table.addLevel(i * 1000.0, 0.1, i * 100.0), i + 1);
    // The eleventh level is dropped without an error, and the return value stays at 10. Had it
    // been stored, the income of 1e9 below would find threshold 99999 instead of 9000.
    QCOMPARE(table.addLevel(99999.0, 0.9, 0.0), 10);
    QCOMPARE(table.getLevelCount(), 10);
    double threshold = 0, rate = 0, base = 0;
    table.CalcAlgoForSetFieldsToCalcTax(1e9, threshold, rate, base);
    QCOMPARE(threshold, 9000.0);
    QCOMPARE(rate, 0.1);
}

void TestSmallTypes::spouseEquivalentIncome_data()
{
    QTest::addColumn<Levels>("levels");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("result");
    QTest::newRow("no levels") << Levels() << 60000.0 << 60000.0;
    QTest::newRow("one level") << Levels{0, 0.1, 0} << 60000.0 << 60000.0;
    QTest::newRow("below the second bracket") << twoLevels << 40000.0 << 40000.0;
    QTest::newRow("less than a cent above") << twoLevels << 50000.005 << 50000.005;
    // The tax on 60000 is 7000, and 7000 / 0.1 = 70000 is the income that would bear the same tax
    // entirely at the lowest rate.
    QTest::newRow("above: tax at the lowest rate") << twoLevels << 60000.0 << 70000.0;
    // A lowest rate of zero would mean dividing by zero, so the income is returned unchanged.
    QTest::newRow("zero lowest rate keeps the income") << Levels{0, 0, 0, 50000, 0.2, 0} << 60000.0 << 60000.0;
}

void TestSmallTypes::spouseEquivalentIncome()
{
    QFETCH(Levels, levels);
    QFETCH(double, income);
    QFETCH(double, result);
    WholeUnitSwitch sw(true);
    STRUCT_TAX_STAIRS_JURISDICTION table;
    fill(table, levels);
    const double value = table.CalcAlgoForSpouseF260S2(income);
    QVERIFY(std::isfinite(value));
    QCOMPARE(value, result);
}

void TestSmallTypes::exceptionCarriesItsCode()
{
    try {
        // Thrown as a pointer, so the handler must catch a pointer and owns the object; a handler
        // for a reference would not match.
        throw new CBaseException(42);
    } catch (CBaseException *e) {
        QCOMPARE(e->getErrorCode(), 42);
        QCOMPARE(e->getErrorMessage(), "Exception occured");
        delete e;
    }
}

QTEST_APPLESS_MAIN(TestSmallTypes)
#include "tst_smalltypes.moc"
