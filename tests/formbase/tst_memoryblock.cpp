/*
 * Checks how memory blocks hold bytes and how they travel through a binary archive. Typically a
 * test fills a block, stores it through a StoreArchive, compares the exact bytes and reads them
 * back through a LoadArchive, so the expected strings pin down the stored format. Damaged input
 * goes the same way, to show that the reader flags missing bytes and keeps what it could read. The
 * last group covers a fixed-size area with two scrambled text slots, stored through the same
 * archives. Each test makes its own objects, so none depends on another having run.
 */
#include "archivebuffer.h"
#include "core/memoryblock.h"
#include "core/mydatastream.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cstdio>

// Qt Test calls the private slots in the order declared here. A slot ending in _data fills a table
// first, and the slot of the same name without the ending then runs once for each row.
class TestMemoryBlock : public QObject
{
    Q_OBJECT
private slots:
    void streamIsLittleEndianAndKnowsItsDirection();
    void streamCountCheck_data();
    void streamCountCheck();

    void xorWithKey_data();
    void xorWithKey();
    void abcTwoWithoutKeyChangesNothing();

    void blockArchiveRoundTrip_data();
    void blockArchiveRoundTrip();
    void damagedLengthIsReadErrorNotAllocation_data();
    void damagedLengthIsReadErrorNotAllocation();
    void growthInSteps();
    void contentCopies();

    void encryptedBlock_data();
    void encryptedBlock();

    void barcodeArchive_data();
    void barcodeArchive();
    void t1013Records_data();
    void t1013Records();
    void searchString();
    void dumpToLogfile();

    void loadFile_data();
    void loadFile();
    void loadFileFailures();

    void reservedAreaBytes();
    void reservedAreaSlots_data();
    void reservedAreaSlots();
    void reservedAreaKeepsEveryAsciiText();
    void reservedAreaResetsOtherVersions_data();
    void reservedAreaResetsOtherVersions();
};

// 0x01020304 is stored low byte first as 04 03 02 01, and 1.5, whose bits are 3FF8000000000000,
// ends in f8 3f. Changing the byte order or the width of a double would make archives written
// earlier unreadable.
void TestMemoryBlock::streamIsLittleEndianAndKnowsItsDirection()
{
    StoreArchive out;
    QVERIFY(out.ar.IsStoring());
    QVERIFY(!out.ar.IsLoading());
    out.ar.m_stream << qint32(0x01020304) << 1.5;
    QCOMPARE(out.ar.Write("xy", 2), 2);
    QCOMPARE(out.bytes(), QByteArray("\x04\x03\x02\x01", 4) + QByteArray::fromHex("000000000000f83f") + "xy");

    LoadArchive in(out.bytes());
    QVERIFY(in.ar.IsLoading());
    QVERIFY(!in.ar.IsStoring());
    QCOMPARE(in.ar.BytesLeft(), qint64(14));
    qint32 i = 0;
    double d = 0;
    in.ar.m_stream >> i >> d;
    char raw[4] = {};
    QCOMPARE(in.ar.Read(raw, 4), 2);
    QCOMPARE(i, 0x01020304);
    QCOMPARE(d, 1.5);
    QVERIFY(in.ar.HasReadError()); // asked for 4, only 2 were there
}

void TestMemoryBlock::streamCountCheck_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("bytesEach");
    QTest::addColumn<bool>("fits");
    QTest::newRow("all bytes") << qint64(12) << qint64(1) << true;
    QTest::newRow("three ints") << qint64(3) << qint64(4) << true;
    QTest::newRow("one byte too many") << qint64(13) << qint64(1) << false;
    QTest::newRow("four ints") << qint64(4) << qint64(4) << false;
    QTest::newRow("negative count") << qint64(-1) << qint64(1) << false;
    // The product is 0x3FFFFFFF8. Cut to 32 bits it would be -8 and seem to fit into 12 bytes, so
    // the check must not be done in 32 bits.
    QTest::newRow("huge count") << qint64(0x7FFFFFFF) << qint64(8) << false;
}

