/*
 * Checks the free file helpers and the combo box selector by giving them small inputs and
 * comparing return value and output argument. The tests that read text first write exact bytes
 * with writeFile into one temporary folder, then pass the path to the helper. Most cases come as
 * data rows, where a _data slot fills the table and the slot of the same name fetches one row per
 * run. Calls with a leading :: reach the global helper, since the test slot of the same name would
 * otherwise hide it.
 */
#include "util/filehelpers.h"
#include "widgets/styledwidgets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Opens without the Text flag, so "\r\n" and zero bytes reach the disk as given, and truncates, so
// data rows can reuse one file name. A failed open or short write yields an empty path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    f.close();
    return path;
}

using NumberSet = std::set<std::string>;
}

// Lets addColumn and QFETCH carry the set inside a QVariant. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(NumberSet)

class TestFileHelpers : public QObject
{
    Q_OBJECT
private slots:
    void makeValidFilename_data();
    void makeValidFilename();
    void makeFolderExists();
    void loadFileToString_data();
    void loadFileToString();
    void loadFileToStringFailures();
    void loadFileToQString();
    void numbersAtLineBegin_data();
    void numbersAtLineBegin();
    void numbersAtLineEnd_data();
    void numbersAtLineEnd();
    void comboSelectByData_data();
    void comboSelectByData();

private:
    // Lives as long as the test object, so the slots share it and files of earlier slots are still
    // there. Its destructor removes the folder with its contents.
    QTemporaryDir m_dir;
};

void TestFileHelpers::makeValidFilename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("valid");
    QTest::newRow("blanks and punctuation") << "Smith & Sons Ltd." << "SmithSonsLtd";
    // The accented letter and the blank are dropped, not replaced, while the underscore and the
    // digit stay.
    QTest::newRow("accented letter") << QString::fromUtf8("\u00c7a_va 2") << "a_va2";
    QTest::newRow("path parts") << "../../etc/passwd" << "etcpasswd";
    // An empty name stays empty and still counts as success, so a true result does not promise a
    // usable name.
    QTest::newRow("empty") << "" << "";
}

void TestFileHelpers::makeValidFilename()
{
    QFETCH(QString, name);
    QFETCH(QString, valid);
    CString s(name);
    QVERIFY(::makeValidFilename(s));
    QCOMPARE(s.m_str, valid);
}

void TestFileHelpers::makeFolderExists()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(::makeFolderExists(CString(m_dir.path())));
    // None of the three levels exists yet, so one call has to create the whole chain.
    const QString nested = m_dir.filePath(QStringLiteral("run/._sys/deep"));
    QVERIFY(::makeFolderExists(CString(nested)));
    QVERIFY(QFileInfo(nested).isDir());

    const QString file = writeFile(m_dir, QStringLiteral("plain.txt"), "x");
    // A plain file in the way is a failure, both as the target itself and as a parent of the
    // target.
    QVERIFY(!::makeFolderExists(CString(file)));
    QVERIFY(!::makeFolderExists(CString(file + QStringLiteral("/below"))));
    QVERIFY(!::makeFolderExists(CString()));
}

void TestFileHelpers::loadFileToString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no final line end") << QByteArray("one\ntwo") << 0x40 << QByteArray() << QByteArray("one\ntwo\n");
    QTest::newRow("CRLF dropped") << QByteArray("a,1\r\nb,2\r\n") << 0x40 << QByteArray() << QByteArray("a,1\nb,2\n");
    QTest::newRow("appends") << QByteArray("one\n") << 0x40 << QByteArray("x\n") << QByteArray("x\none\n");
    // The added line end belongs to a line that was read: with no bytes there is no line, so
    // "keep" gets nothing appended and the result is still 0.
    QTest::newRow("empty file") << QByteArray() << 0x40 << QByteArray("keep") << QByteArray("keep");
    // The literal is split because b, e and c are hex digits and would otherwise be read as part
    // of the \xA9 escape.
    QTest::newRow("UTF-8 text") << QByteArray("Qu\xC3\xA9" "bec") << 0x40 << QByteArray()
                                << QByteArray("Qu\xC3\xA9" "bec\n");
    QTest::newRow("blank lines kept") << QByteArray("a\n\nb\n") << 0 << QByteArray() << QByteArray("a\n\nb\n");
}

void TestFileHelpers::loadFileToString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, flags);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = writeFile(m_dir, QStringLiteral("load.csv"), bytes);
    std::string out = before.toStdString();
    QCOMPARE(::loadFileToString(CString(path), out, flags), 0);
    QCOMPARE(QByteArray::fromStdString(out), after);
}

void TestFileHelpers::loadFileToStringFailures()
{
    std::string out = "unchanged";
    QCOMPARE(::loadFileToString(CString(m_dir.filePath(QStringLiteral("missing.csv"))), out, 0x40), 107);
    QCOMPARE(out, std::string("unchanged"));
    // A folder instead of a file gives the same code as a missing file, and the output string is
    // left alone in both cases.
    QCOMPARE(::loadFileToString(CString(m_dir.path()), out, 0x40), 107);
    QCOMPARE(out, std::string("unchanged"));
}

