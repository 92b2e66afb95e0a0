/*
 * Pins down the date functions in two groups: converting dates to and from text by numeric format
 * code, and counting days, months and ages. Most tests take a table of inputs with worked results,
 * including missing and impossible dates, and two compare the day counts with Qt's own calendar
 * over long stretches. The functions return plain numbers or fill an output argument, so outputs
 * are given a value beforehand wherever it matters whether they are overwritten. The tests share
 * no state and can run in any order.
 */
#include "core/dates.h"

#include <QRegularExpression>
#include <QtTest>

class TestDates : public QObject
{
    Q_OBJECT
private slots:
    void readQDate2_data();
    void readQDate2();
    void formatQDate_data();
    void formatQDate();
    void dateStr_data();
    void dateStr();
    void validQDate_data();
    void validQDate();
    void dateTimeText();
    void currentTimeTexts();

    void daysInYear_data();
    void daysInYear();
    void daysFromYearStart_data();
    void daysFromYearStart();
    void daysFromYearStartMatchesCalendar();
    void daysBetween_data();
    void daysBetween();
    void daysBetweenMatchesCalendar();
    void daysBeforeAndAfter_data();
    void daysBeforeAndAfter();
    void monthsBetween_data();
    void monthsBetween();
    void daysWithinYear_data();
    void daysWithinYear();
    void daysInCanada_data();
    void daysInCanada();
    void age();
};

static QDate d(int y, int m, int day) { return QDate(y, m, day); }

void TestDates::readQDate2_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("eight digits") << "20260131" << 18 << d(2026, 1, 31);
    QTest::newRow("six digits") << "202601" << 18 << d(2026, 1, 1);
    QTest::newRow("four digits") << "2026" << 18 << d(2026, 1, 1);
    // A day needs both of its digits. The single 3 left after 202601 is ignored and the day
    // becomes 1, just as when it is absent.
    QTest::newRow("seven digits take no day") << "2026013" << 18 << d(2026, 1, 1);
    QTest::newRow("three digits") << "202" << 18 << QDate();
    QTest::newRow("zeros") << "00000000" << 18 << QDate();
    QTest::newRow("letters") << "abcdefgh" << 18 << QDate();
    // An impossible day gives no date at all; it is not moved to 28 February or 1 March.
    QTest::newRow("no such day") << "20230229" << 18 << QDate();
    QTest::newRow("leap day") << "20240229" << 18 << d(2024, 2, 29);
    // A code without a layout of its own is read like 18, as year, month and day without
    // separators.
    QTest::newRow("other code is compact") << "20260131" << 3 << d(2026, 1, 31);
    // Code 10 reads the month first, so this is 31 May; in the next case 31 would have to be a
    // month, and no date results.
    QTest::newRow("month first") << "05/31/2027" << 10 << d(2027, 5, 31);
    QTest::newRow("day first is no date") << "31/05/2027" << 10 << QDate();
    QTest::newRow("nine characters") << "05/31/202" << 10 << QDate();
    QTest::newRow("window start") << "01/01/2024" << 10 << d(2024, 1, 1);
    QTest::newRow("empty") << "" << 10 << QDate();
}

void TestDates::readQDate2()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QDate, expected);
    // Starts as a real date, so a failed read passes only if it clears the output.
    QDate out(1999, 9, 9);
    ReadQDate2(CString(text), code, out);
    QCOMPARE(out, expected);
    QCOMPARE(out.isNull(), expected.isNull());
}

void TestDates::formatQDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    const QDate day = d(2026, 1, 31);
    QTest::newRow("5") << day << 5 << "hh:mm";
    QTest::newRow("6") << day << 6 << "202601";
    QTest::newRow("7") << day << 7 << "0131";
    QTest::newRow("8") << day << 8 << "31/01/26";
    // Written with the day first, unlike the month-first text that ReadQDate2 expects for the same
    // code.
    QTest::newRow("10") << day << 10 << "31/01/2026";
    QTest::newRow("18") << day << 18 << "20260131";
    QTest::newRow("19") << day << 19 << "2026-01-31";
    // An unknown code leaves the output alone, for real and missing dates alike, so the caller
    // gets back whatever was in it.
    QTest::newRow("unknown code keeps the text") << day << 3 << "keep";
    QTest::newRow("null 5") << QDate() << 5 << "00:00";
    QTest::newRow("null 6") << QDate() << 6 << "000000";
    QTest::newRow("null 7") << QDate() << 7 << "0000";
    QTest::newRow("null 8") << QDate() << 8 << "00/00/00";
    QTest::newRow("null 10") << QDate() << 10 << "00/00/0000";
    QTest::newRow("null 18") << QDate() << 18 << "00000000";
    QTest::newRow("null 19") << QDate() << 19 << "0000-00-00";
    QTest::newRow("null unknown code") << QDate() << 3 << "keep";
    // 30 February is handled like a missing date and gives the same zeros.
    QTest::newRow("invalid 18") << QDate(2023, 2, 30) << 18 << "00000000";
}

