/*
 * Checks how the bytes of a .cor file become form blocks with plain and looped fields, how number
 * text is read, and what a file that cannot be read leaves behind. Each parse row goes through the
 * parser in one piece, byte by byte and from a real file, and dump() turns every result into text
 * lines so that all three are held against one expected list. Smaller tests cover the number
 * helpers, and the last ones cover line endings, the reader's buffer limits and the error codes.
 */
#include "filing/corfilereader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Test rows write the group separator as '|' (and see zero bytes as '@').
QByteArray gs(QByteArray text)
{
    // Writing '|' also avoids a trap in C++ literals: in "200\x1d1" the last 1 would be read as
    // part of the hex escape.
    return text.replace('|', '\x1d');
}

QString shown(const std::string &bytes)
{
    // The explicit length keeps zero bytes, at which a plain C string would end. Latin-1 maps each
    // byte to one character, so no byte is lost or merged.
    return QString::fromLatin1(bytes.data(), int(bytes.size()))
        .replace(QChar(0x1d), QLatin1Char('|'))
        .replace(QChar(0), QLatin1Char('@'));
}

// One line per block ("code/occurrence"), then its fields in the order the
// return document walks them: "  number=value" and "  number[row]=value".
QStringList dump(const T2FileInfoStruct &info)
{
    // Blocks keep their order in the file. Within a block the plain fields come first, wherever
    // they stood, and then the looped ones.
    QStringList lines;
    for (const FormInfoStruct *form : info.forms) {
        lines << QStringLiteral("%1/%2").arg(form->formCode).arg(form->occurrence);
        for (const auto &plain : form->plainFields)
            lines << QStringLiteral("  %1=%2").arg(shown(plain.first), shown(plain.second->value));
        // Groups come in order of line number, but rows inside a group stay in file order: 120a|3,
        // 130x|1, 120b|1 gives 120[3], 120[1], 130[1].
        for (const auto &group : form->loopedFields) {
            for (const FieldInfoStruct *f : group.second)
                lines << QStringLiteral("  %1[%2]=%3").arg(shown(group.first)).arg(f->row).arg(shown(f->value));
        }
    }
    return lines;
}

QStringList parseWhole(const QByteArray &bytes)
{
    // Declared before the parser, which fills it and so must not outlive it.
    T2FileInfoStruct info;
    CorFileParser parser(info);
    parser.feed(bytes.constData(), size_t(bytes.size()));
    // A last line without a line break is complete only once finish() is called; without it that
    // field or header would be missing.
    parser.finish();
    return dump(info);
}

// Byte by byte, so every line break (a CR LF pair too) falls between pieces.
QStringList parseBytewise(const QByteArray &bytes)
{
    T2FileInfoStruct info;
    CorFileParser parser(info);
    for (char c : bytes)
        parser.feed(&c, 1);
    parser.finish();
    return dump(info);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // write() may only fill a buffer, so flush() is needed to notice a failed write. The file is
    // closed on return, before any reader opens it.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

class TestCorFileReader : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void fieldNumber_data();
    void fieldNumber();
    void number_data();
    void number();
    void lineEndingsReadAlike();
    void longLineAcrossReadChunks();
    void fileResults();
    void unreadableFileKeepsNothing();
};

