/*
 * Checks the lines written for a Netfile filing and the map of values recorded beside them. An
 * expected line is a three- or four-digit number, the value, for looped lines a 0x1D and a row
 * number, then a newline; FileCapture lets the tests compare it byte for byte. The map is keyed
 * "line-occurrence" and read through entry() and recordedText(), so what was written and what was
 * recorded can be checked apart. Captures and maps are local to the slots, so no state passes
 * between tests.
 */
#include "filecapture.h"
#include "testform.h"

#include "forms/netfilelines.h"

#include <QtTest>

#include <cstring>

namespace {

const char GS = 0x1D;

// Joins one expected looped line: looped("007", "13", 3) is "00713", the separator, "3" and a
// newline. The line number is copied as given, so the caller pads it.
QByteArray looped(const char *line, const QByteArray &value, int row)
{
    return QByteArray(line) + value + GS + QByteArray::number(row) + '\n';
}

// The result points into the map and must not outlive it; a missing key gives null.
const STRUCT_NETFILE_TIA_FIELD_TYPE *entry(const NetfileFieldMap &map, const char *key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

QByteArray recordedText(const NetfileFieldMap &map, const char *key)
{
    const STRUCT_NETFILE_TIA_FIELD_TYPE *e = entry(map, key);
    if (!e || e->type != NETFILE_VALUE_TEXT)
        return QByteArray("<none>");
    // A text that fills the whole area has no terminating zero, so the length search has to stop
    // at the size of the area.
    return QByteArray(e->value.szValue, int(strnlen(e->value.szValue, NETFILE_TEXT_VALUE_SIZE)));
}

} // namespace

class TestNetfileLines : public QObject
{
    Q_OBJECT
private slots:
    void formHeadersCountPerType();
    void gifiHeadersShareSchedule125();

    void filingText_data();
    void filingText();
    void textLines();
    void loopedString();

    void loopedAmount_data();
    void loopedAmount();
    void loopedPercent_data();
    void loopedPercent();

    void valueMapKeepsFirstAndTypes();
    void valueMapTextIsCutAtWholeCharacters_data();
    void valueMapTextIsCutAtWholeCharacters();
    void checkIfEntryInMap();

    void doubleValueForNetfile_data();
    void doubleValueForNetfile();
    void percentString_data();
    void percentString();
};

void TestNetfileLines::formHeadersCountPerType()
{
    FileCapture out;
    NetfileGenObjParamStruct params;
    params.file = out.fp();
    CTaxData_Form t2(FORM_KIND_FORM, 1);
    CTaxData_Form s50(FORM_KIND_FORM, 8);
    // With a file the result is the number of bytes written: "050", the separator, "1" and the
    // newline make 6.
    QCOMPARE(s50.WriteNetfileHeaderForForm(&params), 6);
    t2.WriteNetfileHeaderForForm(&params);
    s50.WriteNetfileHeaderForForm(&params);
    s50.WriteNetfileHeaderForForm(&params);
    // The 200 header between the 050 headers leaves their count alone, so they run 1, 2, 3. The
    // literals are split after \x1D because a hex escape would otherwise take in the digit that
    // follows.
    QCOMPARE(out.bytes(), QByteArray("050\x1D" "1\n" "200\x1D" "1\n" "050\x1D" "2\n" "050\x1D" "3\n"));
    QCOMPARE(params.occurrences[8], 3);

    // Without a file the count is only kept, and returned.
    NetfileGenObjParamStruct dry;
    QCOMPARE(s50.WriteNetfileHeaderForForm(&dry), 1);
    QCOMPARE(s50.WriteNetfileHeaderForForm(&dry), 2);
    QCOMPARE(s50.WriteNetfileHeaderForForm(nullptr), 0);
}

void TestNetfileLines::gifiHeadersShareSchedule125()
{
    FileCapture out;
    NetfileGenObjParamStruct params;
    params.file = out.fp();
    CTaxData_Form nonFarm(FORM_KIND_GIFI, GIFI_NONFARM_INCOME);
    CTaxData_Form farm(FORM_KIND_GIFI, GIFI_FARM_INCOME);
    CTaxData_Form balance(FORM_KIND_GIFI, GIFI_BALANCE);
    nonFarm.WriteNetfileHeaderForGIFI(&params);
    farm.WriteNetfileHeaderForGIFI(&params);
    balance.WriteNetfileHeaderForGIFI(&params);
    QCOMPARE(out.bytes(), QByteArray("125\x1D" "1\n" "125\x1D" "2\n" "100\x1D" "1\n"));
    // Farm income takes the second 125 header instead of starting its own count at 1, so no count
    // may appear under its own type.
    QCOMPARE(params.occurrences.count(GIFI_FARM_INCOME), size_t(0));

    // The form part counts apart from the GIFI part.
    NetfileGenObjParamStruct forms;
    CTaxData_Form sch1(FORM_KIND_FORM, GIFI_NONFARM_INCOME);
    QCOMPARE(sch1.WriteNetfileHeaderForForm(&forms), 1);
}

void TestNetfileLines::filingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("expected");

