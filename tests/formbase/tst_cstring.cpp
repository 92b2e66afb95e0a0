/*
 * Pins how CString converts, slices, searches and formats text, above all where the result depends
 * on which operation receives the bytes. Construction from 8-bit text takes one character per
 * byte, while loading, comparing, searching and formatting read UTF-8. The edge cases fix what
 * zero, negative, too large and null arguments mean, since callers build on those results.
 */
#include "core/cstring.h"

#include <QtTest>
#include <clocale>

class TestCString : public QObject
{
    Q_OBJECT
private slots:
    void decodingDiffersByOperation();
    void getAtAndLatin1Output();
    void slicing_data();
    void slicing();
    void findAndCompare();
    void trimReplaceRemove();
    void formatIsUtf8AndLocaleFree();
    void formatLongOutput();
    void nullArguments();
};

void TestCString::decodingDiffersByOperation()
{
    const char e9[] = "\xE9";
    CString latin(e9);
    QCOMPARE(latin.GetLength(), 1);
    QCOMPARE(latin.m_str.at(0).unicode(), ushort(0xE9));

    const char utf8[] = "\xC3\xA9";
    CString two(utf8);
    // The same two bytes give two characters here and one through LoadString below, so swapping
    // one call for the other changes lengths and matches for accented text.
    QCOMPARE(two.GetLength(), 2);
    QCOMPARE(two.m_str.at(0).unicode(), ushort(0xC3));
    QCOMPARE(two.m_str.at(1).unicode(), ushort(0xA9));

    CString loaded;
    loaded.LoadString(utf8);
    QCOMPARE(loaded.GetLength(), 1);
    QCOMPARE(loaded.m_str.at(0).unicode(), ushort(0xE9));

    // Comparing and searching read their 8-bit arguments as UTF-8.
    QCOMPARE(loaded.Compare(utf8), 0);
    QCOMPARE(loaded.Find(utf8), 0);
    CString r = loaded;
    r.Replace(utf8, "e");
    QCOMPARE(r.m_str, QStringLiteral("e"));
}

void TestCString::getAtAndLatin1Output()
{
    CString s(QString::fromUtf8("a\u20ACb\u00E9"));
    QCOMPARE(int(s.GetAt(0)), int('a'));
    // A character above U+00FF reads as 0, the same value as a position outside the string, so a 0
    // does not prove that the end was reached.
    QCOMPARE(int(s.GetAt(1)), 0);
    QCOMPARE(int(s.GetAt(3)), 0xE9);
    QCOMPARE(int(s.GetAt(-1)), 0);
    QCOMPARE(int(s.GetAt(4)), 0);
    QCOMPARE(s.toStdStringLatin1(), std::string("a?b\xE9"));
    // The literal is split because b is a hex digit and would otherwise be taken into the escape
    // before it.
    QCOMPARE(s.toStdStringUTF8(), std::string("a\xE2\x82\xAC" "b\xC3\xA9"));
}

void TestCString::slicing_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("expected");
    // A count of 0 means the rest of the string, not an empty result; the UTF-8 output treats 0
    // the same way.
    QTest::newRow("mid to end") << "mid" << 2 << 0 << "cdef";
    QTest::newRow("mid past end") << "mid" << 10 << 2 << "";
    QTest::newRow("mid count") << "mid" << 1 << 3 << "bcd";
    // A negative length gives the whole string, for Right as well.
    QTest::newRow("left negative") << "left" << -1 << 0 << "abcdef";
    QTest::newRow("left 2") << "left" << 2 << 0 << "ab";
    QTest::newRow("left long") << "left" << 9 << 0 << "abcdef";
    QTest::newRow("right 2") << "right" << 2 << 0 << "ef";
    QTest::newRow("right negative") << "right" << -3 << 0 << "abcdef";
    QTest::newRow("utf8 first 3") << "utf8" << 3 << 0 << "abc";
    QTest::newRow("utf8 all") << "utf8" << 0 << 0 << "abcdef";
}