void TestCorFileReader::parse_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one block, closing marker")
        << gs("200|1\n0011234\nEOD") << QStringList{"200/1", "  001=1234"};
    QTest::newRow("GIFI blocks have four-digit item codes")
        << gs("100|1\n1000500\n101|1\n1001600\n125|1\n8299150000\n140|1\n8089700\n141|1\n8299150000\nEOD")
        << QStringList{"100/1", "  1000=500", "101/1", "  1001=600", "125/1", "  8299=150000",
                       "140/1", "  8089=700", "141/1", "  829=9150000"};
    QTest::newRow("two income statements stay two blocks")
        << gs("125|1\n8000100\n125|2\n8000200\n")
        << QStringList{"125/1", "  8000=100", "125/2", "  8000=200"};
    // A GS with nothing after it still makes the field a looped one, in row 0.
    QTest::newRow("looped rows in file order, grouped by line number")
        << gs("200|1\n120a|3\n130x|1\n120b|1\n120c|\n")
        << QStringList{"200/1", "  120[3]=a", "  120[1]=b", "  120[0]=c", "  130[1]=x"};
    QTest::newRow("looped rows in a GIFI block")
        << gs("100|1\n1000abc|2\n") << QStringList{"100/1", "  1000[2]=abc"};
    QTest::newRow("only the last GS splits off the row")
        << gs("200|1\n300a|b|7\n") << QStringList{"200/1", "  300[7]=a|b"};
    QTest::newRow("a row that is not a number is row 0")
        << gs("200|1\n300v|x\n") << QStringList{"200/1", "  300[0]=v"};
    QTest::newRow("a later plain line replaces the earlier one")
        << gs("200|1\n300A\n300B\n") << QStringList{"200/1", "  300=B"};
    QTest::newRow("plain keys in byte order")
        << gs("200|1\n9991\n0102\n0013\n") << QStringList{"200/1", "  001=3", "  010=2", "  999=1"};
    QTest::newRow("five bytes with GS are a header, also inside a block")
        << gs("200|1\n001x\n120|5\n002y\n")
        << QStringList{"200/1", "  001=x", "120/5", "  002=y"};
    QTest::newRow("six-byte header")
        << gs("200|12\n001x\n") << QStringList{"200/12", "  001=x"};
    QTest::newRow("seven bytes are no header")
        << gs("200|1\n300|100\n001x\n") << QStringList{"200/1", "  001=x"};
    QTest::newRow("empty values are not stored")
        << gs("200|1\n001\n002|\n12\n1") << QStringList{"200/1"};
    QTest::newRow("GIFI line shorter than its item code")
        << gs("125|1\n812|\n812\n") << QStringList{"125/1"};
    QTest::newRow("lines before the first header are ignored")
        << gs("0011234\nxyz\n200|1\n0015\n") << QStringList{"200/1", "  001=5"};
    QTest::newRow("EOD only") << QByteArray("EOD") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no header at all") << gs("0011\n0022\nEOD") << QStringList{};
    // EOD does not stop the reading: the line after it is still stored. EODextra is dropped too
    // and does not become a field named EOD.
    QTest::newRow("EOD inside a block is dropped")
        << gs("200|1\nEOD\n001x\nEODextra\n") << QStringList{"200/1", "  001=x"};
    QTest::newRow("final line without a line break is kept")
        << gs("200|1\n0011\n002last") << QStringList{"200/1", "  001=1", "  002=last"};
    QTest::newRow("final header without a line break is kept")
        << gs("200|1\n0011\n300|2") << QStringList{"200/1", "  001=1", "300/2"};
    QTest::newRow("blank lines are skipped")
        << gs("\n\n200|1\n\n\n0011\n\n") << QStringList{"200/1", "  001=1"};
    QTest::newRow("CR alone ends a line")
        << gs("200|1\r0011\r0022") << QStringList{"200/1", "  001=1", "  002=2"};
    // The literals are split before "al" because a is a hex digit and would be taken into the
    // escape.
    QTest::newRow("Latin-1 bytes kept as they are")
        << gs("200|1\n001caf\xe9 \xe0 Montr\xe9" "al\n")
        << QStringList{"200/1", QString::fromLatin1("  001=caf\xe9 \xe0 Montr\xe9" "al")};
    QTest::newRow("a header reads its numbers like atoi")
        << gs(" 12|+3\n001x\n") << QStringList{"12/3", "  001=x"};
    // Text in place of the numbers reads as 0, and the line still opens a block, so the fields
    // after it are kept.
    QTest::newRow("header with text for numbers")
        << gs("abc|zz\n001x\n") << QStringList{"0/0", "  001=x"};
    // The zero bytes are added as separate arrays because a literal would end at the first one. Of
    // the seven GS bytes, three are the line number, the last splits off an empty row, and the
    // three between are the value.
    QTest::newRow("damaged: zero bytes and GS runs")
        << gs("200|1\n") + QByteArray(4, '\0') + gs("\n|||||||\n001a") + QByteArray(1, '\0') + "b\n"
        << QStringList{"200/1", "  @@@=@", "  001=a@b", "  |||[0]=|||"};
}

void TestCorFileReader::parse()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    QCOMPARE(parseWhole(input), expected);
    // Every state the parser keeps between calls is exercised here, since a number, a value or a
    // line break may be cut at any byte.
    QCOMPARE(parseBytewise(input), expected);

    // The same through a file.
    QTemporaryDir dir;
    const QString path = dir.filePath("t.cor");
    QVERIFY(writeFile(path, input));
    T2FileInfoStruct info;
    QCOMPARE(ReadCorFile(path.toUtf8().constData(), info), int(COR_READ_OK));
    QCOMPARE(dump(info), expected);
}

void TestCorFileReader::fieldNumber_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("120") << 0 << 120;
    QTest::newRow("row 3") << QByteArray("120") << 3 << 300120;
    QTest::newRow("row 1 GIFI") << QByteArray("8299") << 1 << 108299;
    QTest::newRow("negative row counts as none") << QByteArray("120") << -4 << 120;
    QTest::newRow("number with text") << QByteArray("12x") << 2 << 200012;
    QTest::newRow("huge row clamps") << QByteArray("120") << INT_MAX << INT_MAX;
}

void TestCorFileReader::fieldNumber()
{
    QFETCH(QByteArray, number);
    QFETCH(int, row);
    QFETCH(int, expected);
    QCOMPARE(FieldInfoStruct(number.toStdString(), row, "v").getFieldNumber(), expected);
}