    // Each control character turns into one space, so CR LF leaves two and nothing is merged.
    QTest::newRow("breaks and separators") << "a\r\nb\x1D" "c\td" << false << "a  b c d";
    QTest::newRow("other controls") << QString::fromUtf8("x\x01y\x7F" "z\xC2\x85w") << false << "x y z w";
    QTest::newRow("line separator") << QString::fromUtf8("a\u2028b\u2029c") << false << "a b c";
    QTest::newRow("filing set kept") << QString::fromUtf8("Qu\u00e9bec \u00c9t\u00e9 #12-3 (a/b) & 50%") << false
                                     << QString::fromUtf8("Qu\u00e9bec \u00c9t\u00e9 #12-3 (a/b) & 50%");
    // These letters fall back to their base letter, while the Québec letters in the row above are
    // kept. U+1E17 carries two marks and loses both.
    QTest::newRow("accents outside the set") << QString::fromUtf8("\u00e1\u00f1\u00c5\u0151\u1e17") << false
                                             << "anAoe";
    // Replacement is one character for one: the ellipsis becomes a single dot, not three.
    QTest::newRow("typographic marks") << QString::fromUtf8("\u2019s \u201cq\u201d \u2013\u2014 \u2026") << false
                                       << "'s \"q\" -- .";
    QTest::newRow("spaces") << QString::fromUtf8("a\u00a0b\u2009c") << false << "a b c";
    // The emoji takes two QChar units but must give one '?', so with the euro sign and the sharp s
    // there are three in all.
    QTest::newRow("one '?' per character") << QString::fromUtf8("x\u20ac\U0001F600\u00dfy") << false << "x???y";
    QTest::newRow("full-width letters") << QString::fromUtf8("\uff21\uff22") << false << "AB";
    // Half of a surrogate pair is not a character and cannot be encoded; it becomes '?' here and
    // in the UTF-8 set below.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "z" << false << "?z";
    QTest::newRow("utf8 keeps characters") << QString::fromUtf8("\u20ac \U0001F600 \u0151") << true
                                           << QString::fromUtf8("\u20ac \U0001F600 \u0151");
    QTest::newRow("utf8 still blanks controls") << QString::fromUtf8("a\r\nb\x1D\u0085") << true << "a  b  ";
    QTest::newRow("utf8 lone surrogate") << QString(QChar(0xDC00)) << true << "?";
}

void TestNetfileLines::filingText()
{
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    QFETCH(QString, expected);
    const FilingCharset charset = utf8 ? FILING_CHARSET_UTF8 : FILING_CHARSET_T2;
    QCOMPARE(FilingText(CString(text), charset).m_str, expected);
    // The T2 set is sent as Latin-1, one byte per character, so the byte form is checked as well
    // as the text.
    QCOMPARE(FilingTextBytes(CString(text), charset),
             utf8 ? expected.toUtf8() : expected.toLatin1());
}

