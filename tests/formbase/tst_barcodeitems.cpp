/*
 * Checks fixed-width character items and the list that joins them into one memory block. Data
 * tables drive the constructor and the four setters, and a helper reads each item's bytes back by
 * width, so zero fill takes part in the comparison. Items enter a list as they are constructed;
 * the last test writes such a list out, changes one item and writes again, which shows that the
 * output is read from the items at that moment.
 */
#include "core/memoryblock.h"
#include "forms/barcodeitems.h"

#include <QtTest>

#include <memory>

namespace {

// Copies by getWidth() instead of stopping at the first zero byte; otherwise "AB" in width 5 would
// compare as two bytes. An item without a buffer gives an empty array, which is what widths 0 and
// -2 expect.
QByteArray chars(const FixedBarcodeItem &item)
{
    return item.getChars() ? QByteArray(item.getChars(), item.getWidth()) : QByteArray();
}

QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

} // namespace

class TestBarcodeItems : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void setters_data();
    void setters();
    void textVariantsUseUtf8Bytes();
    void rightPaddingReturnsTheFullLength_data();
    void rightPaddingReturnsTheFullLength();
    void listOutputsInCreationOrder();
};

void TestBarcodeItems::construction_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<bool>("nullInitial");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("short initial") << 5 << QByteArray("AB") << false << QByteArray("AB") + zeros(3);
    QTest::newRow("long initial is cut") << 3 << QByteArray("ABCDEF") << false << QByteArray("ABC");
    // A separate flag marks the null case because constData() of a default QByteArray points to an
    // empty string and is not null.
    QTest::newRow("no initial") << 4 << QByteArray() << true << zeros(4);
    QTest::newRow("zero width") << 0 << QByteArray("AB") << false << QByteArray();
    QTest::newRow("negative width") << -2 << QByteArray("AB") << false << QByteArray();
}

void TestBarcodeItems::construction()
{
    QFETCH(int, width);
    QFETCH(QByteArray, initial);
    QFETCH(bool, nullInitial);
    QFETCH(QByteArray, expected);
    List_FixedBarcodeItem list;
    FixedBarcodeItem item(&list, width, nullInitial ? nullptr : initial.constData());
    QCOMPARE(chars(item), expected);
    // The buffer has a terminator behind the last character, at index width. For zero or negative
    // widths there is no buffer to index, so the pointer itself is compared.
    if (width > 0)
        QCOMPARE(item.getChars()[width], '\0');
    else
        QCOMPARE(item.getChars(), nullptr);
    // The constructor enters the item's own address in the list. The list is declared first and so
    // outlives the item.
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list.front(), &item);
}

// Chooses the call in the switch of setters(). The metatype declaration below lets QtTest carry it
// in a data column.
enum Setter { ALL_CHARS, VALUE, LEFT_PAD, RIGHT_PAD };
Q_DECLARE_METATYPE(Setter)

void TestBarcodeItems::setters_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("nullText");
    QTest::addColumn<QByteArray>("expected");

    // This setter takes a single character, read with text.at(0), so the row needs a text that is
    // not empty.
    QTest::newRow("all chars") << 4 << QByteArray("AB") << ALL_CHARS << QByteArray("*") << false
                               << QByteArray("****");
    // SetValue does not pad: two bytes replace "AB" and leave "CDE" standing.
    QTest::newRow("value keeps the rest") << 5 << QByteArray("ABCDE") << VALUE << QByteArray("xy") << false
                                          << QByteArray("xyCDE");
    QTest::newRow("value is cut") << 3 << QByteArray() << VALUE << QByteArray("12345") << false
                                  << QByteArray("123");
    QTest::newRow("null value changes nothing") << 3 << QByteArray("ABC") << VALUE << QByteArray() << true
                                                << QByteArray("ABC");
    QTest::newRow("left pad two digits") << 5 << QByteArray("AB") << LEFT_PAD << QByteArray("42") << false
                                         << QByteArray("00042");
    QTest::newRow("left pad exact") << 3 << QByteArray() << LEFT_PAD << QByteArray("123") << false
                                    << QByteArray("123");
    // Text that is too long loses its end, even with left padding: "12345" in width 3 gives "123",
    // not "345".
    QTest::newRow("left pad long keeps the start") << 3 << QByteArray() << LEFT_PAD << QByteArray("12345")
                                                   << false << QByteArray("123");
    // For the padding setters null counts as empty text and the fill covers the whole width,
    // whereas SetValue leaves the item alone on null.
    QTest::newRow("left pad null") << 3 << QByteArray("ABC") << LEFT_PAD << QByteArray() << true
                                   << QByteArray("000");
    QTest::newRow("left pad empty") << 3 << QByteArray("ABC") << LEFT_PAD << QByteArray("") << false
                                    << QByteArray("000");
    QTest::newRow("right pad short") << 5 << QByteArray() << RIGHT_PAD << QByteArray("ab") << false
                                     << QByteArray("ab000");
    QTest::newRow("right pad long") << 5 << QByteArray() << RIGHT_PAD << QByteArray("abcdefg") << false
                                    << QByteArray("abcde");
    QTest::newRow("right pad null") << 3 << QByteArray("ABC") << RIGHT_PAD << QByteArray() << true
                                    << QByteArray("000");
    QTest::newRow("right pad empty") << 3 << QByteArray("ABC") << RIGHT_PAD << QByteArray("") << false
                                     << QByteArray("000");
    QTest::newRow("zero width ignores everything") << 0 << QByteArray() << RIGHT_PAD << QByteArray("ab")
                                                   << false << QByteArray();
}