// CanRead asks whether count items of bytesEach bytes are still there. It reads nothing, so the
// position stays at 0, but a refusal also sets the read error and leaves the archive marked as
// bad.
void TestMemoryBlock::streamCountCheck()
{
    QFETCH(qint64, count);
    QFETCH(qint64, bytesEach);
    QFETCH(bool, fits);
    LoadArchive in(QByteArray(12, 'x'));
    QCOMPARE(in.ar.CanRead(count, bytesEach), fits);
    QCOMPARE(in.ar.HasReadError(), !fits);
    QCOMPARE(in.position(), qint64(0));
}

void TestMemoryBlock::xorWithKey_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("3-byte key over 7 bytes")
        << QByteArray::fromHex("00000000000000") << QByteArray::fromHex("0102f0")
        << QByteArray::fromHex("0102f00102f001");
    QTest::newRow("mixed content")
        << QByteArray::fromHex("ff10aa55000780") << QByteArray::fromHex("0f")
        << QByteArray::fromHex("f01fa55a0f088f");
    // QByteArray is spelled out because Qt Test stores a bare literal as a QString, which would
    // not match the column type.
    QTest::newRow("no key") << QByteArray("abc") << QByteArray() << QByteArray("abc");
}

// XOR undoes itself, so a second call with the same key restores the content. This works because
// XORWith starts again at the first key byte on each call.
void TestMemoryBlock::xorWithKey()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    CMemoryBlock block;
    block.Append(content.constData(), content.size());
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    block.XORWith(k, key.size());
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), expected);
    block.XORWith(k, key.size());
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), content);
}

// With a key length of zero or less there is no key byte to use, so the buffer must stay as it is.
// Any use of the FF key would show: 01 would become fe.
void TestMemoryBlock::abcTwoWithoutKeyChangesNothing()
{
    unsigned char buffer[] = {1, 2, 3};
    const unsigned char key[] = {0xFF};
    abcTwo(buffer, 3, key, 0);
    abcTwo(buffer, 3, key, -4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 3), QByteArray("\x01\x02\x03", 3));
}

void TestMemoryBlock::blockArchiveRoundTrip_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("archive");
    QTest::newRow("empty") << QByteArray() << le32(0);
    // A block is stored as a 32-bit little-endian length followed by its bytes, so abc becomes 03
    // 00 00 00 61 62 63.
    QTest::newRow("text") << QByteArray("abc") << le32(3) + "abc";
    QTest::newRow("binary with zeros") << QByteArray("\0\x01\0", 3) << le32(3) + QByteArray("\0\x01\0", 3);
}

void TestMemoryBlock::blockArchiveRoundTrip()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, archive);
    CMemoryBlock block;
    block.Append(content.constData(), content.size());
    StoreArchive out;
    QCOMPARE(block.WriteToReturnArchive(out.ar), content.size());
    QCOMPARE(out.bytes(), archive);

    StoreArchive t1013;
    block.WriteToT1013Archive(t1013.ar);
    QCOMPARE(t1013.bytes(), archive);

    // The tail shows that reading stops right behind the block, where the next item of an archive
    // would begin.
    LoadArchive in(archive + "tail");
    CMemoryBlock read;
    read.Append("old");
    QCOMPARE(read.ReadFromReturnArchive(in.ar), content.size());
    QCOMPARE(QByteArray(read.GetBuffer(), read.GetContentSize()), content);
    QCOMPARE(in.position(), qint64(archive.size()));
    QVERIFY(!in.ar.HasReadError());
}

