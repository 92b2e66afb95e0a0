/*
 * Runs validation functions for form fields against one table of rows, where a row names a check,
 * gives the raw bytes and says whether they must pass. The name is looked up in a map of small
 * adapters that bring functions with differing signatures to one shape, so a new case needs only a
 * row and a new function one map entry. What that shape cannot express has its own slots: null
 * pointers, lists of extra accepted values, changes made to the argument, and comparisons between
 * list items. The slots pass no results to one another, so their order does not matter.
 */
#include "util/checks.h"

#include <QtTest>
#include <functional>
#include <map>

namespace {

using Check = std::function<bool(const QByteArray &)>;

// Decodes through QString because CString's 8-bit constructor makes one character of each byte:
// the bytes C3 A9 would arrive as two characters instead of one é.
CString text(const QByteArray &utf8) { return CString(QString::fromUtf8(utf8)); }

// Each check under a short name; C-string checks get the row's bytes as
// they are, CString checks the row decoded as UTF-8.
const std::map<QString, Check> &checks()
{
    // Built on the first call and then kept, so the iterators that the test takes from two
    // separate calls belong to the same map; returning a copy would make comparing find() with
    // end() meaningless. The two address checks trim their argument in place, so their entries
    // first put the text into a local variable.
    static const std::map<QString, Check> table = {
        {"mod10", [](const QByteArray &s) { return CheckMod10(s.constData()); }},
        {"sin", [](const QByteArray &s) { return CheckSIN(s.constData()); }},
        {"nisa", [](const QByteArray &s) { return CheckNISAPIN(s.constData()); }},
        {"date", [](const QByteArray &s) { return CheckDate(s.constData()); }},
        {"name", [](const QByteArray &s) { return CheckName(s.constData()); }},
        {"spouse", [](const QByteArray &s) { return CheckSpouseName(s.constData()); }},
        {"busname", [](const QByteArray &s) { return CheckBusiName(text(s)); }},
        {"city", [](const QByteArray &s) { return CheckCityName(text(s)); }},
        {"capost", [](const QByteArray &s) { return CheckCAPostCode(s.constData()); }},
        {"uspost", [](const QByteArray &s) { return CheckUSPostCode(s.constData()); }},
        {"country", [](const QByteArray &s) { return CheckCountryCode(s.constData()); }},
        {"alphaspace", [](const QByteArray &s) { return CheckIsAlphaOrSpace(text(s)); }},
        {"digits", [](const QByteArray &s) { return CheckIsDigitStr(text(s), 0); }},
        {"partnernum", [](const QByteArray &s) { return CheckPartnershipNumber(text(s)); }},
        {"partnerfile", [](const QByteArray &s) { return CheckPartnershipIDOrFileID(text(s)); }},
        {"shelter", [](const QByteArray &s) { return CheckTaxShelterNumber(text(s)); }},
        {"sred", [](const QByteArray &s) { return CheckSREDFieldCode(s.constData()); }},
        {"trust", [](const QByteArray &s) { return CheckTrustNumber(s.constData()); }},
        {"partnerid", [](const QByteArray &s) { return CheckPartnershipID(s.constData()); }},
        {"bn", [](const QByteArray &s) { return CheckBusiNum(s.constData()); }},
        {"bn2", [](const QByteArray &s) { return CheckBusiNum2(s.constData()); }},
        {"gst", [](const QByteArray &s) { return CheckGSTAccountNumber(text(s)); }},
        {"phone", [](const QByteArray &s) { return CheckPhoneNumber(text(s)); }},
        {"phonezeros", [](const QByteArray &s) { return CheckPhoneNumber(text(s), true); }},
        {"flatphone", [](const QByteArray &s) { return CheckPhoneFlatEditNumber(text(s), false); }},
        {"hassome", [](const QByteArray &s) { return ChkPhoneStrHasSomething(text(s)); }},
        {"address", [](const QByteArray &s) { CString t = text(s); return CheckAddress(t); }},
        {"addrco", [](const QByteArray &s) { CString t = text(s); return CheckAddrCO(t); }},
        {"t2chars", [](const QByteArray &s) { return CheckT2ValidChar(text(s)); }},
        {"email", [](const QByteArray &s) { return checkEmail(s.constData()); }},
    };
    return table;
}

} // namespace