void TestDates::formatQDate()
{
    QFETCH(QDate, date);
    QFETCH(int, code);
    QFETCH(QString, expected);
    CString out("keep");
    FormatQDate(out, date, code);
    QCOMPARE(out.m_str, expected);
}

void TestDates::dateStr_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << d(2025, 12, 1) << 1 << "20251201";
    QTest::newRow("2") << d(2025, 12, 1) << 2 << "2025-12-01";
    QTest::newRow("1 invalid") << QDate() << 1 << "00000000";
    QTest::newRow("2 invalid") << QDate() << 2 << "0000-00-00";
    // Unlike FormatQDate, this function returns its text, so an unknown style gives an empty
    // string and not an older value.
    QTest::newRow("other") << d(2025, 12, 1) << 3 << "";
}

void TestDates::dateStr()
{
    QFETCH(QDate, date);
    QFETCH(int, style);
    QFETCH(QString, expected);
    QCOMPARE(GetDateStr(date, style).m_str, expected);
}

// The range runs from 1 January 1850 to 31 December of the year passed in, here 2026, with both
// ends included.
void TestDates::validQDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("valid");
    QTest::newRow("first year") << d(1850, 1, 1) << true;
    QTest::newRow("last year") << d(2026, 12, 31) << true;
    QTest::newRow("before") << d(1849, 12, 31) << false;
    QTest::newRow("after") << d(2027, 1, 1) << false;
    QTest::newRow("null") << QDate() << false;
}

void TestDates::validQDate()
{
    QFETCH(QDate, date);
    QFETCH(bool, valid);
    QCOMPARE(ValidQDate(date, 2026), valid);
    QCOMPARE(ValidQDateTime(QDateTime(date, QTime(12, 0)), 2026), valid);
}

void TestDates::dateTimeText()
{
    const QDateTime afternoon(d(2026, 1, 31), QTime(13, 5, 9));
    CString text;
    FormatQDateTime(text, afternoon, 0);
    // The hour stays in 24-hour form although PM follows, so 13 is written and not 01. Reading
    // must not add twelve because of the suffix.
    QCOMPARE(text.m_str, QStringLiteral("2026-01-31 13:05:09PM"));
    QDateTime back;
    ReadQDateTime(text, 0, back);
    QCOMPARE(back, afternoon);

    const QDateTime morning(d(2025, 7, 1), QTime(0, 30, 0));
    FormatQDateTime(text, morning, 0);
    // The first hour of the day is 00 with AM, not 12.
    QCOMPARE(text.m_str, QStringLiteral("2025-07-01 00:30:00AM"));
    ReadQDateTime(text, 0, back);
    QCOMPARE(back, morning);

    ReadQDateTime(CString("2025-07-01"), 0, back);
    // The variable still held the morning value, so this also shows that a text without a time
    // clears the output.
    QVERIFY(!back.isValid());
}

void TestDates::currentTimeTexts()
{
    CString local;
    GetCurTime(local, 0);
    // The current time cannot be predicted, so the shape alone is checked; this form has no AM or
    // PM at its end.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(local.m_str).hasMatch());
    CString utc;
    // The return value is the text length: 19 characters for date, T and time, plus one for the Z
    // that marks UTC.
    QCOMPARE(getXMLDateTimeString(true, utc), 20);
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(utc.m_str).hasMatch());
    QCOMPARE(getXMLDateTimeString(false, local), 19);
}

void TestDates::daysInYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("2024") << 2024 << 366;
    QTest::newRow("2023") << 2023 << 365;
    QTest::newRow("1900") << 1900 << 365;
    QTest::newRow("2000") << 2000 << 366;
    // Years of zero or less get 365 days, even where the number is divisible by 4, as 0 and -4
    // are.
    QTest::newRow("0") << 0 << 365;
    QTest::newRow("-4") << -4 << 365;
}

void TestDates::daysInYear()
{
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(GetDaysInYear(year), days);
}