void TestNetfileLines::textLines()
{
    FileCapture out;
    NetfileFieldMap map;
    // Empty text writes no line and records nothing, whereas the three blanks below count as a
    // value and do both.
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(out.fp(), map, 20, CString(""));
    QVERIFY(map.empty());
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(out.fp(), map, 20, CString("   "));
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(out.fp(), map, 2, CString(QString::fromUtf8("Caf\u00e9\r\n300\x1D" "1")));
    // The limit of 5 applies to the written text only: the file gets "École", while the map keeps
    // "École Nord".
    NETFILE_FORM_NOLOOP_STRING_VALUE_LENGTH_func(out.fp(), map, 21, CString(QString::fromUtf8("\u00c9cole Nord")), 5);
    // A null file suppresses the writing but not the recording.
    NETFILE_FORM_NOLOOP_STRING_VALUE_func(nullptr, map, 22, CString("no file"));
    QCOMPARE(out.bytes(), QByteArray("020   \n"
                                     "002Caf\xe9  300 1\n"
                                     "021\xc9" "cole\n"));
    QCOMPARE(recordedText(map, "20-1"), QByteArray("   "));
    // The map holds UTF-8 and the file Latin-1, so the same É is two bytes here and the single
    // byte C9 above.
    QCOMPARE(recordedText(map, "21-1"), QByteArray("\xc3\x89" "cole Nord"));
    QCOMPARE(recordedText(map, "22-1"), QByteArray("no file"));

    FileCapture lines;
    // 16 is the byte count: 3 for "300", 10 for "Smith John", then the separator, the row digit
    // and the newline.
    QCOMPARE(writeNetfileLoopedTextLine(lines.fp(), 300, 2, CString("Smith\nJohn")), 16);
    // The last argument selects UTF-8, so the letter stays as C5 91 instead of dropping to "o".
    writeNetfileLoopedTextLine(lines.fp(), 1242, 1, CString(QString::fromUtf8("\u0151")), true);
    QCOMPARE(writeNetfileTextLine(nullptr, 1, CString("x")), 0);
    QCOMPARE(lines.bytes(), looped("300", "Smith John", 2) + looped("1242", "\xc5\x91", 1));
}

void TestNetfileLines::loopedString()
{
    TestForm form;
    FileCapture out;
    NetfileFieldMap map;
    int counter = 0;
    // The text is split at line breaks, each piece is trimmed, and blank pieces use up no row
    // number. The piece holding only \x01 is blank once the control is a space. In "two \x1D 2"
    // the separator becomes a third space between the words.
    const CString text(QString::fromUtf8(" one\r\n\r\n  two \x1D 2 \n\n \x01 \n\u0151"));
    form.WriteNetfileForLoopedString(1, map, out.fp(), counter, false, text, 42);
    QCOMPARE(out.bytes(), looped("042", "one", 1) + looped("042", "two   2", 2) + looped("042", "o", 3));
    QCOMPARE(map.size(), size_t(3));
    QCOMPARE(recordedText(map, "42-2"), QByteArray("two   2"));

    FileCapture longOut;
    NetfileFieldMap untouched;
    // With true the line number is padded to four digits, the text goes out as UTF-8 and the map
    // is left alone.
    form.WriteNetfileForLoopedString(1, untouched, longOut.fp(), counter, true, text, 242);
    QCOMPARE(longOut.bytes(),
             looped("0242", "one", 1) + looped("0242", "two   2", 2) + looped("0242", "\xc5\x91", 3));
    QVERIFY(untouched.empty());
    // Rows start at 1 in both calls, and the counter passed in is not advanced by either.
    QCOMPARE(counter, 0);
}

void TestNetfileLines::loopedAmount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("small") << 0.004 << QByteArray("0");
    // A tiny negative amount must come out as "0", without a minus sign.
    QTest::newRow("small negative") << -0.0089 << QByteArray("0");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // To the nearest cent 12.994 is 12.99 and gives 12, while 12.996 is 13.00 and gives 13. The
    // negative row mirrors this.
    QTest::newRow("cents dropped") << 12.994 << QByteArray("12");
    QTest::newRow("near the next dollar") << 12.996 << QByteArray("13");
    QTest::newRow("negative") << -12.996 << QByteArray("-13");
    // This amount does not fit in 32 bits, so a conversion through a 32-bit integer would spoil
    // it.
    QTest::newRow("large") << 12345678901.0 << QByteArray("12345678901");
}