// QtTest feeds a slot from the one that has the same name plus _data. The member checks() hides
// the free function of that name, which is why the test body has to write ::checks().
class TestChecks : public QObject
{
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void nullArgumentsAreRefused();
    void filingCharacterSet();
    void specialValueLists();
    void addressTrimsInPlace();
    void duplicates_data();
    void duplicates();
    void amongList();
};

// The columns must be declared before the first row, and a row must stream its values in the same
// order and with the same types.
void TestChecks::checks_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    // Names the row after the check and its input, so a failure report shows which bytes were
    // judged wrongly.
    auto row = [](const char *check, const QByteArray &value, bool valid) {
        QTest::addRow("%s '%s'", check, value.constData()) << QString::fromLatin1(check) << value << valid;
    };

    row("mod10", "0", true);
    row("mod10", "5", false);
    row("mod10", "", false);
    row("mod10", "00", false);
    row("mod10", "0000000000000000", false);
    // Worked sum, doubling every second digit from the right and subtracting 9 from results above
    // 9: 3+2+7+7+9+6+7+4+9+9+7 = 70, a multiple of 10. With a final 0, as in the next row, the sum
    // is 67 and the number fails.
    row("mod10", "79927398713", true);
    row("mod10", "79927398710", false);
    row("mod10", "046454286", true);
    row("mod10", "0464a4286", false);
    row("mod10", QByteArray(201, '0'), true);

    // The sum is 6+7+2+8+5+8+6+8+0 = 50. Changing the last digit to 7 gives 51, so the next row
    // fails on the checksum alone, while the ones after it fail on form.
    row("sin", "046454286", true);
    row("sin", "046454287", false);
    row("sin", "04645428a", false);
    row("sin", "046 454 286", false);
    row("sin", "0464542860", false);
    row("sin", "", false);

    row("nisa", "10000008", true);
    row("nisa", "20000006", true);
    row("nisa", "10000002", false);
    // The checksum is good here (4, plus 3 doubled to 6, is 10), so this row shows that a valid
    // sum is not enough. What sets it apart from the two accepted numbers is the leading 3.
    row("nisa", "30000004", false);
    row("nisa", "1000000", false);
    row("nisa", "1 000008", false);

    row("date", "20251231", true);
    // Only the first eight characters have to be digits; text after them is ignored. Seven digits,
    // or a hyphen in fifth place, fail.
    row("date", "20251231 extra", true);
    row("date", "2025123", false);
    row("date", "2025-12-31", false);

    row("name", "O'Neil", true);
    // A hyphen may end a name but not begin it, and a digit may follow letters but not come first,
    // as the refused -Smith and 1Smith show.
    row("name", "Smith-", true);
    row("name", "A", true);
    row("name", "", true);
    row("name", "Jean-Paul 2", true);
    row("name", "Ab", true);
    row("name", "Smith Jr.", false);
    row("name", "-Smith", false);
    row("name", "Smith & Co", false);
    row("name", "A_B", false);
    row("name", "A!", false);
    row("name", "1Smith", false);
    row("name", "\xC3\x89lise", true);          // Élise
    row("name", "Zo\xC3\xA9", true);            // Zoé
    row("name", "\xC3\x89", true);              // É
    // The sign × is C3 97 and ÷ is C3 B7, in the middle of the accented letters that share the
    // lead byte C3, so accepting that whole range would let both through. The literal is split
    // because a and b are hex digits and would otherwise be read as part of the escape.
    row("name", "\xC3\x97" "ab", false);        // × is not a letter
    row("name", "Ab\xC3\xB7", false);           // neither is ÷
    row("spouse", "Smith & Co", false);
    row("spouse", "Mary Ann", true);
    row("busname", "\xC3\x89" "cole Saint-Luc", true);
    row("busname", "Acme (2025) Inc", false);
    row("busname", "Caf\xE2\x82\xAC Inc", true); // bytes of € pass in the middle

    row("city", "Saint-J\xC3\xA9r\xC3\xB4me", true);
    // The full stop passes for a city, though the name check refuses it in "Smith Jr.".
    row("city", "St. John's", true);
    row("city", "Ottawa/Gatineau", true);
    row("city", "", true);
    row("city", "Town#1", false);
    row("city", "\xC3\x85land", false);          // Å is not in the table
    row("city", "\xE5\x8C\x97\xE4\xBA\xAC", false);

    row("capost", "K1A0B1", true);
    row("capost", "K1A 0B1", true);
    row("capost", "k1a-0b1", true);
    // After a separated code, a space and further text are ignored. Without the separator a
    // seventh character is an error, as in K1A0B1X below.
    row("capost", "K1A 0B1 extra", true);
    row("capost", "K1A_0B1", false);
    row("capost", "K1A0B", false);
    row("capost", "K1A0B1X", false);
    row("capost", "1KA0B1", false);

    row("uspost", "12345", true);
    row("uspost", "123456789", true);
    row("uspost", "12345-6789", true);
    // Hyphens are skipped wherever they stand and only the digits count: five here, nine in
    // 12345-6789. Six digits fail.
    row("uspost", "1-2-3-4-5", true);
    row("uspost", "1234", false);
    row("uspost", "123456", false);
    row("uspost", "1234A", false);

    row("country", "CAN", true);
    row("country", "can", false);
    row("country", "CA", false);
    row("country", "CANA", false);

    // Despite its short name, this check also lets a set of symbols through, but neither digits
    // nor accented letters.
    row("alphaspace", "ab -_+$%<>", true);
    row("alphaspace", "", true);
    row("alphaspace", "a1", false);
    row("alphaspace", "\xC3\xA9", false);

    row("digits", "0123", true);
    row("digits", "", true);
    row("digits", "12a", false);
    // QChar::isDigit() accepts this character, so the row holds the check to the ASCII digits 0 to
    // 9.
    row("digits", "\xD9\xA1", false);            // Arabic-Indic one

    row("partnernum", "123456789", true);
    row("partnernum", "12345678", false);
    row("partnerfile", "12345678a", false);
    // Nine zeros pass: the check looks at length and digits, not at whether the number could be in
    // use.
    row("partnerfile", "000000000", true);

    row("shelter", "TS123456", true);
    row("shelter", "ts123456", true);
    row("shelter", "TX123456", false);
    row("shelter", "TS12345", false);
    row("shelter", "TS12345a", false);

    row("sred", "1234.56", true);
    // Two layouts pass, both seven characters long: one point after four digits, or points after
    // the first and third digits.
    row("sred", "2.01.02", true);
    row("sred", "12345678", false);
    row("sred", "12a4.56", false);

    row("trust", "T12345678", true);
    row("trust", "t12345678", true);
    row("trust", "A12345678", true);
    // Lower case is accepted for the T prefix only; the same number with a capital A passes.
    row("trust", "a12345678", false);
    row("trust", "T1234567", false);
    row("trust", "T1234567X", false);

    // The nine digits sum to 2+7+7+3+5+8+3+4+1 = 40. Ending in 1 they give 39 and fail. Nine zeros
    // pass with RZ, whereas the bn rows below refuse them with RC.
    row("partnerid", "123456782RZ0001", true);
    row("partnerid", "000000000RZ0001", true);
    row("partnerid", "123456781RZ0001", false);
    row("partnerid", "123456782RC0001", false);

    row("bn", "123456782RC0001", true);
    row("bn", "123456782rc0001", true);
    row("bn", "123456782RT0001", false);
    row("bn", "000000000RC0001", false);
    row("bn", "123456781RC0001", false);
    row("bn", "123456782RC000A", false);
    row("bn", "123456782RC000", false);
    row("bn", " 123456782RC0001", false);
    row("bn", "12345678aRC0001", false);
    // This variant takes NR, in either case, besides an ordinary number. It does not trim, so a
    // leading blank makes NR fail.
    row("bn2", "nr", true);
    row("bn2", "NR", true);
    row("bn2", " NR", false);
    row("bn2", "123456782RC0001", true);
    row("bn2", "", false);

    // The digits 123456789 give a mod-10 sum of 47, so this row passing shows that no checksum is
    // applied here. Nine zeros are still refused.
    row("gst", "123456789RT0001", true);
    row("gst", "123456789rt0001", true);
    row("gst", "123456789RC0001", false);
    row("gst", "000000000RT0001", false);

    row("phone", "(613) 555-1234", true);
    row("phone", "1-613-555-1234", true);
    row("phone", "555-1234", false);
    row("phone", "000-000-0000", false);
    row("phone", "00000000000", true);
    // The second argument lets ten zeros through but does not relax the length: the seven digits
    // of 555-1234 still fail.
    row("phonezeros", "000-000-0000", true);
    row("phonezeros", "555-1234", false);
    row("flatphone", "(613) 555-1234", true);
    row("flatphone", "000-000-0000", false);
    row("flatphone", "613.555.1234", true);
    row("hassome", "", false);
    row("hassome", "613", true);
    // One digit other than zero is enough. Blanks between the zeros do not count as content.
    row("hassome", "000 000 0001", true);
    row("hassome", "000 000 0000", false);

    row("address", "123 Main St., Apt #4", true);
    row("address", "123 Main St, Apt 4", true);
    row("address", "Unit (4) Main", true);
    row("address", "Apt 4.", true);
    // The text is trimmed first, so blanks become an empty address, and that is accepted.
    row("address", "   ", true);
    row("address", "c/o John", false);
    row("address", "Box 1 C/O Ann", false);
    row("address", "PO a/s Main", false);
    row("address", "C/o John", true);                // mixed-case marker is not caught
    // The place of a sign matters: # and the full stop pass inside an address, and a full stop may
    // end it, but neither may begin it. A hyphen or semicolon at the end is refused.
    row("address", "#4 Main", false);
    row("address", ".5 Main", false);
    row("address", "Main St -", false);
    row("address", "Main St;", false);
    row("address", "12 Main\tSt", false);
    row("address", "12 Main St $", false);
    row("address", "123 rue L\xC3\xA9vis", true);
    row("address", "\xC3\x89" "cole 12", true);
    row("address", "12 Main \xE2\x82\xAC", false);
    // Stricter than the address check, which accepts this same text: the comma is refused here,
    // and so are the parentheses below.
    row("addrco", "123 Main St, Apt 4", false);
    row("addrco", "123 Main St", true);
    row("addrco", "12 A&B St", true);
    row("addrco", "Unit (4) Main", false);

    row("t2chars", "Caf\xC3\xA9 & Fils", true);
    row("t2chars", "", true);
    row("t2chars", "\xC3\x87" "a ~`", true);
    // These bytes decode to U+0091 and U+0092, which are control codes in Latin-1 yet belong to
    // the accepted set.
    row("t2chars", "\xC2\x91quoted\xC2\x92", true);
    row("t2chars", "5 \xC2\xB5m", false);           // µ
    row("t2chars", "\xC2\xA4", false);              // ¤
    row("t2chars", "\xE2\x82\xAC", false);          // €
    row("t2chars", "\xC3\x85", false);              // Å
    row("t2chars", "a\tb", false);
    row("t2chars", "a\x7f", false);

    row("email", "  ann@example.com ", true);
    // The address may stand anywhere in a longer text. The rows below show that it needs a dot
    // after the @ and more than one letter after that dot.
    row("email", "write to ann.lee+tax@mail.example.ca today", true);
    row("email", "ann@example", false);
    row("email", "a@b.c", false);
    row("email", "", false);
    row("email", "   ", false);
}

