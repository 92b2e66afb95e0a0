/*
 * Checks the engine that fills $$(key) placeholders line by line from a map, and the reader that
 * turns the parts of an XML text into such a map. The same rules are tried through each way in and
 * out: a template as string, stream or file, and output to a CString, a std::string or a C file.
 * The mode decides whether values are escaped and how 8-bit output is encoded. Output is added to
 * what the caller has, and an error code stops the fill but keeps the text made so far.
 */
#include "util/templateengine.h"
#include "util/xmlwriters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QtTest>

#include <cstdio>

namespace {

// The keys "opt" and "missing" are left out on purpose, as rows below need them undefined; "empty"
// is defined without text, which is a different case. "name0" can not be reached, because a 0 at
// the end of a key is read as the optional mark and "name" is looked up.
TemplateValues standardValues()
{
    return {
        {"name", CString("A&B")},
        {"given", CString("x")},
        {"empty", CString("")},
        {"markup", CString("\"'<>")},
        {"controls", CString(QStringLiteral("a\x01" "b\tc\x1d" "d"))},
        {"$name", CString("<b>raw</b>")},
        {"$", CString("dollar")},
        {"name0", CString("never looked up")},
    };
}

} // namespace

class TestTemplateEngine : public QObject
{
    Q_OBJECT
private slots:
    void fill_data();
    void fill();
    void missingKeyIsLogged();
    void outputIsAppended();

    void eightBitOutput_data();
    void eightBitOutput();

    void fileVariants();
    void missingFileGivesNothing();
    void fileIsReadInTheLocalEncoding();
    void cFileGetsPartialTextOnError();
    void cFileWriteFailureIsReported();

    void xmlParts_data();
    void xmlParts();
};

// Modes 4 and 8 escape values, while 0, 1 and 0x40 insert them as they are. Every finished line
// ends in a newline, also when the template's last line has none.
void TestTemplateEngine::fill_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("result");

    // Placeholders and escaping.
    QTest::newRow("escaped value") << "Name: $$(name)." << 4 << "Name: A&#38;B.\n" << 0;
    QTest::newRow("spaces in the key") << "Name: $$( name )." << 4 << "Name: A&#38;B.\n" << 0;
    QTest::newRow("mode 8 escapes too") << "$$(name)" << 8 << "A&#38;B\n" << 0;
    QTest::newRow("mode 0 inserts as is") << "$$(name)" << 0 << "A&B\n" << 0;
    QTest::newRow("mode 1 inserts as is") << "$$(name)" << 1 << "A&B\n" << 0;
    QTest::newRow("UTF-8 bit alone does not escape") << "$$(name)" << 0x40 << "A&B\n" << 0;
    QTest::newRow("all five markup characters") << "<v>$$(markup)</v>" << 4 << "<v>&#34;&#39;&#60;&#62;</v>\n"
                                                << 0;
    // 0x01 and 0x1D have no place in XML 1.0 and are removed; the tab is allowed and stays.
    QTest::newRow("controls dropped but tab kept") << "$$(controls)" << 4 << "ab\tcd\n" << 0;
    // A key that starts with a dollar sign carries ready markup, so its value goes in unescaped
    // even in mode 4.
    QTest::newRow("dollar key is never escaped") << "<x>$$($name)</x>" << 4 << "<x><b>raw</b></x>\n" << 0;
    QTest::newRow("dollar alone is a key") << "$$( $ )" << 4 << "dollar\n" << 0;
    QTest::newRow("empty value keeps the line") << "E: $$(empty)" << 4 << "E: \n" << 0;
    // A line has one placeholder at most; a second one is copied as text.
    QTest::newRow("only the first placeholder") << "$$(name) and $$(name)" << 4 << "A&#38;B and $$(name)\n" << 0;
    // The first closing bracket after the mark ends the key; the next one is plain text.
    QTest::newRow("text after is copied") << "a$$(given)b)c" << 4 << "axb)c\n" << 0;

    // Optional keys.
    QTest::newRow("optional without value drops the line") << "one\nOpt: $$(opt0)\ntwo" << 4 << "one\ntwo\n" << 0;
    // The 0 is taken off before the lookup, so "given0" finds "given". Without a value the whole
    // line goes, together with its fixed text, as the row above shows.
    QTest::newRow("optional with value") << "Opt: $$(given0)" << 4 << "Opt: x\n" << 0;
    QTest::newRow("optional mark is not part of the key") << "$$(name0)" << 4 << "A&#38;B\n" << 0;
    // Spaces are trimmed again once the mark is off, so "given 0" also gives "given".
    QTest::newRow("optional with spaces") << "$$( given 0 )" << 4 << "x\n" << 0;

    // Lines.
    QTest::newRow("blank lines dropped") << "\n   \n\t\nabc" << 4 << "abc\n" << 0;
    QTest::newRow("CRLF lines") << "a\r\n$$(given)\r\nb\r\n" << 4 << "a\nx\nb\n" << 0;
    // Escaping is for values. The template's own markup and leading spaces pass through untouched.
    QTest::newRow("plain line kept as it is") << "  <a> & </a>  " << 4 << "  <a> & </a>  \n" << 0;
    QTest::newRow("empty template") << "" << 4 << "" << 0;

    // Errors stop the fill; what came before stays.
    QTest::newRow("missing key") << "first\nMiss: $$(missing)\nlast" << 4 << "first\nmissing" << -200;
    // The unfinished line adds nothing, not even the text before its mark. A missing key is
    // different: the bare key is written in place of the line, without a newline.
    QTest::newRow("unclosed") << "first\n$$(name\nlast" << 4 << "first\n" << -101;
    // The closing bracket is searched for after the mark, so an earlier one does not count.
    QTest::newRow("closing before the mark") << ") $$(name" << 4 << "" << -101;
    QTest::newRow("empty key") << "$$()" << 4 << "" << -102;
    QTest::newRow("blank key") << "$$(   )" << 4 << "" << -102;
    // Once the optional mark is removed no key is left, which has a code of its own, apart from
    // the empty key.
    QTest::newRow("bare optional mark") << "$$(0)" << 4 << "" << -103;
    QTest::newRow("bare optional mark with spaces") << "$$( 0 )" << 4 << "" << -103;
    QTest::newRow("key case counts") << "$$(Name)" << 4 << "Name" << -200;
}