void TestBarcodeItems::setters()
{
    QFETCH(int, width);
    QFETCH(QByteArray, initial);
    QFETCH(Setter, setter);
    QFETCH(QByteArray, text);
    QFETCH(bool, nullText);
    QFETCH(QByteArray, expected);

    // An item may live without a list; null is passed for it here.
    FixedBarcodeItem item(nullptr, width, initial.constData());
    const char *t = nullText ? nullptr : text.constData();
    switch (setter) {
    case ALL_CHARS: item.SetAllCharsTo(text.at(0)); break;
    case VALUE: item.SetValue(t); break;
    case LEFT_PAD: item.SetValueLeftPadding(t, '0'); break;
    case RIGHT_PAD: item.SetValueRightPadding(t, '0'); break;
    }
    QCOMPARE(chars(item), expected);
    if (width > 0)
        QCOMPARE(item.getChars()[width], '\0');
}

void TestBarcodeItems::textVariantsUseUtf8Bytes()
{
    const CString text(QString::fromUtf8("\xc3\xa9t\xc3\xa9")); // "été", five UTF-8 bytes
    // Padding counts bytes, not letters: the text has three letters but five bytes, so width 6
    // leaves room for one fill byte.
    FixedBarcodeItem item(nullptr, 6, nullptr);

    item.SetValueLeftPadding(text, ' ');
    QCOMPARE(chars(item), QByteArray(" \xc3\xa9t\xc3\xa9"));
    QCOMPARE(item.SetValueRightPadding(text, '_'), 5);
    QCOMPARE(chars(item), QByteArray("\xc3\xa9t\xc3\xa9_"));
    // The two new bytes replace exactly the two bytes of the first letter. A single byte would
    // have split it.
    item.SetValue(CString("ab"));
    QCOMPARE(chars(item), QByteArray("abt\xc3\xa9_"));
}

void TestBarcodeItems::rightPaddingReturnsTheFullLength_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("nullText");
    QTest::addColumn<int>("length");
    // The result is the length of the source text, 7, although five bytes fit. A result above the
    // width thus tells the caller that text was cut.
    QTest::newRow("seven on five") << QByteArray("abcdefg") << false << 7;
    QTest::newRow("short") << QByteArray("ab") << false << 2;
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("null") << QByteArray() << true << 0;
}

void TestBarcodeItems::rightPaddingReturnsTheFullLength()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, nullText);
    FixedBarcodeItem item(nullptr, 5, nullptr);
    // QTEST fetches the "length" column itself, so that column has no QFETCH.
    QTEST(item.SetValueRightPadding(nullText ? nullptr : text.constData(), ' '), "length");
}

void TestBarcodeItems::listOutputsInCreationOrder()
{
    List_FixedBarcodeItem list;
    FixedBarcodeItem a(&list, 2, "AA");
    // Counts as a list entry but adds no bytes: the total is 2 + 0 + 3 + 4 = 9.
    FixedBarcodeItem empty(&list, 0, "ignored");
    FixedBarcodeItem b(&list, 3, "B");
    FixedBarcodeItem c(&list, 4, "CCCC");
    QCOMPARE(list.size(), size_t(4));

    CMemoryBlock block;
    // One byte is already in the block, to show that output is appended and that the result counts
    // the added bytes: 9 returned, 10 in the block.
    block.Append("x", 1);
    QCOMPARE(list.OutputToMemoryBlock(block), 9);
    QCOMPARE(block.GetContentSize(), 10);
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()),
             QByteArray("xAAB") + zeros(2) + QByteArray("CCCC"));

    // A later change shows in the next output.
    b.SetValueLeftPadding("7", '0');
    // Empties the block first, since output would otherwise follow the ten bytes already there.
    block.Init();
    QCOMPARE(list.OutputToMemoryBlock(block), 9);
    QCOMPARE(QByteArray(block.GetBuffer(), block.GetContentSize()), QByteArray("AA007CCCC"));

    List_FixedBarcodeItem none;
    QCOMPARE(none.OutputToMemoryBlock(block), 0);
}

// No application object is created; nothing here needs an event loop. The moc include follows
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBarcodeItems)
#include "tst_barcodeitems.moc"
