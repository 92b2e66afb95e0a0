/*
 * Checks rounding to a coded number of decimals, division with a fallback for very small divisors,
 * and truncation to a multiple of a step. The rows sit close to the limits where a result changes,
 * so altering a tolerance shows up as a failed row.
 */
#include "core/rounding.h"

#include <QtTest>
#include <limits>

class TestRounding : public QObject
{
    Q_OBJECT
private slots:
    void roundAtDecision_data();
    void roundAtDecision();
    void division_data();
    void division();
    void truncate_data();
    void truncate();
};

void TestRounding::roundAtDecision_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("expected");
    // 2.675 has no exact binary form and is stored slightly low, yet it must still round up to
    // 2.68.
    QTest::newRow("2.675 cents") << 2.675 << 2 << 2.68;
    QTest::newRow("-2.675 cents") << -2.675 << 2 << -2.68;
    // Slightly less than half a cent counts as half: 0.004999 gives 0.01, but 0.004998 gives 0.
    QTest::newRow("just under half rounds up") << 0.004999 << 2 << 0.01;
    QTest::newRow("below tolerance") << 0.004998 << 2 << 0.0;
    // The tolerance does not work the same way below zero: this value goes to 0, not to -0.01.
    QTest::newRow("negative just under half") << -0.004999 << 2 << 0.0;
    QTest::newRow("millions") << 1234567.891 << 2 << 1234567.89;
    QTest::newRow("negative millions") << -1234567.891 << 2 << -1234567.89;
    QTest::newRow("half up") << 2.5 << 0 << 3.0;
    QTest::newRow("half down") << -2.5 << 0 << -3.0;
    QTest::newRow("beyond 32 bits") << 3000000000.4 << 0 << 3000000000.0;
    QTest::newRow("four decimals") << 12.345678 << 4 << 12.3457;
    QTest::newRow("unknown code is four") << 12.345678 << 9 << 12.3457;
    QTest::newRow("five decimals") << 25000.123456 << 5 << 25000.12346;
    QTest::newRow("six decimals") << 1.2345675 << 6 << 1.234568;
    QTest::newRow("huge cents") << 9876543210.125 << 2 << 9876543210.13;
    QTest::newRow("nan is zero") << std::numeric_limits<double>::quiet_NaN() << 2 << 0.0;
    QTest::newRow("infinity is zero") << std::numeric_limits<double>::infinity() << 0 << 0.0;
}

void TestRounding::roundAtDecision()
{
    QFETCH(double, x);
    QFETCH(int, code);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a small relative difference, which vanishes at zero, so rows
    // expecting 0.0 need an exact zero.
    QCOMPARE(RoundFloatAtDecision(x, code), expected);
}

void TestRounding::division_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("fallback");
    QTest::addColumn<double>("expected");
    // A divisor of 0.005 returns the fallback and 0.01 divides normally. On the negative side
    // -0.009 still divides.
    QTest::newRow("tiny divisor") << 10.0 << 0.005 << 7.0 << 7.0;
    QTest::newRow("cent divisor") << 10.0 << 0.01 << 7.0 << 1000.0;
    QTest::newRow("zero") << 1.0 << 0.0 << -1.0 << -1.0;
    QTest::newRow("negative edge") << 1.0 << -0.009 << 0.0 << 1.0 / -0.009;
}

void TestRounding::division()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, fallback);
    QFETCH(double, expected);
    QCOMPARE(div(a, b, fallback), expected);
}

void TestRounding::truncate_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("hundreds") << 1299.99 << 100 << 1200;
    // Truncation goes towards zero, so -1299.99 gives -1200 and not -1300.
    QTest::newRow("negative hundreds") << -1299.99 << 100 << -1200;
    QTest::newRow("thousands") << 999.0 << 1000 << 0;
    QTest::newRow("exact") << 5000.0 << 1000 << 5000;
}

void TestRounding::truncate()
{
    QFETCH(double, value);
    QFETCH(int, step);
    QFETCH(int, expected);
    // The function changes its argument as well as returning the result, so it works on a copy and
    // both are compared.
    double v = value;
    QCOMPARE(truncateToNearest(v, step), expected);
    QCOMPARE(v, double(expected));
}

QTEST_APPLESS_MAIN(TestRounding)
#include "tst_rounding.moc"
