/*
 * Checks CDateField and CDateTimeField: moving a date by a year, what counts as no date,
 * comparison with a limit, and conversion to text and back. The tests set the public date members
 * directly, so the value passed to a constructor rarely matters. Tables cover the date rules,
 * while the text and archive checks run as short sequences in which later steps reuse the fields
 * set before.
 */
#include "archivebuffer.h"
#include "core/datefields.h"

#include <QtTest>

class TestDateFields : public QObject
{
    Q_OBJECT
private slots:
    void oneYearLater_data();
    void oneYearLater();
    void zeroAndValid_data();
    void zeroAndValid();
    void comparisons_data();
    void comparisons();
    void textForms();
    void dateTimeIsNotArchived();
};

void TestDateFields::oneYearLater_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("expected");
    // 2025 has no 29 February, and the field becomes empty instead of moving to a neighbouring
    // day.
    QTest::newRow("29 February") << QDate(2024, 2, 29) << QDate();
    QTest::newRow("31 March") << QDate(2024, 3, 31) << QDate(2025, 3, 31);
    QTest::newRow("28 February") << QDate(2023, 2, 28) << QDate(2024, 2, 28);
    QTest::newRow("no date") << QDate() << QDate();
}

void TestDateFields::oneYearLater()
{
    QFETCH(QDate, date);
    QFETCH(QDate, expected);
    CDateField f(QDate(), false, FIELD_ATTR_NEXT_YEAR, 0, 65536);
    f.m_date = date;
    f.set1YLater();
    QCOMPARE(f.m_date, expected);
    QCOMPARE(f.m_date.isNull(), expected.isNull());
}

void TestDateFields::zeroAndValid_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("year");
    QTest::newRow("no date") << QDate() << true << 0;
    // This is the lowest date a QDateEdit accepts by default, and the field treats it as no date.
    // The year, month and day are still returned as they stand, hence 1752 and not 0.
    QTest::newRow("edit minimum 14 September 1752") << QDate(1752, 9, 14) << true << 1752;
    QTest::newRow("day after the minimum") << QDate(1752, 9, 15) << false << 1752;
    QTest::newRow("tax year end") << QDate(2025, 12, 31) << false << 2025;
}

void TestDateFields::zeroAndValid()
{
    QFETCH(QDate, date);
    QFETCH(bool, zero);
    QFETCH(int, year);
    CDateField f(7, 0);
    f.m_date = date;
    QCOMPARE(f.IsZero(), zero);
    QCOMPARE(f.IsValid(), !zero);
    QCOMPARE(f.getYear(), year);
    QCOMPARE(f.getMonth(), date.isValid() ? date.month() : 0);
    QCOMPARE(f.getDay(), date.isValid() ? date.day() : 0);
}

void TestDateFields::comparisons_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("flags"); // after, not after, before, not before
    QTest::newRow("same day") << QDate(2024, 6, 30) << 2024 << 6 << 30 << "0101";
    QTest::newRow("day before the limit") << QDate(2024, 6, 30) << 2024 << 7 << 1 << "0110";
    QTest::newRow("day after the limit") << QDate(2024, 7, 2) << 2024 << 7 << 1 << "1001";
    // 30 February is no date, and it compares as earlier than a real one: the field is after it
    // and not before it.
    QTest::newRow("limit is no date") << QDate(2024, 6, 30) << 2024 << 2 << 30 << "1001";
    // With no date in the field the four answers are all 0. IsNotAfter is therefore not the
    // negation of IsAfter, nor IsNotBefore that of IsBefore.
    QTest::newRow("no date") << QDate() << 2000 << 1 << 1 << "0000";
    QTest::newRow("edit minimum") << QDate(1752, 9, 14) << 1700 << 1 << 1 << "0000";
}

void TestDateFields::comparisons()
{
    QFETCH(QDate, date);
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(QString, flags);
    CDateField f(0);
    f.m_date = date;
    const QString got = QString::number(f.IsAfter(y, m, d)) + QString::number(f.IsNotAfter(y, m, d))
        + QString::number(f.IsBefore(y, m, d)) + QString::number(f.IsNotBefore(y, m, d));
    QCOMPARE(got, flags);
}

void TestDateFields::textForms()
{
    CDateField f(0);
    CString text("x");
    f.toString(text);
    QCOMPARE(text.m_str, QStringLiteral("00000000"));
    f.readFromString(CString("20260131"));
    QCOMPARE(f.m_date, QDate(2026, 1, 31));
    f.toString(text);
    QCOMPARE(text.m_str, QStringLiteral("20260131"));
    f.readFromString(CString("00000000"));
    QVERIFY(f.m_date.isNull());

    CDateField other(0);
    QVERIFY(!(f != other)); // two missing dates are equal
    other.setCurTime();
    QCOMPARE(other.m_date, QDate::currentDate());
    QVERIFY(f != other);
    f = other;
    QVERIFY(!(f != other));
    f.setZero();
    QVERIFY(f.m_date.isNull());
}

void TestDateFields::dateTimeIsNotArchived()
{
    CDateTimeField t(0);
    QVERIFY(t.m_dateTime.isValid());
    QCOMPARE(t.getFieldType(), int(FIELD_TYPE_DATETIME));
    StoreArchive out;
    // Even with a valid date and time in the field, storing must not write a single byte.
    t.Serialize(66000, out.ar);
    QVERIFY(out.bytes().isEmpty());

    // The text form ends at whole seconds, so a time with a fraction would not come back equal.
    t.m_dateTime = QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0));
    CString text;
    t.toString(text);
    QCOMPARE(text.m_str, QStringLiteral("2026-04-30 09:15:00AM"));
    CDateTimeField back(0);
    back.readFromString(text);
    QCOMPARE(back.m_dateTime, t.m_dateTime);
}

QTEST_APPLESS_MAIN(TestDateFields)
#include "tst_datefields.moc"
