/*
 * Checks the text helpers directly: number and time conversion, extraction of raw digits and
 * postcodes, trimming, wrapping, fixed-width records and case folding. Where a helper has many
 * cases, a _data slot fills a table and the slot of the same name runs once per row, comparing the
 * helper's result with the expected column. Several outputs are filled with old text before the
 * call, so a helper that appends or leaves its output alone is noticed. The slots share no
 * members, and the one that changes the process-wide locales restores them before it compares
 * anything.
 */
#include "util/texthelpers.h"

#include <QtTest>
#include <clocale>

class TestTextHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: one ending in _data is not run as a test but feeds rows to the
    // slot without the suffix, so the two have to be renamed together.
    void doubleToString_data();
    void doubleToString();
    void stringToDouble_data();
    void stringToDouble();
    void timeTexts_data();
    void timeTexts();
    void numbersIgnoreUserLocale();
    void rawForms_data();
    void rawForms();
    void characterClasses();
    void predicates();
    void removeContinuousSpace_data();
    void removeContinuousSpace();
    void trimSpaces_data();
    void trimSpaces();
    void wrap_data();
    void wrap();
    void fixedWidth_data();
    void fixedWidth();
    void addressRecord();
    void addressForPrint();
    void keywordCut_data();
    void keywordCut();
    void phoneText_data();
    void phoneText();
    void stricmpFolding();
    void currentTime();
};

// The sign of decimals matters. A positive count drops the fraction of a whole value, so 12.0 with
// 2 gives "12" while 12.5 gives "12.50". A negative count keeps the zeros, so 12.0 with -2 gives
// "12.00".
void TestTextHelpers::doubleToString_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12.5 d2") << 12.5 << 2 << "12.50";
    QTest::newRow("12 d2 drops zeros") << 12.0 << 2 << "12";
    QTest::newRow("0 d0 counts as 2") << 0.0 << 0 << "0";
    QTest::newRow("1.234 d0") << 1.234 << 0 << "1.23";
    // With -2, a value that rounds to zero at two places becomes empty text, and 0.004 is such a
    // value. With -1, zero is still written out, as "0.0".
    QTest::newRow("0 d-2 empty") << 0.0 << -2 << "";
    QTest::newRow("0.004 d-2 empty") << 0.004 << -2 << "";
    QTest::newRow("12 d-2 keeps zeros") << 12.0 << -2 << "12.00";
    QTest::newRow("0 d-1 stays") << 0.0 << -1 << "0.0";
    QTest::newRow("1.5 d1") << 1.5 << 1 << "1.5";
    QTest::newRow("100 d3") << 100.0 << 3 << "100";
    QTest::newRow("negative") << -87.5 << 2 << "-87.50";
    QTest::newRow("negative whole") << -150.0 << 2 << "-150";
    // Plain formatting of -0.001 to two places would give "-0.00"; the sign has to go along with
    // the fraction.
    QTest::newRow("small negative is plain 0") << -0.001 << 2 << "0";
    QTest::newRow("small negative d-2 empty") << -0.004 << -2 << "";
    QTest::newRow("negative zero") << -0.0 << 2 << "0";
}

void TestTextHelpers::doubleToString()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    CString out("previous");
    myDoubleToString(value, decimals, out);
    QCOMPARE(out.m_str, expected);
}

// Commas, brackets and double quotes are dropped first, and the rest must be a plain number as a
// whole. There is no partial parse: "12abc" gives 0.0 and not 12. Brackets do not mean a negative
// amount, so "(12)" is 12.0.
void TestTextHelpers::stringToDouble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("thousands") << QByteArray("1,234.50") << 1234.5;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("trailing letters") << QByteArray("12abc") << 0.0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5.0;
    QTest::newRow("brackets are dropped") << QByteArray("(12)") << 12.0;
    QTest::newRow("negative") << QByteArray("-3.25") << -3.25;
    QTest::newRow("leading space") << QByteArray(" 12") << 0.0;
    QTest::newRow("dollar sign") << QByteArray("$12") << 0.0;
    QTest::newRow("two minus signs") << QByteArray("--5") << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << 0.0;
    QTest::newRow("only a sign") << QByteArray("-") << 0.0;
    QTest::newRow("only dropped chars") << QByteArray("(#)") << 0.0;
    QTest::newRow("exponent is not a plain number") << QByteArray("1e5") << 0.0;
    QTest::newRow("quoted") << QByteArray("\"7\"") << 7.0;
    // The table holds bytes rather than QString so that a lone 0xE9 reaches the helper
    // unconverted.
    QTest::newRow("latin1 byte") << QByteArray("5\xE9") << 0.0;
}