// Numbers are read as atoi does: leading blanks, one sign, then digits up to the first other
// character, and 0 if there are none. Values out of range give the nearest int limit, a case atoi
// leaves undefined.
void TestCorFileReader::number_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("text") << QByteArray("abc") << 0;
    QTest::newRow("blanks and trailing text") << QByteArray(" \t 42x7") << 42;
    QTest::newRow("minus") << QByteArray("-7") << -7;
    QTest::newRow("plus") << QByteArray("+8") << 8;
    QTest::newRow("sign alone") << QByteArray("-") << 0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << 0;
    QTest::newRow("too large") << QByteArray("99999999999999999999999") << INT_MAX;
    QTest::newRow("too small") << QByteArray("-99999999999999999999999") << INT_MIN;
}

void TestCorFileReader::number()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(readCorNumber(text.constData(), size_t(text.size())), expected);
}

void TestCorFileReader::lineEndingsReadAlike()
{
    const QByteArray lf = gs("125|1\n8299150000\n100|1\n1000500\n200|1\n0011234\n120a|3\n120b|4\n300x|y|2\nEOD");
    QByteArray crlf = lf;
    // Turns every line break into CR LF. A CR left over by the reader would show up at the end of
    // a value and make the dumps differ.
    crlf.replace("\n", "\r\n");
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("lf.cor"), lf));
    QVERIFY(writeFile(dir.filePath("crlf.cor"), crlf));
    T2FileInfoStruct a, b;
    QCOMPARE(ReadCorFile(dir.filePath("lf.cor").toUtf8().constData(), a), int(COR_READ_OK));
    QCOMPARE(ReadCorFile(dir.filePath("crlf.cor").toUtf8().constData(), b), int(COR_READ_OK));
    QCOMPARE(dump(b), dump(a));
    // Comparing the two dumps alone would also pass if both files were misread in the same way.
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(dump(a), (QStringList{"125/1", "  8299=150000", "100/1", "  1000=500", "200/1", "  001=1234",
                                   "  120[3]=a", "  120[4]=b", "  300[2]=x|y"}));
}

void TestCorFileReader::longLineAcrossReadChunks()
{
    // A tax note far longer than the reader's buffer, followed by more lines,
    // and a CR LF pair split between two reads.
    const std::string note(300000, 'n');
    QByteArray bytes = gs("200|1\n");
    bytes += "900" + QByteArray::fromStdString(note) + "\n";
    bytes += "0011\n";
    bytes += "002";
    bytes += QByteArray((65535 - bytes.size() % 65536 + 65536) % 65536, 'p');
    QCOMPARE(bytes.size() % 65536, 65535);
    bytes += "\r\n0033\r\nEOD";

    QTemporaryDir dir;
    // The accented name checks that the reader takes its path as UTF-8.
    const QString path = dir.filePath(QString::fromUtf8("d\xc3\xa9" "claration.cor"));
    QVERIFY(writeFile(path, bytes));
    T2FileInfoStruct info;
    QCOMPARE(ReadCorFile(path.toUtf8().constData(), info), int(COR_READ_OK));
    QCOMPARE(int(info.forms.size()), 1);
    const FormInfoStruct *form = info.forms[0];
    QCOMPARE(int(form->plainFields.size()), 4);
    QVERIFY(form->plainFields.at("900")->value == note);
    QCOMPARE(form->plainFields.at("001")->value, std::string("1"));
    // A CR kept at the end of the piece would be found here as a character other than p.
    QVERIFY(form->plainFields.at("002")->value.find_first_not_of('p') == std::string::npos);
    QCOMPARE(form->plainFields.at("003")->value, std::string("3"));
    QVERIFY(form->loopedFields.empty());
}

void TestCorFileReader::fileResults()
{
    QTemporaryDir dir;
    T2FileInfoStruct info;
    QCOMPARE(ReadCorFile(dir.filePath("missing.cor").toUtf8().constData(), info), int(COR_READ_CANNOT_OPEN));
    // On Linux a directory can be opened for reading and fails only when read, yet it must be
    // reported as not openable.
    QCOMPARE(ReadCorFile(dir.path().toUtf8().constData(), info), int(COR_READ_CANNOT_OPEN));
    QCOMPARE(ReadCorFile("", info), int(COR_READ_CANNOT_OPEN));
    QCOMPARE(ReadCorFile(nullptr, info), int(COR_READ_CANNOT_OPEN));
    // None of the four failures may leave a block or a current form behind in the shared info.
    QVERIFY(info.forms.empty());
    QVERIFY(!info.currentForm);
}

void TestCorFileReader::unreadableFileKeepsNothing()
{
#ifdef Q_OS_LINUX
    // Opens, then fails on the first read.
    T2FileInfoStruct info;
    // Reading starts at address 0, which is not mapped in the process, so the open succeeds and
    // the first read fails. This needs its own result code, apart from a file that cannot be
    // opened.
    QCOMPARE(ReadCorFile("/proc/self/mem", info), int(COR_READ_FAILED));
    QVERIFY(info.forms.empty());
    QVERIFY(!info.currentForm);
#else
    QSKIP("needs a file that opens but cannot be read");
#endif
}

// The reader needs no windows, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestCorFileReader)
#include "tst_corfilereader.moc"
