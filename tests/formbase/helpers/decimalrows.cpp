/*
 * Fills the current QtTest table with text to type into an edit, the number it should store and
 * the text it should then show.
 */
#include "decimalrows.h"

#include <QtTest>

void addDecimalEditRows()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rate 11.5 %") << "fld_Rate" << "11.5" << 11.5 << "11.5000";
    QTest::newRow("factor 0.6") << "fld_Factor" << "0.6" << 0.6 << "0.6000";
    QTest::newRow("amount in whole units") << "fld_Amount" << "10.75" << 10.0 << "10";
}