void TestTextHelpers::stringToDouble()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QCOMPARE(myStringToDouble(text.toStdString()), expected);
}

// Results are two digits, held within 0 to 23 for hours and 0 to 59 for minutes. Unreadable or
// empty text counts as 0, and a fraction is cut, not rounded: "9.9" gives "09".
void TestTextHelpers::timeTexts_data()
{
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("h 7") << true << "7" << "07";
    QTest::newRow("h 23") << true << "23" << "23";
    QTest::newRow("h 24 clamps") << true << "24" << "23";
    QTest::newRow("h fraction cut") << true << "9.9" << "09";
    QTest::newRow("h negative") << true << "-3" << "00";
    QTest::newRow("m 75 clamps") << false << "75" << "59";
    QTest::newRow("m abc") << false << "abc" << "00";
    QTest::newRow("m empty") << false << "" << "00";
    // Too large for a 64-bit integer, yet it must clamp to 59 like 75 does, not wrap round or
    // count as unreadable.
    QTest::newRow("m huge") << false << "99999999999999999999999" << "59";
    QTest::newRow("m 05 unchanged") << false << "05" << "05";
}

void TestTextHelpers::timeTexts()
{
    QFETCH(bool, hours);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CString value(text);
    // Both helpers rewrite their argument in place and return 0 even when the text had to be
    // corrected.
    QCOMPARE(hours ? myStringTimeHourValidate(value) : myStringTimeMinsValidate(value), 0);
    QCOMPARE(value.m_str, expected);
}

void TestTextHelpers::numbersIgnoreUserLocale()
{
    // A default-constructed QLocale takes on the current default, so it has to be made before
    // setDefault.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A null name only queries the locale. The returned buffer may be overwritten by the next
    // setlocale call, hence the copy into a std::string.
    const std::string previous = setlocale(LC_ALL, nullptr);
    // A comma-decimal C locale where one is installed; the Qt default above
    // covers machines without it.
    if (!setlocale(LC_ALL, "de_DE.UTF-8"))
        setlocale(LC_ALL, "fr_FR.UTF-8");

    CString out;
    // A conversion that followed the locale would write "1234,50" here and take the comma in
    // "1,234.5" for the decimal point.
    myDoubleToString(1234.5, 2, out);
    const double parsed = myStringToDouble("1,234.5");
    CString minutes("7");
    myStringTimeMinsValidate(minutes);

    // Both locales are restored before the comparisons, because a failing QCOMPARE returns from
    // the slot at once and would leave later tests running under the changed ones.
    setlocale(LC_ALL, previous.c_str());
    QLocale::setDefault(before);
    QCOMPARE(out.m_str, QStringLiteral("1234.50"));
    QCOMPARE(parsed, 1234.5);
    QCOMPARE(minutes.m_str, QStringLiteral("07"));
}