void TestMemoryBlock::damagedLengthIsReadErrorNotAllocation_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("error");
    QTest::newRow("2 GB length, 3 bytes") << le32(0x7FFFFFFF) + "abc" << QByteArray("abc") << true;
    QTest::newRow("one byte short") << le32(4) + "abc" << QByteArray("abc") << true;
    QTest::newRow("length only") << le32(1000000) << QByteArray() << true;
    // A negative length counts as an empty block and is not flagged, unlike the rows where bytes
    // are missing.
    QTest::newRow("negative length") << le32(-5) + "abc" << QByteArray() << false;
    QTest::newRow("truncated length") << QByteArray("\x05\x00", 2) << QByteArray() << true;
}

// A stored length larger than the bytes left must not be believed: the block takes what is there,
// flags the error and stays at its first capacity step. Reserving by the length alone would ask
// for 2 GB in the first row.
void TestMemoryBlock::damagedLengthIsReadErrorNotAllocation()
{
    QFETCH(QByteArray, archive);
    QFETCH(QByteArray, content);
    QFETCH(bool, error);
    LoadArchive in(archive);
    CMemoryBlock block;
    QCOMPARE(block.ReadFromReturnArchive(in.ar), content.size());
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), content);
    QCOMPARE(in.ar.HasReadError(), error);
    QCOMPARE(block.GetCapacity(), int(CMemoryBlock::BLOCK_STEP));
}

// Capacity is a whole multiple of BLOCK_STEP, just enough for the content. An exact fit does not
// grow the block: step bytes stay in one step, and one byte more takes a second.
void TestMemoryBlock::growthInSteps()
{
    const int step = CMemoryBlock::BLOCK_STEP;
    CMemoryBlock block;
    const QByteArray fill(step - 1, 'a');
    block.Append(fill.constData(), fill.size());
    block.Append("b");
    QCOMPARE(block.GetCapacity(), step);
    QCOMPARE(block.GetContentSize(), step);
    block.Append("c");
    QCOMPARE(block.GetCapacity(), 2 * step);
    QCOMPARE(block.GetContentSize(), step + 1);
    QCOMPARE(block.GetBuffer()[step - 1], 'b');
    QCOMPARE(block.GetBuffer()[step], 'c');

    // The content becomes step + 1 + 2 * step + 10 = 3 * step + 11 bytes, which needs four steps.
    const QByteArray big(2 * step + 10, 'z');
    block.Append(big.constData(), big.size());
    QCOMPARE(block.GetCapacity(), 4 * step);

    // Appending the block's own content while it grows.
    const int before = block.GetContentSize();
    // The source lies in the very buffer that has to be replaced, so its bytes must be copied
    // before the old memory is released. The doubled content, 6 * step + 22 bytes, needs seven
    // steps, and Init below keeps them.
    block.Append(block.GetBuffer(), before);
    QCOMPARE(block.GetContentSize(), 2 * before);
    QCOMPARE(QByteArray(block.GetBuffer() + before, before), QByteArray(block.GetBuffer(), before));

    block.Init();
    QCOMPARE(block.GetContentSize(), 0);
    QCOMPARE(block.GetCapacity(), 7 * step);
}

void TestMemoryBlock::contentCopies()
{
    CMemoryBlock block;
    CString text;
    QCOMPARE(block.GetContent(text), 0);
    QVERIFY(text.IsEmpty());

    block.Append("Caf\xc3\xa9");
    // Puts a zero behind the content without counting it: the size stays at 5 bytes, for 4
    // characters, and the zero sits at index 5.
    block.AppendEnding0();
    QCOMPARE(block.GetContentSize(), 5);
    QCOMPARE(block.GetBuffer()[5], '\0');
    QCOMPARE(block.GetContent(text), 5);
    QCOMPARE(text.m_str, QString::fromUtf8("Caf\xc3\xa9"));

    char dest[8] = {};
    QCOMPARE(block.GetContent(0, dest, 3), 3);
    QCOMPARE(QByteArray(dest, 3), QByteArray("Caf"));
    QCOMPARE(block.GetContent(0, dest, 8), 5);
}