void TestTemplateEngine::fill()
{
    QFETCH(QString, templateText);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QFETCH(int, result);

    // ignoreMessage has to come before the call and covers one message. It also fails the test if
    // the message does not appear, so it proves that the key was logged. Each of the two fills
    // logs once, hence the second one below.
    if (result == TEMPLATE_KEY_UNDEFINED)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(" not defined in xmt$"));
    CString out;
    QCOMPARE(processStringTemplatePartInString(out, CString(templateText), standardValues(), mode), result);
    QCOMPARE(out.m_str, expected);

    // The stream form is the same engine.
    if (result == TEMPLATE_KEY_UNDEFINED)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(" not defined in xmt$"));
    // QTextStream works on the string behind the pointer, so text must live as long as the stream.
    QString text = templateText;
    QTextStream in(&text, QIODevice::ReadOnly);
    CString streamOut;
    QCOMPARE(processStringTemplatePartInString(streamOut, in, standardValues(), mode), result);
    QCOMPARE(streamOut.m_str, expected);
}

void TestTemplateEngine::missingKeyIsLogged()
{
    // The name is logged without the spaces around it in the placeholder.
    QTest::ignoreMessage(QtInfoMsg, "missing not defined in xmt");
    CString out;
    QCOMPARE(processStringTemplatePartInString(out, CString("$$( missing )"), standardValues(), 4),
             int(TEMPLATE_KEY_UNDEFINED));
}

void TestTemplateEngine::outputIsAppended()
{
    // Appending lets a caller build one document from several templates, so text already there
    // must survive.
    CString out("head\n");
    QCOMPARE(processStringTemplatePartInString(out, CString("$$(given)"), standardValues(), 0), 0);
    QCOMPARE(out.m_str, QStringLiteral("head\nx\n"));

    std::string bytes = "head\n";
    QCOMPARE(processStringTemplatePartInString(bytes, CString("$$(given)"), standardValues(), 0), 0);
    QCOMPARE(bytes, std::string("head\nx\n"));
}

void TestTemplateEngine::eightBitOutput_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expected");
    // The euro sign has no Latin-1 code and becomes a question mark; with the UTF-8 bit it takes
    // three bytes. 0x44 is escaping mode 4 plus that bit, 0x40.
    QTest::newRow("Latin-1") << 4 << QByteArray("Caf\xe9 \xe9t\xe9 ? A&B\n");
    QTest::newRow("UTF-8") << 0x44 << QByteArray("Caf\xc3\xa9 \xc3\xa9t\xc3\xa9 \xe2\x82\xac A&B\n");
}