void TestTextHelpers::rawForms_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("phone digits") << "phone" << "(613) 555-1234" << "6135551234";
    // Filling adds zeros on the right up to ten digits. It never shortens: the eleven digits of
    // the next row stay.
    QTest::newRow("phone fill") << "phonefill" << "61" << "6100000000";
    QTest::newRow("phone fill long kept") << "phonefill" << "1-613-555-1234" << "16135551234";
    QTest::newRow("phone no fill") << "phone" << "61" << "61";
    // U+0661 and U+00B2 are numeric characters in Unicode but not ASCII digits, so only the 6 may
    // remain.
    QTest::newRow("phone non-latin digit ignored") << "phone" << QString::fromUtf8("6\u0661\u00B2") << "6";
    QTest::newRow("numstr") << "num" << "A1-b2 3" << "123";
    QTest::newRow("ca spaced") << "ca" << "k1a 0b1" << "K1A0B1";
    QTest::newRow("ca leading digit") << "ca" << "1K1A0B1" << "K1A0B1";
    // The result fits a strict letter, digit, letter order: B is taken, o and x are passed over
    // while a digit is due, 1 is taken, and 2 is passed over because a letter is due.
    QTest::newRow("ca box") << "ca" << "Box 12" << "B1";
    QTest::newRow("ca stops at six") << "ca" << "K1A0B1C2" << "K1A0B1";
    QTest::newRow("raw postcode same") << "raw" << "k1a-0b1" << "K1A0B1";
    // Trimming has to come before the cut to five characters; the other way round only "123" would
    // be left.
    QTest::newRow("us trimmed and cut") << "us" << "  12345-6789 " << "12345";
    QTest::newRow("date") << "date" << "31/12/2025" << "20251231";
    QTest::newRow("date short") << "date" << "31/12" << "1231";
    // The all-lower and all-upper spellings are removed, the mixed "c/O" stays, so the match is
    // not simply case-insensitive.
    QTest::newRow("purified") << "purify" << "c/o Ann C/O Bob c/O Cy" << "Ann Bob c/O Cy";
    QTest::newRow("leading 3") << "lead3" << "abcdef" << "abc";
    QTest::newRow("leading of short") << "lead3" << "ab" << "ab";
}

void TestTextHelpers::rawForms()
{
    QFETCH(QString, op);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const CString in(text);
    CString got;
    // An op that matches no branch leaves got empty, so a misspelt name in the table fails the
    // comparison unless the row expects empty text.
    if (op == "phone")
        got = GetRawPhoneStr(in, false);
    else if (op == "phonefill")
        got = GetRawPhoneStr(in, true);
    else if (op == "num")
        got = GetNumStr(in, true, 3);
    else if (op == "ca")
        got = GetCARawPostcode(in);
    else if (op == "raw")
        got = GetRawPostcode(in);
    else if (op == "us")
        got = GetUSRawPostcode(in);
    else if (op == "date")
        got = GetRawDate(in);
    else if (op == "purify")
        got = GetPurifiedAddr(in);
    else if (op == "lead3")
        got = getLeadingString(in, 3);
    QCOMPARE(got.m_str, expected);
}

void TestTextHelpers::characterClasses()
{
    int diacritics = 0;
    // The counter is an int because an unsigned short could never reach 0x10000 and the loop would
    // not end.
    for (int c = 0; c < 0x10000; ++c)
        diacritics += isCharDiacritic(static_cast<unsigned short>(c)) ? 1 : 0;
    // The total catches a code wrongly added or lost anywhere in the 16-bit range, but not one
    // exchanged for another; the named codes below pin some of those.
    QCOMPARE(diacritics, 60);
    // These two are the multiplication and division signs, which count as diacritics here although
    // they are not letters.
    QVERIFY(isCharDiacritic(0xD7) && isCharDiacritic(0xF7));
    QVERIFY(!isCharDiacritic(0xC5) && !isCharDiacritic(0xBF));

    const QByteArray alphaLike("-_+$%<>");
    // From 128 up the value turns negative where char is signed; such bytes must not fall into any
    // of these classes.
    for (int c = 1; c < 256; ++c) {
        const char ch = char(c);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        QCOMPARE(isAlphabetic(ch), letter);
        QCOMPARE(Is26NormalChar(ch), letter);
        QCOMPARE(isNumeric(ch), c >= '0' && c <= '9');
        QCOMPARE(IsDigitChar(ch), c >= '0' && c <= '9');
        QCOMPARE(IsAlphaChar(ch), letter || alphaLike.contains(ch));
    }
}