void TestChecks::checks()
{
    QFETCH(QString, check);
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    const auto it = ::checks().find(check);
    // A misspelt check name has to stop here: QVERIFY2 leaves the slot on failure, before the next
    // line would dereference end().
    QVERIFY2(it != ::checks().end(), qPrintable(check));
    QCOMPARE(it->second(value), valid);
}

// Null needs a slot of its own because QByteArray::constData() never returns a null pointer, so no
// table row can produce one.
void TestChecks::nullArgumentsAreRefused()
{
    QVERIFY(!CheckMod10(nullptr));
    QVERIFY(!CheckSIN(nullptr));
    QVERIFY(!CheckNISAPIN(nullptr));
    QVERIFY(!CheckDate(nullptr));
    QVERIFY(!CheckCAPostCode(nullptr));
    QVERIFY(!CheckUSPostCode(nullptr));
    QVERIFY(!CheckCountryCode(nullptr));
    QVERIFY(!CheckSREDFieldCode(nullptr));
    QVERIFY(!CheckTrustNumber(nullptr));
    QVERIFY(!CheckPartnershipID(nullptr));
    QVERIFY(!CheckBusiNum(nullptr));
    QVERIFY(!CheckBusiNum2(nullptr));
    // The number itself is valid, so the refusal can come only from the null program argument.
    QVERIFY(!CheckBusiNumForProgram("123456782RC0001", nullptr, true));
    QVERIFY(!checkEmail(nullptr));
    // Null is treated like the empty name, which also passes.
    QVERIFY(CheckName(nullptr));
}