// The count includes the day itself, so 1 January is 1. For 1 March 2024 that makes 31 + 29 + 1 =
// 61.
void TestDates::daysFromYearStart_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("expected");
    QTest::newRow("1 March leap") << 2024 << 3 << 1 << 61;
    QTest::newRow("1 March") << 2023 << 3 << 1 << 60;
    QTest::newRow("31 December leap") << 2024 << 12 << 31 << 366;
    QTest::newRow("day 0 counts as 1") << 2024 << 1 << 0 << 1;
    // A day below 1 is raised to 1, so this is 1 February: 31 + 1 = 32.
    QTest::newRow("negative day") << 2024 << 2 << -3 << 32;
    // Months outside 1 to 12 count as December. In 2024 the first eleven months have 335 days, so
    // day 1 gives 336; in the next case 334 + 5 gives 339.
    QTest::newRow("month 13 is December") << 2024 << 13 << 1 << 336;
    QTest::newRow("month 0 is December") << 2023 << 0 << 5 << 339;
    QTest::newRow("year 0 is no leap year") << 0 << 3 << 1 << 60;
}

void TestDates::daysFromYearStart()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, expected);
    QCOMPARE(GetDaysFromYearStart(year, month, day), expected);
}

void TestDates::daysFromYearStartMatchesCalendar()
{
    // 1900 is divisible by 4 but no leap year, while 2000 is one; 2023 and 2024 add an ordinary
    // year and an ordinary leap year.
    for (int year : {1900, 2000, 2023, 2024}) {
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1))
            QCOMPARE(GetDaysFromYearStart(year, day.month(), day.day()), day.dayOfYear());
    }
}

// Both end days count, so a single day gives 1. A missing date or an end before the start gives 0,
// not a negative number.
void TestDates::daysBetween_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("days");
    QTest::newRow("leap year") << d(2024, 1, 1) << d(2024, 12, 31) << 366;
    QTest::newRow("one day") << d(2024, 5, 5) << d(2024, 5, 5) << 1;
    QTest::newRow("end first") << d(2024, 5, 6) << d(2024, 5, 5) << 0;
    QTest::newRow("no start") << QDate() << d(2024, 5, 5) << 0;
    QTest::newRow("no end") << d(2024, 5, 5) << QDate() << 0;
    QTest::newRow("over new year") << d(2023, 12, 31) << d(2024, 1, 1) << 2;
    // The leap day lies in the second calendar year: 306 days from March to December 2023 plus 60
    // up to 29 February 2024.
    QTest::newRow("tax year with 29 February") << d(2023, 3, 1) << d(2024, 2, 29) << 366;
    QTest::newRow("three years") << d(1999, 1, 1) << d(2001, 12, 31) << 1096;
    QTest::newRow("1900 is no leap year") << d(1900, 1, 1) << d(1900, 12, 31) << 365;
    // 366 days of 2024 and 5 of January 2025 make 371, which is 53 times 7.
    QTest::newRow("53-week tax year") << d(2024, 1, 1) << d(2025, 1, 5) << 371;
    QTest::newRow("far apart") << d(1, 1, 1) << d(9999, 12, 31) << 3652059;
}

void TestDates::daysBetween()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, days);
    QCOMPARE(GetDaysBetween(start, end), days);
}

void TestDates::daysBetweenMatchesCalendar()
{
    const QDate starts[] = {d(1899, 12, 31), d(1999, 2, 28), d(2000, 2, 29), d(2023, 7, 15)};
    for (const QDate &start : starts) {
        // The longer spans follow the leap-year cycle: 1461 days are four years with a leap day,
        // 36524 a century without a leap year at its end, and 146097 a full 400 years. The result
        // is one higher than the span because both ends count.
        for (int span : {0, 1, 59, 365, 366, 1461, 36524, 146097}) {
            const QDate end = start.addDays(span);
            QCOMPARE(GetDaysBetween(start, end), span + 1);
        }
    }
}

void TestDates::daysBeforeAndAfter_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    const QDate s = d(2024, 1, 1), e = d(2024, 12, 31);
    // The date itself belongs to neither side: 182 days before it, 183 after it and the day itself
    // make the 366 days of 2024.
    QTest::newRow("1 July") << s << e << d(2024, 7, 1) << 182 << 183;
    QTest::newRow("on the start") << s << e << s << 0 << 365;
    QTest::newRow("on the end") << s << e << e << 365 << 0;
    // A date outside the period puts the whole of it on one side: all 366 days come after this
    // one, and all come before the date in the next case but one's mirror, 1 June 2025.
    QTest::newRow("before the period") << s << e << d(2023, 6, 1) << 0 << 366;
    QTest::newRow("after the period") << s << e << d(2025, 6, 1) << 366 << 0;
    // Without a start nothing can lie before the date, but the days up to the end are still
    // counted. Without an end both counts are 0, as the next case shows.
    QTest::newRow("no start, never -1 days") << QDate() << e << d(2024, 7, 1) << 0 << 183;
    QTest::newRow("no end") << s << QDate() << d(2024, 7, 1) << 0 << 0;
    QTest::newRow("no dates at all") << QDate() << QDate() << QDate() << 0 << 0;
}