// Empty text is not treated alike: IsDigits refuses it, while IsAllZeroString and isNumericStr
// accept it.
void TestTextHelpers::predicates()
{
    QVERIFY(IsDigits("0123"));
    QVERIFY(!IsDigits(""));
    QVERIFY(!IsDigits(nullptr));
    QVERIFY(!IsDigits("12 3"));

    QVERIFY(IsAllZeroString(CString("000")));
    QVERIFY(IsAllZeroString(CString()));
    QVERIFY(!IsAllZeroString(CString("0 0")));

    QVERIFY(StringHasChars(CString("a,b"), ",;"));
    QVERIFY(!StringHasChars(CString("ab"), ",;"));
    QVERIFY(!StringHasChars(CString("ab"), nullptr));

    QVERIFY(stringEndwith(CString("report.PDF"), ".pdf", false));
    QVERIFY(!stringEndwith(CString("report.PDF"), ".pdf", true));
    QVERIFY(!stringEndwith(CString("df"), ".pdf", false));

    QVERIFY(isNumericStr(CString(""), true));
    // Without the strict flag, signs and a point are accepted wherever they stand, so a true
    // result does not promise that the text parses as a number.
    QVERIFY(isNumericStr(CString("-1.5+"), false));
    QVERIFY(!isNumericStr(CString("-1.5"), true));
    QVERIFY(!isNumericStr(CString("1 5"), false));
    QVERIFY(!isNumericStr(CString(QString::fromUtf8("\u0661")), false));

    QCOMPARE(GetOneIfZero(0.0), 1.0);
    // The cut-off lies between 0.0089 and 0.009 and goes by size, not sign, since -4.0 comes back
    // unchanged.
    QCOMPARE(GetOneIfZero(-0.0089), 1.0);
    QCOMPARE(GetOneIfZero(0.009), 0.009);
    QCOMPARE(GetOneIfZero(-4.0), -4.0);

    // This helper appends: the x already in the output stays in front of the digits found.
    CString digits("x");
    GetPureDigitStr(CString("a1b2"), digits);
    QCOMPARE(digits.m_str, QStringLiteral("x12"));

    CString unchanged(" a  b ");
    PurifyT2String(unchanged);
    QCOMPARE(unchanged.m_str, QStringLiteral(" a  b "));
}

void TestTextHelpers::removeContinuousSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four spaces become two") << "a    b" << "a  b";
    QTest::newRow("three spaces become two") << "   " << "  ";
    QTest::newRow("single kept") << "a b" << "a b";
    QTest::newRow("empty") << "" << "";
}

void TestTextHelpers::removeContinuousSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The call below needs its leading :: because the slot has the same name and would hide the
    // global helper. Runs of blanks shrink to two, not to one.
    CString value(text);
    ::removeContinuousSpace(value);
    QCOMPARE(value.m_str, expected);
}

void TestTextHelpers::trimSpaces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("tab and space") << QByteArray("\tx ") << QByteArray("x");
    // Text made only of blanks and tabs is left whole instead of becoming empty, so a caller
    // cannot detect blank input by trimming and testing for empty.
    QTest::newRow("only blanks kept") << QByteArray("   ") << QByteArray("   ");
    QTest::newRow("blank and tab kept") << QByteArray(" \t") << QByteArray(" \t");
    QTest::newRow("inner kept") << QByteArray(" a b ") << QByteArray("a b");
    QTest::newRow("line feed is not trimmed") << QByteArray("a\n") << QByteArray("a\n");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestTextHelpers::trimSpaces()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    std::string s = text.toStdString();
    ::trimSpaces(s);
    QCOMPARE(QByteArray::fromStdString(s), expected);
}