void TestChecks::filingCharacterSet()
{
    int valid = 0;
    // Counting over the whole 16-bit range pins the size of the set: adding or dropping a single
    // character changes the total, even above 255.
    for (unsigned int code = 0; code < 0x10000; ++code)
        valid += IsT2ValidCharCode(code) ? 1 : 0;
    QCOMPARE(valid, 154);
    QVERIFY(!IsT2ValidCharCode(0));
    // The string check and the single-code check must agree on every code that fits in one byte,
    // so a change to one has to be matched in the other.
    for (unsigned int code = 1; code < 256; ++code) {
        const CString one{QString(QChar(ushort(code)))};
        QCOMPARE(CheckT2ValidChar(one), IsT2ValidCharCode(code));
    }
    // A character above U+00FF reads as 0 and never passes.
    QVERIFY(!CheckT2ValidChar(CString(QString(QChar(ushort(0x2018))))));
}

void TestChecks::specialValueLists()
{
    // The list is passed as a bare pointer without a length, so the closing nullptr is what ends
    // the search. An entry matches without regard to case, and a valid number still passes when a
    // list is given.
    const char *sinList[] = {"EXEMPT", "NA", nullptr};
    QVERIFY(CheckSIN("exempt", sinList));
    QVERIFY(CheckSIN("046454286", sinList));
    QVERIFY(!CheckSIN("exempt"));
    QVERIFY(!CheckSIN("OTHER", sinList));

    const char *trustList[] = {"NONE", nullptr};
    QVERIFY(CheckTrustNumber("none", trustList));
    QVERIFY(!CheckTrustNumber("none"));
    QVERIFY(CheckTrustNumber("T12345678", trustList));
}