void TestTemplateEngine::eightBitOutput()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, expected);
    TemplateValues values = standardValues();
    values["word"] = CString(QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x82\xac"));
    const CString templateText(QString::fromUtf8("Caf\xc3\xa9 $$(word) A&B"));

    // A value holding a zero character does not cut the output.
    values["zero"] = CString(QString(QChar(0)));
    std::string out;
    QCOMPARE(processStringTemplatePartInString(out, templateText, values, mode), 0);
    QCOMPARE(QByteArray::fromStdString(out), expected);

    std::string raw;
    // Masking the mode keeps the encoding bit and drops the 4, so the zero character is inserted
    // as it is. The expected array gives its length, 8, because a literal without one would end at
    // the zero.
    QCOMPARE(processStringTemplatePartInString(raw, CString("[$$(zero)]\nend"), values, mode & TEMPLATE_MODE_UTF8), 0);
    QCOMPARE(QByteArray::fromStdString(raw), QByteArray("[\0]\nend\n", 8));
}

namespace {

// An empty path reports that the file could not be written in full. The file is closed when the
// function returns, so its bytes are on disk before a test opens the path.
QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// An unreadable file and an empty one both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestTemplateEngine::fileVariants()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file mixes CRLF ends, a blank line and an optional line without value. The last two
    // vanish, and the rest comes out with plain newlines.
    const QString path = writeFile(dir, "t.xmt", "<r>\r\n\r\n  <n>$$(name)</n>\r\n  <o>$$(opt0)</o>\r\n</r>\r\n");
    QVERIFY(!path.isEmpty());
    const QByteArray expected = "<r>\n  <n>A&#38;B</n>\n</r>\n";
    const TemplateValues values = standardValues();

    CString text("x");
    QCOMPARE(processTemplatePartInString(text, CString(path), values, 4), 0);
    QCOMPARE(text.m_str.toUtf8(), "x" + expected);

    std::string bytes;
    QCOMPARE(processTemplatePartInString(bytes, CString(path), values, 4), 0);
    QCOMPARE(QByteArray::fromStdString(bytes), expected);

    bytes.clear();
    QCOMPARE(processTemplatePart(bytes, path.toUtf8().constData(), values, 4), 0);
    QCOMPARE(QByteArray::fromStdString(bytes), expected);

    const QString outPath = dir.filePath("out.xml");
    // Binary mode keeps the newlines as written on every platform. The file is read back after
    // fclose, since until then the text may still be in the stream's buffer.
    FILE *fp = std::fopen(outPath.toLocal8Bit().constData(), "wb");
    QVERIFY(fp);
    QCOMPARE(processTemplatePart(fp, path.toUtf8().constData(), values, 4), 0);
    QCOMPARE(std::fclose(fp), 0);
    QCOMPARE(readFile(outPath), expected);
}

// -1 means that the template could not be opened. The output must be exactly as before, so a
// caller can go on with it, and a null path counts as a missing file.
void TestTemplateEngine::missingFileGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("absent.xmt");
    const TemplateValues values = standardValues();

    CString text("kept");
    QCOMPARE(processTemplatePartInString(text, CString(path), values, 4), -1);
    QCOMPARE(text.m_str, QStringLiteral("kept"));

    std::string bytes = "kept";
    QCOMPARE(processTemplatePartInString(bytes, CString(path), values, 4), -1);
    QCOMPARE(processTemplatePart(bytes, path.toUtf8().constData(), values, 4), -1);
    QCOMPARE(processTemplatePart(bytes, nullptr, values, 4), -1);
    QCOMPARE(bytes, std::string("kept"));

    const QString outPath = dir.filePath("out.xml");
    FILE *fp = std::fopen(outPath.toLocal8Bit().constData(), "wb");
    QVERIFY(fp);
    QCOMPARE(processTemplatePart(fp, path.toUtf8().constData(), values, 4), -1);
    QCOMPARE(std::fclose(fp), 0);
    // The file exists because fopen made it, so empty content means that nothing was written.
    QCOMPARE(readFile(outPath), QByteArray());
}

void TestTemplateEngine::fileIsReadInTheLocalEncoding()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // 0xE9 is an accented e in ISO-8859-1 but is not valid UTF-8 before a space, so the right text
    // appears only if the locale's codec was used.
    const QString path = writeFile(dir, "latin1.xmt", "Caf\xe9 $$(given)\n");
    QTextCodec *previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    CString out;
    // The result is held back until the codec is restored. The codec is set for the whole process,
    // and a failing QCOMPARE returns at once, which would leave it changed for later tests.
    const int rc = processTemplatePartInString(out, CString(path), standardValues(), 4);
    QTextCodec::setCodecForLocale(previous);
    QCOMPARE(rc, 0);
    QCOMPARE(out.m_str, QString::fromUtf8("Caf\xc3\xa9 x\n"));
}