void TestCString::slicing()
{
    QFETCH(QString, op);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, expected);
    const CString s("abcdef");
    QString got;
    if (op == "mid")
        got = s.Mid(a, b).m_str;
    else if (op == "left")
        got = s.Left(a).m_str;
    else if (op == "right")
        got = s.Right(a).m_str;
    else
        got = QString::fromStdString(s.toStdStringUTF8(a));
    QCOMPARE(got, expected);
    QCOMPARE(s.m_str, QStringLiteral("abcdef"));
}

void TestCString::findAndCompare()
{
    const CString s("abcabc");
    // An empty search text is found at once, at position 0, so a result of 0 does not prove that
    // something was there.
    QCOMPARE(s.Find(""), 0);
    QCOMPARE(s.Find("x"), -1);
    QCOMPARE(s.Find("bc"), 1);
    QCOMPARE(s.ReverseFind("a"), 3);
    QCOMPARE(s.ReverseFind("x"), -1);
    QVERIFY(CString("ABC").Compare("abc") != 0);
    QCOMPARE(CString("ABC").CompareNoCase("abc"), 0);
    QCOMPARE(CString("ABC").CompareNoCase(CString("abc")), 0);
    QVERIFY(CString("a").Compare(CString("b")) < 0);
    CString up(QString::fromUtf8("\u00E9t\u00E9"));
    up.MakeUpper();
    QCOMPARE(up.m_str, QString::fromUtf8("\u00C9T\u00C9"));
}

void TestCString::trimReplaceRemove()
{
    CString t("  a b  ");
    t.Trim();
    QCOMPARE(t.m_str, QStringLiteral("a b"));
    CString blanks(" \t\r\n ");
    blanks.Trim();
    QVERIFY(blanks.IsEmpty());
    CString nbsp(QString::fromUtf8("\u00A0x\u00A0"));
    nbsp.Trim();
    QCOMPARE(nbsp.GetLength(), 3); // only ASCII white space is trimmed

    CString r("xaaaay");
    // Matches are taken from left to right without overlap: the four a's make two pairs and give
    // bb, and the inserted text is not searched again.
    r.Replace("aa", "b");
    QCOMPARE(r.m_str, QStringLiteral("xbby"));
    CString c("a-b-c");
    c.Replace('-', '+');
    QCOMPARE(c.m_str, QStringLiteral("a+b+c"));
    c.Remove('+');
    QCOMPARE(c.m_str, QStringLiteral("abc"));
    c.Empty();
    QVERIFY(c.IsEmpty());
}

void TestCString::formatIsUtf8AndLocaleFree()
{
    setlocale(LC_ALL, "fr_FR.UTF-8");
    // Must follow the LC_ALL call, which would overwrite it. Under German rules the C library
    // prints 12,50, so the expected 12.50 shows that the formatting ignores the locale. If a
    // locale is not installed, setlocale changes nothing.
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    CString s;
    s.sprintf2023("%s|%.2f|%5d|%-3s|", "\xC3\xA9t\xC3\xA9", 12.5, 42, "x");
    QCOMPARE(s.m_str, QString::fromUtf8("\u00E9t\u00E9|12.50|   42|x  |"));
    // The locale belongs to the whole process, so it is put back for the slots that follow.
    setlocale(LC_ALL, "C");
}

void TestCString::formatLongOutput()
{
    const std::string big(2000, 'z');
    CString s;
    s.sprintf2023("<%s>", big.c_str());
    // 2000 letters plus the two brackets; output cut to a fixed buffer would show as a shorter
    // length.
    QCOMPARE(s.GetLength(), 2002);
}

void TestCString::nullArguments()
{
    // The cast selects the 8-bit constructor, which must turn null into an empty string.
    CString s(static_cast<const char *>(nullptr));
    QVERIFY(s.IsEmpty());
    s.LoadString(nullptr);
    QVERIFY(s.IsEmpty());
    s = static_cast<const char *>(nullptr);
    QVERIFY(s.IsEmpty());
    // A null search text behaves like an empty one and is found at position 0.
    QCOMPARE(CString("abc").Find(nullptr), 0);
}

QTEST_APPLESS_MAIN(TestCString)
#include "tst_cstring.moc"