void TestFileHelpers::loadFileToQString()
{
    // The explicit length 9 keeps the zero byte and "tail" in the file; without it the array would
    // end after the first four bytes.
    const QString path = writeFile(m_dir, QStringLiteral("zero.txt"), QByteArray("Qu\xC3\xA9\0tail", 9));
    QString out = QStringLiteral("old");
    ::loadFileToQString(path.toLatin1().constData(), out);
    // Reading replaces the old text and stops at the zero byte.
    QCOMPARE(out, QString::fromUtf8("Qu\u00e9"));

    out = QStringLiteral("old");
    ::loadFileToQString(m_dir.filePath(QStringLiteral("missing.txt")).toLatin1().constData(), out);
    QCOMPARE(out, QStringLiteral("old"));

    const QString empty = writeFile(m_dir, QStringLiteral("empty.txt"), QByteArray());
    ::loadFileToQString(empty.toLatin1().constData(), out);
    // An empty file clears the string, unlike a missing one, which leaves "old" in place.
    QCOMPARE(out, QString());
}

void TestFileHelpers::numbersAtLineBegin_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<NumberSet>("numbers");
    // Leading tabs are skipped before 222, while A12 gives nothing because the line starts with a
    // letter.
    QTest::newRow("NAICS lines") << QByteArray("111110 Soybean farming\n\n\t222 x\nA12 y\n") << NumberSet{"111110", "222"};
    QTest::newRow("duplicates, blanks, CRLF")
        << QByteArray("  333\t\r\n333 again\r\n   \r\n444") << NumberSet{"333", "444"};
    // A line is taken in pieces of at most 255 characters, so after 255 x the next piece starts
    // with 777 and counts as a line begin.
    QTest::newRow("longer than 255: rest is a line")
        << (QByteArray(255, 'x') + "777 rest\n") << NumberSet{"777"};
    QTest::newRow("20 digits are no code") << QByteArray("12345678901234567890 x\n1234567890123456789 y\n")
                                           << NumberSet{"1234567890123456789"};
}

void TestFileHelpers::numbersAtLineBegin()
{
    QFETCH(QByteArray, bytes);
    QFETCH(NumberSet, numbers);
    const QString path = writeFile(m_dir, QStringLiteral("naics.txt"), bytes);
    // The entry set beforehand must survive, which shows that the helper adds to the set and does
    // not clear it.
    NumberSet found{"000"};
    ReadNumberFromLineBeginIntoAList(CString(path), found);
    numbers.insert("000");
    QCOMPARE(found, numbers);
}

void TestFileHelpers::numbersAtLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<NumberSet>("numbers");
    // 456 is left out because nothing stands before it on its line, and 12a because it does not
    // end in a digit.
    QTest::newRow("words before the number") << QByteArray("Code 123\n456\nx 12a\n") << NumberSet{"123"};
    QTest::newRow("trailing blanks, CRLF") << QByteArray("Sales  789   \nCost 555\r\n") << NumberSet{"789", "555"};
    QTest::newRow("blank first only") << QByteArray(" 321\n") << NumberSet{};
    // 97 x and the blank make 98 characters, so only the digit 1 fits within 99. The rest, "23",
    // has no blank before it and adds nothing.
    QTest::newRow("longer than 99: cut after 99")
        << (QByteArray(97, 'x') + " 123\n") << NumberSet{"1"};
}

void TestFileHelpers::numbersAtLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(NumberSet, numbers);
    const QString path = writeFile(m_dir, QStringLiteral("codes.txt"), bytes);
    NumberSet found;
    ReadNumberFromLineEndIntoAList(CString(path), found);
    QCOMPARE(found, numbers);

    NumberSet untouched{"9"};
    ReadNumberFromLineEndIntoAList(CString(m_dir.filePath(QStringLiteral("missing.txt"))), untouched);
    ReadNumberFromLineBeginIntoAList(CString(m_dir.filePath(QStringLiteral("missing.txt"))), untouched);
    QCOMPARE(untouched, NumberSet{"9"});
}

void TestFileHelpers::comboSelectByData_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("current");
    QTest::newRow("first match") << 8 << 0 << 1 << 1;
    QTest::newRow("no match: fallback") << 99 << 2 << 2 << 2;
    QTest::newRow("no match: fallback 0") << 99 << 0 << 0 << 0;
    // A negative fallback is returned as it is and leaves the selection at 3, where the test put
    // it before the call.
    QTest::newRow("no match: negative fallback") << 99 << -1 << -1 << 3;
}

void TestFileHelpers::comboSelectByData()
{
    QFETCH(int, value);
    QFETCH(int, fallback);
    QFETCH(int, result);
    QFETCH(int, current);
    StyledComboBox combo;
    // The texts are identical, so only the item data can decide. The value 8 sits at indexes 1 and
    // 2 to show that the first match wins.
    for (int d : {4, 8, 8, 5})
        combo.SetItemData(combo.AddString("x"), d);
    combo.SetCurSel(3);
    QCOMPARE(ComboBoxSelectByData(&combo, value, fallback), result);
    QCOMPARE(combo.GetCurSel(), current);
}

QTEST_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