void TestTemplateEngine::cFileGetsPartialTextOnError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "t.xmt", "<a>$$(given)</a>\n<b>$$(missing)</b>\n<c/>\n");
    const QString outPath = dir.filePath("out.xml");
    FILE *fp = std::fopen(outPath.toLocal8Bit().constData(), "wb");
    QVERIFY(fp);
    QTest::ignoreMessage(QtInfoMsg, "missing not defined in xmt");
    // The text made before the error still reaches the file, as with the string outputs: the first
    // line and then the bare key. The third line is not reached.
    QCOMPARE(processTemplatePart(fp, path.toUtf8().constData(), standardValues(), 4), -200);
    QCOMPARE(std::fclose(fp), 0);
    QCOMPARE(readFile(outPath), QByteArray("<a>x</a>\nmissing"));
}

void TestTemplateEngine::cFileWriteFailureIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writeFile(dir, "t.xmt", "<a>$$(given)</a>\n");
    // A stream opened for reading refuses every write.
    FILE *fp = std::fopen(path.toLocal8Bit().constData(), "rb");
    QVERIFY(fp);
    QCOMPARE(processTemplatePart(fp, path.toUtf8().constData(), standardValues(), 4),
             int(TEMPLATE_OUTPUT_NOT_WRITTEN));
    std::fclose(fp);
    // A null stream gives the same code as a refused write, so callers have one case to handle for
    // lost output.
    QCOMPARE(processTemplatePart(static_cast<FILE *>(nullptr), path.toUtf8().constData(), standardValues(), 4),
             int(TEMPLATE_OUTPUT_NOT_WRITTEN));
}

void TestTemplateEngine::xmlParts_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("entries"); // key=value after the fill

    // The map as the test sets it up. Rows that expect this list show that nothing was added or
    // replaced.
    const QStringList before{"keep=old", "a=old"};
    QTest::newRow("two parts") << QByteArray("<root><filepart name=\"a\">one</filepart>"
                                             "<filepart name=\"b\">two &amp; more</filepart></root>")
                               << 0 << QStringList{"a=one", "b=two & more", "keep=old"};
    // The first part is matched by the end of its name in any letter case, so a prefix is
    // accepted. The parts after it must be spelled filepart: "FilePart" is passed over and b is
    // missing from the result.
    QTest::newRow("first found by the end of its name") << QByteArray("<r><x/><ns:FILEPART name=\"a\">1</ns:FILEPART>"
                                                                      "<FilePart name=\"b\">2</FilePart>"
                                                                      "<filepart name=\"c\">3</filepart></r>")
                                                        << 0 << QStringList{"a=1", "c=3", "keep=old"};
    QTest::newRow("a later duplicate wins") << QByteArray("<r><filepart name=\"k\">1</filepart>"
                                                          "<filepart name=\"k\">2</filepart></r>")
                                            << 0 << QStringList{"a=old", "k=2", "keep=old"};
    // Neither gap is an error: without a name the text is filed under the empty key, and without
    // text the value is empty.
    QTest::newRow("missing name and text") << QByteArray("<r><filepart>t</filepart><filepart name=\"e\"/></r>")
                                           << 0 << QStringList{"=t", "a=old", "e=", "keep=old"};
    QTest::newRow("UTF-8 text") << QByteArray("<r><filepart name=\"a\">\xc3\xa9&#233;</filepart></r>") << 0
                                << QStringList{QString::fromUtf8("a=\xc3\xa9\xc3\xa9"), "keep=old"};
    // A well-formed text without parts is a success with nothing to add, not a failure.
    QTest::newRow("no matching child") << QByteArray("<r><other name=\"a\">x</other></r>") << 0 << before;
    QTest::newRow("parts must be children of the root") << QByteArray("<r><g><filepart name=\"z\">x</filepart></g></r>")
                                                        << 0 << before;
    // The first part is readable up to the fault, yet "a" keeps its old value: the map is left
    // alone unless the whole text parses.
    QTest::newRow("malformed") << QByteArray("<r><filepart name=\"a\">x</r>") << 130 << before;
    QTest::newRow("empty") << QByteArray() << 130 << before;
}

void TestTemplateEngine::xmlParts()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, result);
    QFETCH(QStringList, entries);
    // One entry that no row names and one that several rows replace, so the test sees both that
    // parts are merged into the map and that they overwrite.
    TemplateValues values{{"keep", CString("old")}, {"a", CString("old")}};
    QCOMPARE(parseXMLFilePartIntoMap(xml.toStdString(), values), result);
    QStringList got;
    for (const auto &entry : values)
        got << QString::fromStdString(entry.first) + "=" + entry.second.m_str;
    // The map is walked in key order, so only the expected list needs sorting and rows may name
    // their entries in any order.
    entries.sort();
    QCOMPARE(got, entries);
}

QTEST_APPLESS_MAIN(TestTemplateEngine)
#include "tst_templateengine.moc"