void TestTextHelpers::wrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    // The first five characters are "abc d". The break goes before their last blank, which then
    // opens the next line. " defg" fills five places with its only blank at the start, so that
    // line is cut hard and h is left over.
    QTest::newRow("break before last space") << "abc defgh" << 5 << "abc\n defg\nh";
    QTest::newRow("no space") << "abcdefgh" << 5 << "abcde\nfgh";
    QTest::newRow("space at break dropped") << "abcde fgh" << 5 << "abcde\nfgh";
    QTest::newRow("line ends reset the count") << "abc\r\nabcde" << 5 << "abc\r\nabcde";
    QTest::newRow("fits") << "abc" << 5 << "abc";
    QTest::newRow("empty") << "" << 5 << "";
    // The width counts characters, not bytes: a euro sign takes three bytes in UTF-8, yet two of
    // them fit into a width of 2.
    QTest::newRow("non-latin kept") << QString::fromUtf8("\u20AC\u20AC\u20AC") << 2
                                    << QString::fromUtf8("\u20AC\u20AC\n\u20AC");
    // With no room at all, a break goes before each character, and no text is lost.
    QTest::newRow("zero width") << "ab" << 0 << "\na\nb";
}

void TestTextHelpers::wrap()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, expected);
    CString out("old");
    formatStringToMaxCharsPerLine(CString(text), max, out);
    QCOMPARE(out.m_str, expected);
}

void TestTextHelpers::fixedWidth_data()
{
    QTest::addColumn<QByteArray>("source");
    // constData() on a null QByteArray still gives a valid pointer to empty text, so passing a
    // real null pointer needs its own flag.
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("trim and fill") << QByteArray("  ab  ") << false << 4 << "ab  ";
    QTest::newRow("cut") << QByteArray("abcdef") << false << 4 << "abcd";
    QTest::newRow("null") << QByteArray() << true << 3 << "   ";
    QTest::newRow("null width 0") << QByteArray() << true << 0 << "";
    QTest::newRow("negative width") << QByteArray("ab") << false << -2 << "";
    QTest::newRow("latin1") << QByteArray("\xE9t\xE9") << false << 4 << QString::fromUtf8("\u00E9t\u00E9 ");
    // 0xA0 is the no-break space in Latin-1. QString's own trimming would strip it; here it has to
    // stay as text.
    QTest::newRow("no-break space is text") << QByteArray("\xA0x") << false << 3 << QString::fromUtf8("\u00A0x ");
}

void TestTextHelpers::fixedWidth()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, null);
    QFETCH(int, width);
    QFETCH(QString, expected);
    CString out("old");
    makeStringToFixLengthStringByTrailingSpaces(out, null ? nullptr : source.constData(), width);
    QCOMPARE(out.m_str, expected);
}