void TestMemoryBlock::encryptedBlock_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty key writes plain") << QString() << le32(4) + "<m/>";
    // '<'^'A', 'm'^'B', '/'^'A', '>'^'B'
    QTest::newRow("key bytes repeat") << QStringLiteral("AB") << le32(4) + QByteArray("\x7d\x2f\x6e\x7c");
}

// The key changes only the content. The length in front stays plain, and the size is the same with
// or without a key.
void TestMemoryBlock::encryptedBlock()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, written);
    // The braces are needed: with round brackets this would declare a function that takes a
    // CString named key.
    CT1EncryptedMemoryBlock block{CString(key)};
    block.Append("<m/>");
    StoreArchive out;
    QCOMPARE(block.WriteToReturnArchive(out.ar), 4);
    QCOMPARE(out.bytes(), written);

    LoadArchive in(out.bytes());
    CT1EncryptedMemoryBlock read{CString(key)};
    read.ReadFromReturnArchive(in.ar);
    QCOMPARE(QByteArray(read.GetBuffer(), read.GetContentSize()), QByteArray("<m/>"));
}

void TestMemoryBlock::barcodeArchive_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("header");
    // The four digits count the content and themselves, padded with zeros: 10 + 4 gives 0014. The
    // binary length in front has the same value.
    QTest::newRow("10 bytes") << 10 << le32(14) + "0014";
    QTest::newRow("empty") << 0 << le32(4) + "0004";
    // 10004 has five digits but the field holds four, so the text reads 1000 while the binary
    // length keeps 10004.
    QTest::newRow("five digits keep the first four") << 10000 << le32(10004) + "1000";
}

void TestMemoryBlock::barcodeArchive()
{
    QFETCH(int, size);
    QFETCH(QByteArray, header);
    const QByteArray content(size, 'q');
    CMemoryBlock block;
    block.Append(content.constData(), content.size());
    StoreArchive out;
    QCOMPARE(block.WriteToT1BarcodeArchive(out.ar), size + 4);
    QCOMPARE(out.bytes(), header + content);
}

void TestMemoryBlock::t1013Records_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");
    // The field number is right-aligned in three places, the value follows directly and a star
    // closes the record. A longer number, such as 1234 below, is written in full.
    QTest::newRow("int") << 0 << QByteArray("  5100*");
    QTest::newRow("text") << 1 << QByteArray(" 42Caf\xc3\xa9*");
    QTest::newRow("utf8 text, long id") << 2 << QByteArray("1234%3x*");
    // The row number is written last, behind a plus sign, although the call passes it before the
    // value: (7, 3, -12) gives -12+3.
    QTest::newRow("int row") << 3 << QByteArray("  7-12+3*");
    // Filling in number, text and row one after another with QString::arg would replace the %1 and
    // %2 that came from the text itself.
    QTest::newRow("text row keeps placeholders") << 4 << QByteArray(" 10%1%2+9*");
}

void TestMemoryBlock::t1013Records()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, expected);
    CMemoryBlock block;
    block.Append("[");
    switch (kind) {
    case 0: block.AppendT1013Field(5, 100); break;
    case 1: block.AppendT1013Field(42, CString(QString::fromUtf8("Caf\xc3\xa9"))); break;
    case 2: block.AppendT1013Field(1234, "%3x"); break;
    case 3: block.AppendT1013FieldRecord(7, 3, -12); break;
    case 4: block.AppendT1013FieldRecord(10, 9, CString("%1%2")); break;
    }
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), "[" + expected);
}

