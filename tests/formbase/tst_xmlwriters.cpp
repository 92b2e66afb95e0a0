/*
 * Tests the escaping of text for XML and two families of tag writers, one printing to a C file and
 * one appending to a CString. The data rows of the writers carry a case number that the switch in
 * the test turns into a call, so a row and its case have to be changed together. File output is
 * captured as raw bytes, which also pins its UTF-8 encoding.
 */
#include "util/xmlwriters.h"

#include <QtTest>
#include <QTemporaryFile>

namespace {

// Runs a writer against a temporary C file and returns the bytes it wrote.
template <typename F>
QByteArray captureFile(F write)
{
    FILE *fp = tmpfile();
    write(fp);
    // C requires a flush or a reposition between writing and reading the same stream; without the
    // rewind the read would start at the end.
    fflush(fp);
    rewind(fp);
    QByteArray bytes;
    char buf[256];
    size_t n;
    // The last block is usually shorter than the buffer, so the append goes by the count returned
    // and not by the buffer size.
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0)
        bytes.append(buf, int(n));
    fclose(fp);
    return bytes;
}

} // namespace

class TestXmlWriters : public QObject
{
    Q_OBJECT
private slots:
    void escaping_data();
    void escaping();
    void fileWriters_data();
    void fileWriters();
    void stringWriters_data();
    void stringWriters();
};

void TestXmlWriters::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all") << "A<B & C" << 0 << 4 << "A&#60;B &#38; C";
    // The limit counts characters of the source: 3 covers A, < and B, although their escaped form
    // is longer.
    QTest::newRow("max 3") << "A<B & C" << 3 << 4 << "A&#60;B";
    // A negative limit leaves nothing, while 0 in the first row means no limit.
    QTest::newRow("negative max") << "A<B & C" << -1 << 4 << "";
    QTest::newRow("mode 0 ignores max") << "A<B & C" << 3 << 0 << "A<B & C";
    QTest::newRow("mode 8") << "\"x'>" << 0 << 8 << "&#34;x&#39;&#62;";
    QTest::newRow("non latin kept") << QString::fromUtf8("\u20AC\u00E9") << 0 << 4 << QString::fromUtf8("\u20AC\u00E9");
    // Tab, line feed and carriage return are the control characters XML 1.0 allows, so they stay.
    // The literals are split because a following b or f would be read as one more hex digit.
    QTest::newRow("controls dropped") << QString("a\x01" "b\tc\nd\re\x1D" "f") << 0 << 4 << "ab\tc\nd\ref";
}

void TestXmlWriters::escaping()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(convertToXMLString(CString(text), max, mode).m_str, expected);
}

void TestXmlWriters::fileWriters_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty value") << 0 << QByteArray("<Name></Name>\n");
    QTest::newRow("blank if-not-empty") << 1 << QByteArray();
    QTest::newRow("trimmed utf8") << 2 << QByteArray("<Name>Caf\xC3\xA9</Name>\n");
    // With the last argument set, false writes no tag at all; without it, the next row gets a 0.
    QTest::newRow("bool only-if-true false") << 3 << QByteArray();
    QTest::newRow("bool false") << 4 << QByteArray("<B>0</B>\n");
    // Halves round away from zero: 1234.5 gives 1235 and -0.5 gives -1, while 0.49 drops to 0.
    QTest::newRow("long 1234.5") << 5 << QByteArray("<L>1235</L>\n");
    QTest::newRow("long -0.5") << 6 << QByteArray("<L>-1</L>\n");
    QTest::newRow("long 0.49") << 7 << QByteArray("<L>0</L>\n");
    QTest::newRow("open close") << 8 << QByteArray("<T>\n</T>\n");
    // The plain char text is taken as Latin-1: the single byte E9 comes out as the UTF-8 pair C3
    // A9.
    QTest::newRow("latin1 value") << 9 << QByteArray("<N>\xC3\xA9&#38;</N>\n");
}

void TestXmlWriters::fileWriters()
{
    QFETCH(int, which);
    QFETCH(QByteArray, expected);
    const QByteArray got = captureFile([which](FILE *fp) {
        switch (which) {
        case 0: xmlWriteTag(fp, "Name", CString()); break;
        case 1: xmlWriteTagIfNotEmpty(fp, "Name", CString("   ")); break;
        case 2: xmlWriteTagIfNotEmpty(fp, "Name", CString(QString::fromUtf8("  Caf\u00E9  "))); break;
        case 3: xmlWriteTagForBool(fp, "B", false, true); break;
        case 4: xmlWriteTagForBool(fp, "B", false); break;
        case 5: xmlWriteTagForLong(fp, "L", 1234.5); break;
        case 6: xmlWriteTagForLong(fp, "L", -0.5); break;
        case 7: xmlWriteTagForLong(fp, "L", 0.49); break;
        case 8: xmlWriteOpenTag(fp, "T"); xmlWriteCloseTag(fp, "T"); break;
        case 9: xmlWriteTag(fp, "N", "\xE9&"); break;
        }
    });
    QCOMPARE(got, expected);
}

void TestXmlWriters::stringWriters_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank value") << 0 << "";
    // The last argument of this writer is a minimum width, filled with zeros: 7 at width 3 becomes
    // 007.
    QTest::newRow("integer width") << 1 << "<I>007</I>\n";
    QTest::newRow("long64 skip zero") << 2 << "";
    QTest::newRow("long64 zero") << 3 << "<I>0</I>\n";
    QTest::newRow("escaped value") << 4 << "<S>a&#38;b</S>\n";
    QTest::newRow("double long") << 5 << "<D>-3</D>\n";
    QTest::newRow("bool") << 6 << "<B>1</B>\n";
    QTest::newRow("open close") << 7 << "<T>\n</T>\n";
}

void TestXmlWriters::stringWriters()
{
    QFETCH(int, which);
    QFETCH(QString, expected);
    // Starts empty, so a writer that skips its tag is recognised by the text staying empty.
    CString out;
    switch (which) {
    case 0: writeXMLString(out, "S", CString("   ")); break;
    case 1: writeXMLInteger(out, "I", 7, 3); break;
    case 2: writeXMLForLong64(out, "I", 0, true); break;
    case 3: writeXMLForLong64(out, "I", 0, false); break;
    case 4: writeXMLString(out, "S", CString("a&b")); break;
    case 5: writeXMLForLong(out, "D", -2.5); break;
    case 6: writeXMLForBool(out, "B", true, true); break;
    case 7: writeXMLOpenTagString(out, "T"); writeXMLCloseTagString(out, "T"); break;
    }
    QCOMPARE(out.m_str, expected);
}

QTEST_APPLESS_MAIN(TestXmlWriters)
#include "tst_xmlwriters.moc"