void TestChecks::addressTrimsInPlace()
{
    CString blank("   ");
    QVERIFY(CheckAddress(blank));
    QVERIFY(blank.IsEmpty());

    CString line(" \t12 Main St  ");
    QVERIFY(CheckAddrCO(line));
    QCOMPARE(line.m_str, QStringLiteral("12 Main St"));

    // Trimming happens even when the check then fails, so a caller gets the shortened text back
    // whatever the result.
    CString bad("  #4 Main ");
    QVERIFY(!CheckAddress(bad));
    QCOMPARE(bad.m_str, QStringLiteral("#4 Main"));
}

void TestChecks::duplicates_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("exempt");
    QTest::addColumn<bool>("distinct");
    QTest::newRow("case-insensitive repeat") << QStringList{"A", "", "a"} << QStringList{} << false;
    QTest::newRow("exempt value may repeat") << QStringList{"A", "", "a"} << QStringList{"A"} << true;
    QTest::newRow("empties never count") << QStringList{"", ""} << QStringList{} << true;
    QTest::newRow("blanks are compared") << QStringList{" ", "x", " "} << QStringList{} << false;
    QTest::newRow("no trimming") << QStringList{"123", "123 "} << QStringList{} << true;
    // The exempt pair must not end the search: after both NR values are passed over, b and B still
    // count as a repeat. Exemption ignores case too.
    QTest::newRow("repeat after exempt") << QStringList{"NR", "NR", "b", "B"} << QStringList{"nr"} << false;
    QTest::newRow("empty list") << QStringList{} << QStringList{} << true;
}

void TestChecks::duplicates()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, exempt);
    QFETCH(bool, distinct);
    std::list<CString> v(values.begin(), values.end());
    std::list<CString> e(exempt.begin(), exempt.end());
    // True means that no value repeats apart from empty and exempt ones, so the expected column is
    // called distinct.
    QCOMPARE(CheckIfAllSomeStringsAreSame(v, e), distinct);
}

void TestChecks::amongList()
{
    const std::list<CString> list{CString("Ontario"), CString("Quebec")};
    QVERIFY(CheckIfAmongListOfString(CString("QUEBEC"), list));
    QVERIFY(!CheckIfAmongListOfString(CString("Alberta"), list));
    // An empty list matches nothing, so the result is false and not an error.
    QVERIFY(!CheckIfAmongListOfString(CString("Quebec"), {}));
}

// The checks need no application object, so this main creates none. The .moc file is included
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_APPLESS_MAIN(TestChecks)
#include "tst_checks.moc"