// The search has to cross zero bytes, since the content holds several zero-terminated pieces. pos
// is both start and result: after a hit it points just past the match, so the next call carries on
// from there.
void TestMemoryBlock::searchString()
{
    CMemoryBlock block;
    const QByteArray content("[ON]\0xx [AB] y\0[QC] z\0", 22);
    block.Append(content.constData(), content.size());

    int pos = 0;
    const char *hit = block.SearchString("[AB]", pos, false);
    QVERIFY(hit);
    // The match starts at offset 8, beyond the zero at offset 4, and is 4 bytes long, so pos
    // becomes 12.
    QCOMPARE(hit - block.GetBuffer(), qint64(8));
    QCOMPARE(pos, 12);

    pos = 0;
    hit = block.SearchString("[ON]", pos, false);
    QVERIFY(hit);
    QCOMPARE(pos, 4);
    hit = block.SearchString("[ON]", pos, false);
    QVERIFY(!hit);

    pos = 0;
    QVERIFY(!block.SearchString("[NU]", pos, false));
    pos = 0;
    // An empty search text, a negative start and an empty block all answer null.
    QVERIFY(!block.SearchString("", pos, false));
    pos = -3;
    QVERIFY(!block.SearchString("[ON]", pos, false));

    CMemoryBlock empty;
    pos = 0;
    QVERIFY(!empty.SearchString("x", pos, false));
}

void TestMemoryBlock::dumpToLogfile()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("dump.txt"));
    FILE *fp = std::fopen(path.constData(), "wb");
    QVERIFY(fp);
    CMemoryBlock block;
    block.Append("abc");
    block.dumpToLogfile(fp);
    block.dumpToLogfile(nullptr);
    // Closing writes out the buffered text; the file could still look empty before this.
    std::fclose(fp);
    QFile f(QString::fromLocal8Bit(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\n--begin--\nabc\n--end--\n"));
}

void TestMemoryBlock::loadFile_data()
{
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("ascii") << QByteArray("[ON] A1A\n[QC] H2H\n") << QByteArray("[ON] A1A\n[QC] H2H\n");
    // The literal is split before bec because those letters are hex digits and would be taken as
    // part of the escape in front of them.
    QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf" "Qu\xc3\xa9" "bec") << QByteArray("Qu\xc3\xa9" "bec");
    QTest::newRow("utf-16le mark") << QByteArray("\xff\xfeQ\0\xe9\0", 6) << QByteArray("Q\xc3\xa9");
}

void TestMemoryBlock::loadFile()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QByteArray, utf8);
    QTemporaryDir dir;
    const QString path = dir.filePath("codes.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fileBytes);
    f.close();

    CMemoryBlock block;
    block.Append("x");
    QCOMPARE(block.LoadFile(QFile::encodeName(path).constData()), 0);
    // LoadFile appends behind the old content, drops the byte order mark and adds a zero that
    // counts in the size, unlike the one from AppendEnding0.
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), "x" + utf8 + QByteArray(1, '\0'));
}

// A missing file and a null path both give 107, and an empty file gives -2. The block must keep
// its old content in all three cases.
void TestMemoryBlock::loadFileFailures()
{
    QTemporaryDir dir;
    CMemoryBlock block;
    block.Append("keep");
    QCOMPARE(block.LoadFile(QFile::encodeName(dir.filePath("missing.txt")).constData()), 107);
    QCOMPARE(block.LoadFile(nullptr), 107);
    QCOMPARE(block.GetContentSize(), 4);

    const QString empty = dir.filePath("empty.txt");
    QFile f(empty);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(block.LoadFile(QFile::encodeName(empty).constData()), -2);
    QCOMPARE(block.GetContentSize(), 4);
}

// The stored block has 44 bytes: a 4-byte version and two slots of 20 bytes. With the 4-byte
// length in front that makes 48, with slot 1 at offset 8 and slot 2 at offset 28.
void TestMemoryBlock::reservedAreaBytes()
{
    CReservedArea area;
    area.setString(1, CString("AB"));
    StoreArchive out;
    area.writeToArchive(out.ar);
    const QByteArray bytes = out.bytes();
    QCOMPARE(bytes.size(), 48);
    QCOMPARE(bytes.left(8), le32(44) + le32(2));
    // The text is stored scrambled, zero-terminated, the rest of the slot zero.
    QVERIFY(bytes.mid(8, 2) != QByteArray("AB"));
    QVERIFY(bytes.at(8) != 0 && bytes.at(9) != 0);
    QCOMPARE(bytes.mid(10, 18), QByteArray(18, '\0'));
    QCOMPARE(bytes.mid(28, 20), QByteArray(20, '\0'));
}