void TestNetfileLines::loopedAmount()
{
    QFETCH(double, value);
    QFETCH(QByteArray, written);
    CFloatField field(false, value, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION);
    FileCapture out;
    NetfileFieldMap map;
    QCOMPARE(NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(out.fp(), map, 7, 3, field), 0);
    QCOMPARE(out.bytes(), looped("007", written, 3));
    const STRUCT_NETFILE_TIA_FIELD_TYPE *e = entry(map, "7-3");
    QVERIFY(e);
    QCOMPARE(e->type, qint32(NETFILE_VALUE_AMOUNT));
    // The map keeps the amount unrounded: for 12.996 the file has 13 and the map 12.996.
    QCOMPARE(e->value.fValue, value);

    NetfileFieldMap dry;
    NETFILE_FORM_LOOP_FLOAT_FIELD_ALWAYS_func(nullptr, dry, 7, 3, field);
    QCOMPARE(dry.size(), size_t(1));
}

void TestNetfileLines::loopedPercent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("written");

    // Percentages are written with up to three decimals and without trailing zeros, so 12.50
    // becomes 12.5.
    QTest::newRow("whole") << 100.0 << QByteArray("100");
    QTest::newRow("just above whole") << 100.0001 << QByteArray("100");
    QTest::newRow("half") << 12.50 << QByteArray("12.5");
    QTest::newRow("three decimals") << 33.3333 << QByteArray("33.333");
    QTest::newRow("smallest written") << 0.001 << QByteArray("0.001");
    // An empty expected value means neither a line nor a map entry. The limit lies between 0.0009
    // and 0.001, and negative values fall under it too.
    QTest::newRow("too small") << 0.0009 << QByteArray();
    QTest::newRow("zero") << 0.0 << QByteArray();
    QTest::newRow("negative") << -5.0 << QByteArray();
}

void TestNetfileLines::loopedPercent()
{
    QFETCH(double, value);
    QFETCH(QByteArray, written);
    CPercentField field(false, value, 0, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION);
    FileCapture out;
    NetfileFieldMap map;
    QCOMPARE(NETFILE_FORM_LOOP_PERCENT_FIELD_func(out.fp(), map, 45, 1, field), 0);
    QCOMPARE(out.bytes(), written.isEmpty() ? QByteArray() : looped("045", written, 1));
    QCOMPARE(map.size(), size_t(written.isEmpty() ? 0 : 1));
    // Rows that write nothing have no entry, so entry() would return null here. Otherwise the
    // recorded value is the full one, such as 33.3333 for a written 33.333.
    if (!written.isEmpty())
        QCOMPARE(entry(map, "45-1")->value.fValue, value);
}

void TestNetfileLines::valueMapKeepsFirstAndTypes()
{
    NetfileFieldMap map;
    addFloatValue(map, 200, 12.345, 1);
    // The key "200-1" is taken already, so this value is dropped; the first one stays.
    addFloatValue(map, 200, 99.0, 1);
    // The arguments are line, value, occurrence, so this entry is found under "201-2".
    addIntValue(map, 201, 7, 2);
    addBoolValue(map, 202, true, 1);
    addStringValue(map, 203, CString("first"), 1);
    addStringValue(map, 203, CString("second"), 1);
    QCOMPARE(map.size(), size_t(4));
    // The types are compared with plain numbers to pin the stored values themselves; renumbering
    // the constants would fail here.
    QCOMPARE(entry(map, "200-1")->type, qint32(2));
    QCOMPARE(entry(map, "200-1")->value.fValue, 12.345);
    QCOMPARE(entry(map, "201-2")->type, qint32(3));
    QCOMPARE(entry(map, "201-2")->value.nValue, 7);
    QCOMPARE(entry(map, "202-1")->type, qint32(0));
    QVERIFY(entry(map, "202-1")->value.bValue);
    QCOMPARE(entry(map, "203-1")->type, qint32(4));
    QCOMPARE(recordedText(map, "203-1"), QByteArray("first"));

    std::string key;
    makeFieldID(key, 200, 1);
    QCOMPARE(key, std::string("200-1"));
    // The same string is used again to show that the old key is replaced, not extended.
    makeFieldID(key, -3, 12);
    QCOMPARE(key, std::string("-3-12"));
}