void TestDates::daysBeforeAndAfter()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, date);
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(GetDaysBeforeDate(start, end, date), before);
    QCOMPARE(GetDaysAfterDate(start, end, date), after);
}

void TestDates::monthsBetween_data()
{
    QTest::addColumn<QDate>("a");
    QTest::addColumn<QDate>("b");
    QTest::addColumn<int>("months");
    // Days of the month play no part, and swapping the dates changes nothing. Within one year the
    // result is the difference of the month numbers, 3 - 1 = 2.
    QTest::newRow("same year") << d(2024, 1, 1) << d(2024, 3, 15) << 2;
    QTest::newRow("same year reversed") << d(2024, 3, 15) << d(2024, 1, 1) << 2;
    // Across a year end both end months count: December and January give 2. In the same way June
    // 2022 to June 2024 gives 24 + 1 = 25.
    QTest::newRow("over new year") << d(2023, 12, 1) << d(2024, 1, 1) << 2;
    QTest::newRow("over new year reversed") << d(2024, 1, 1) << d(2023, 12, 1) << 2;
    QTest::newRow("two years") << d(2022, 6, 30) << d(2024, 6, 1) << 25;
}

void TestDates::monthsBetween()
{
    QFETCH(QDate, a);
    QFETCH(QDate, b);
    QFETCH(int, months);
    QCOMPARE(GetMonthsBetween(a, b), months);
}

void TestDates::daysWithinYear_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("inside") << d(2024, 3, 1) << d(2024, 4, 30) << 2024 << 61;
    QTest::newRow("other year") << d(2024, 3, 1) << d(2024, 4, 30) << 2023 << 0;
    // This period is checked year by year: 184 days in 2023, 366 in 2024 and 181 in 2025 add up to
    // its full 731 days.
    QTest::newRow("starts in the year") << d(2023, 7, 1) << d(2025, 6, 30) << 2023 << 184;
    QTest::newRow("whole leap year between") << d(2023, 7, 1) << d(2025, 6, 30) << 2024 << 366;
    QTest::newRow("ends in the year") << d(2023, 7, 1) << d(2025, 6, 30) << 2025 << 181;
    QTest::newRow("after the end") << d(2023, 7, 1) << d(2025, 6, 30) << 2026 << 0;
    QTest::newRow("no start") << QDate() << d(2024, 4, 30) << 2024 << 0;
    QTest::newRow("end first") << d(2024, 4, 30) << d(2024, 3, 1) << 2024 << 0;
}

void TestDates::daysWithinYear()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, year);
    QFETCH(int, days);
    QCOMPARE(GetDaysWithinYear(start, end, year), days);
}

void TestDates::daysInCanada_data()
{
    QTest::addColumn<QDate>("entry");
    QTest::addColumn<QDate>("departure");
    QTest::addColumn<int>("days");
    QTest::newRow("all year") << d(2020, 1, 1) << d(2030, 1, 1) << 366;
    // A missing entry or departure date sets no limit on that side, so with neither the whole of
    // 2024 counts.
    QTest::newRow("no dates") << QDate() << QDate() << 366;
    QTest::newRow("arrived 1 July") << d(2024, 7, 1) << QDate() << 184;
    // The day of departure counts as a day in Canada: 31 + 29 + 1 = 61.
    QTest::newRow("left 1 March") << d(2020, 1, 1) << d(2024, 3, 1) << 61;
    QTest::newRow("March only") << d(2024, 3, 1) << d(2024, 3, 31) << 31;
    QTest::newRow("left before arriving") << d(2024, 5, 1) << d(2024, 3, 1) << 0;
}

void TestDates::daysInCanada()
{
    QFETCH(QDate, entry);
    QFETCH(QDate, departure);
    QFETCH(int, days);
    // The tax year is fixed at 2024, a leap year, so the table's day counts hold for that year
    // alone.
    QCOMPARE(DaysInCanadaInTaxYear(2024, entry, departure), days);
}

void TestDates::age()
{
    // The age is the one reached by the end of the year: 2026 - 1980 = 46, even for a birthday on
    // 31 December.
    QCOMPARE(GetAge(2026, d(1980, 12, 31)), 46);
    // A null QDate has year 0, so the subtraction gives the year itself. A caller has to check for
    // a missing birth date on its own.
    QCOMPARE(GetAge(2026, QDate()), 2026);
}

// Creates no application object, so tests added here must not rely on an event loop.
QTEST_APPLESS_MAIN(TestDates)
#include "tst_dates.moc"