void TestMemoryBlock::reservedAreaSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 1") << 1 << "EFILE-1" << "EFILE-1";
    QTest::newRow("slot 2 archive key") << 2 << "k3y!Archive" << "k3y!Archive";
    QTest::newRow("other slot is the first") << 7 << "seven" << "seven";
    // A slot has 20 bytes, one of them for the ending zero, which leaves 19 for text.
    QTest::newRow("25 characters keep 19") << 1 << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRS";
    QTest::newRow("accents cut at a whole character")
        << 2 << QString::fromUtf8("\xc3\xa9t\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")
        << QString::fromUtf8("\xc3\xa9t\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    // Ten accented letters take 20 bytes in UTF-8. Cutting at 19 would leave half a letter, so
    // nine letters, 18 bytes, remain.
    QTest::newRow("accents beyond 19 bytes")
        << 1 << QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9")
        << QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    QTest::newRow("empty") << 2 << "" << "";
}

void TestMemoryBlock::reservedAreaSlots()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    CReservedArea area;
    // Fills the neighbour first, so that reading from the wrong slot would show. In the row for
    // slot 7 this is the same slot, and the longer old text must vanish completely.
    area.setString(slot == 1 ? 2 : 1, CString("other slot"));
    area.setString(slot, CString(text));

    StoreArchive out;
    area.writeToArchive(out.ar);
    LoadArchive in(out.bytes());
    CReservedArea read;
    read.readFromArchive(in.ar);

    CString got;
    QCOMPARE(read.getString(slot, got).m_str, expected);
    QCOMPARE(got.m_str, expected);
    // Reading does not change the slot: it reads the same again and is
    // written back as it came.
    QCOMPARE(read.getString(slot, got).m_str, expected);
    StoreArchive again;
    read.writeToArchive(again.ar);
    QCOMPARE(again.bytes(), out.bytes());
}

void TestMemoryBlock::reservedAreaKeepsEveryAsciiText()
{
    // Every non-zero ASCII byte at every slot position reads back, so no
    // scrambled byte ends a text early.
    for (int first = 1; first < 128; ++first) {
        QByteArray text;
        // The remainder keeps the codes within 1 to 127 and never gives zero: for first = 127 the
        // text starts with 127 and goes on with 1, 2 and so on.
        for (int i = 0; i < 19; ++i)
            text += char(1 + (first + i - 1) % 127);
        CReservedArea area;
        area.setString(2, CString(QString::fromLatin1(text)));
        CString got;
        QCOMPARE(area.getString(2, got).m_str.toLatin1(), text);
    }
}

void TestMemoryBlock::reservedAreaResetsOtherVersions_data()
{
    QTest::addColumn<QByteArray>("archive");
    QByteArray version1 = le32(1) + QByteArray(40, 'x');
    QTest::newRow("version 1") << le32(44) + version1;
    QTest::newRow("short block") << le32(3) + QByteArray("\x02\0\0", 3);
    QTest::newRow("empty block") << le32(0);
}

// Content that is not a complete version 2 area resets everything to an empty version 2. Text set
// before the read must go too, or old values would pass for archived ones.
void TestMemoryBlock::reservedAreaResetsOtherVersions()
{
    QFETCH(QByteArray, archive);
    LoadArchive in(archive);
    CReservedArea area;
    area.setString(1, CString("stale"));
    area.readFromArchive(in.ar);
    QCOMPARE(area.m_version, 2);
    CString got("x");
    QVERIFY(area.getString(1, got).IsEmpty());
    QVERIFY(area.getString(2, got).IsEmpty());
}

// This main creates no application object, which is enough because no test here uses widgets or an
// event loop.
QTEST_APPLESS_MAIN(TestMemoryBlock)
#include "tst_memoryblock.moc"