void TestNetfileLines::valueMapTextIsCutAtWholeCharacters_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("asCString");
    QTest::addColumn<QByteArray>("recorded");

    // 127 one-byte characters leave room for a single byte, so a two-byte character next would
    // straddle the 128-byte limit and has to be dropped whole.
    const QByteArray a127(127, 'a');
    QTest::newRow("short") << QByteArray("abc") << true << QByteArray("abc");
    QTest::newRow("exactly 128") << QByteArray(128, 'b') << true << QByteArray(128, 'b');
    QTest::newRow("longer") << QByteArray(130, 'c') << true << QByteArray(128, 'c');
    QTest::newRow("character across the cut") << a127 + "\xc3\xa9z" << true << a127;
    QTest::newRow("bytes: UTF-8 across the cut") << a127 + "\xc3\xa9z" << false << a127;
    // These bytes do not form a UTF-8 character, so there is nothing to keep whole and the cut
    // falls at exactly 128.
    QTest::newRow("bytes: Latin-1 kept to 128") << a127 + "\xe9\xe9" << false << a127 + "\xe9";
}

void TestNetfileLines::valueMapTextIsCutAtWholeCharacters()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, asCString);
    QFETCH(QByteArray, recorded);
    NetfileFieldMap map;
    // CString and plain bytes go through different overloads, and both must respect the limit.
    if (asCString)
        addStringValue(map, 1, CString(QString::fromUtf8(text)), 1);
    else
        addStringValue(map, 1, text.constData(), 1);
    const STRUCT_NETFILE_TIA_FIELD_TYPE *e = entry(map, "1-1");
    QVERIFY(e);
    QCOMPARE(recordedText(map, "1-1"), recorded);
    // The rest of the area is zero-filled.
    for (int i = recorded.size(); i < NETFILE_TEXT_VALUE_SIZE; ++i)
        QCOMPARE(int(e->value.szValue[i]), 0);
}

void TestNetfileLines::checkIfEntryInMap()
{
    const int lines[] = {200, 300};
    NetfileFieldMap map;
    addIntValue(map, 300, 1, 2);
    QVERIFY(!CheckIfEntryInMap(map, lines, 2));
    addIntValue(map, 300, 1, 1);
    QVERIFY(CheckIfEntryInMap(map, lines, 2));
    QVERIFY(!CheckIfEntryInMap(map, lines, 1));
    QVERIFY(!CheckIfEntryInMap(map, lines, 0));
    QVERIFY(!CheckIfEntryInMap(map, nullptr, 2));
}

void TestNetfileLines::doubleValueForNetfile_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // The value is moved by 0.000001, upwards above -0.009 and downwards from -0.009 on. Small
    // negatives and zero therefore move up.
    QTest::newRow("just above -0.009 moves up") << -0.0089 << -0.008899;
    QTest::newRow("-0.009 moves down") << -0.009 << -0.009001;
    QTest::newRow("positive") << 2.5 << 2.500001;
    QTest::newRow("zero") << 0.0 << 0.000001;
}

void TestNetfileLines::doubleValueForNetfile()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    // The sum is not exact in binary, so a difference is allowed, but one far smaller than the
    // 0.000001 being tested.
    QVERIFY(qAbs(GetDoubleValueForNetfile(x) - expected) < 1e-12);
}

void TestNetfileLines::percentString_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // A negative count means at most that many decimals with trailing zeros removed; a positive
    // count keeps them, so 12.5 with 2 gives "12.50".
    QTest::newRow("12.5") << 12.5 << -3 << "12.5";
    QTest::newRow("33.3333") << 33.3333 << -3 << "33.333";
    QTest::newRow("7") << 7.0 << -3 << "7";
    QTest::newRow("100") << 100.0 << -3 << "100";
    QTest::newRow("0.0004") << 0.0004 << -3 << "0";
    QTest::newRow("zeros kept with positive decimals") << 12.5 << 2 << "12.50";
    QTest::newRow("no decimals") << 7.4 << 0 << "7";
    QTest::newRow("rounded") << 2.0006 << -3 << "2.001";
}

void TestNetfileLines::percentString()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    // Starting with other text shows that the result replaces the string.
    CString out("old");
    GetPercentStringForNetfile(x, decimals, out);
    QTEST(out.m_str, "expected");
}

// The tests need no application object. The .moc file must be included because the Q_OBJECT class
// is defined in this source file.
QTEST_APPLESS_MAIN(TestNetfileLines)
#include "tst_netfilelines.moc"