void TestTextHelpers::addressRecord()
{
    CString out;
    // The record is 30 + 30 + 30 + 2 + 2 + 10 = 104 characters: two street lines, city, province,
    // country and postcode. The arguments come in a different order, country first.
    formatStringToT2AddrIn104Letters(out, "ca", "ON", "Ottawa", " 123 Main St ", nullptr, "K1A 0B1");
    QCOMPARE(out.GetLength(), 104);
    QCOMPARE(out.m_str.mid(0, 30), QStringLiteral("123 Main St").leftJustified(30));
    QCOMPARE(out.m_str.mid(30, 30), QString(30, QLatin1Char(' ')));
    QCOMPARE(out.m_str.mid(60, 30), QStringLiteral("Ottawa").leftJustified(30));
    QCOMPARE(out.m_str.mid(90, 2), QStringLiteral("ON"));
    QCOMPARE(out.m_str.mid(92, 2), QStringLiteral("ca"));
    QCOMPARE(out.m_str.mid(94, 10), QStringLiteral("K1A0B1    "));

    formatStringToT2AddrIn104Letters(out, "FR", "ON", "Paris", "1 rue de la Paix and a line far too long", "",
                                     "75 002");
    QCOMPARE(out.GetLength(), 104);
    QCOMPARE(out.m_str.mid(0, 30), QStringLiteral("1 rue de la Paix and a line fa"));
    // The province is blanked for FR, although ON was passed, while the CA and US records keep
    // theirs.
    QCOMPARE(out.m_str.mid(90, 4), QStringLiteral("  FR"));
    QCOMPARE(out.m_str.mid(94, 10), QStringLiteral("75002     "));

    formatStringToT2AddrIn104Letters(out, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(out.m_str, QString(104, QLatin1Char(' ')));

    formatStringToT2AddrIn104Letters(out, "US", "NY", "", "", "", "12345 6789 0000");
    QCOMPARE(out.m_str.mid(90, 4), QStringLiteral("NYUS"));
    // Blanks are removed before the cut to ten characters; cutting first would leave only nine
    // digits.
    QCOMPARE(out.m_str.mid(94, 10), QStringLiteral("1234567890"));
}

void TestTextHelpers::addressForPrint()
{
    CString out;
    formatStringToT2AddrForPrint(out, "CA", "ON", " Ottawa ", " 1 Main ", "", "K1A 0B1");
    QCOMPARE(out.m_str, QStringLiteral("1 Main Ottawa K1A0B1"));
    formatStringToT2AddrForPrint(out, "CA", "ON", nullptr, "", "Suite 2", nullptr);
    // The separating blank goes in front of a later part even when nothing precedes it, which
    // gives the leading blank here.
    QCOMPARE(out.m_str, QStringLiteral(" Suite 2"));
}

void TestTextHelpers::keywordCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut at key before keyword") << "junk<x><Return>" << "RETURN" << "<Return>";
    // The search runs back from the keyword, found without regard to case, to the nearest key
    // character: "a<b" goes and the text from the last "<" on stays.
    QTest::newRow("nearest key wins") << "a<b<c Return" << "return" << "<c Return";
    QTest::newRow("keyword absent") << "a<b" << "return" << "a<b";
    QTest::newRow("keyword at start") << "Return<" << "return" << "Return<";
    QTest::newRow("key only at first char") << "<abc return" << "return" << "<abc return";
    QTest::newRow("no key") << "abc return" << "return" << "abc return";
}

void TestTextHelpers::keywordCut()
{
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(QString, expected);
    CString value(text);
    removeBeforeKeywordFromKeyChar(value, keyword.toUtf8().constData(), '<');
    QCOMPARE(value.m_str, expected);
}

void TestTextHelpers::phoneText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    // The first three characters go into the brackets and the rest follows the hyphen. Shorter
    // text is filled with blanks to three, and text that already starts with a bracket passes
    // unchanged.
    QTest::newRow("ten digits") << QByteArray("6135551234") << "(613)-5551234";
    QTest::newRow("already bracketed") << QByteArray("(613) 555") << "(613) 555";
    QTest::newRow("short is filled") << QByteArray("61") << "(61 )-";
    QTest::newRow("empty") << QByteArray("") << "(   )-";
}

void TestTextHelpers::phoneText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    CString out("old");
    myStringToPhone(text.constData(), out);
    QCOMPARE(out.m_str, expected);
}

void TestTextHelpers::stricmpFolding()
{
    // Unequal texts are checked by sign only, so the size of the returned number is left open.
    QVERIFY(stricmp("ABC", "abd") < 0);
    QVERIFY(stricmp("abd", "ABC") > 0);
    QCOMPARE(stricmp("NR", "nr"), 0);
    QVERIFY(stricmp("ab", "abc") < 0);
    QCOMPARE(stricmp("", ""), 0);
    QCOMPARE(stricmp(nullptr, ""), 0);
    // Only ASCII folds: Latin-1 letters compare as bytes.
    QVERIFY(stricmp("\xC9", "\xE9") != 0);
}

void TestTextHelpers::currentTime()
{
    CString out;
    getCurTimeStr(out, nullptr);
    QVERIFY(QDateTime::fromString(out.m_str, QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    getCurTimeStr(out, "yyyy");
    QCOMPARE(out.m_str, QString::number(QDate::currentDate().year()));
}

// No application object is created, so tests added here cannot rely on an event loop. The moc
// output is included below because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
