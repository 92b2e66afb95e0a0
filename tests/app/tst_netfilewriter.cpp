/*
 * Tests how a return is written as a .cor filing file: the GIFI schedules first, then the forms in
 * list order, the SR&ED projects last and EOD at the end. Small LineForm objects fill a return
 * with one line each, so the order, the headers and the numbering can be compared byte by byte in
 * memory. The later tests go through Form_Return::createInternetFile() into a real folder,
 * including a missing folder and a failing write, and finally read a file back with ReadCorFile().
 * They share the output folder set in initTestCase() and one window that each test replaces.
 */
#include "document/individualtaxdata.h"

#include "apphome.h"
#include "filingfilebytes.h"
#include "msgrecorder.h"
#include "returnbuilders.h"
#include "returnfixture.h"

#include "filing/corfilereader.h"
#include "forms/formheaders.h"
#include "forms/netfilelines.h"
#include "sch1/taxdata_sch1.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "windows/form_return.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A form or GIFI schedule that files one text line, or nothing when its
// value is empty.
class LineForm : public CTaxDataBase01
{
public:
    // The enumeration passed to the base class is the only difference between the two
    // constructors: one makes a form, the other a GIFI schedule.
    LineForm(ENUMTYPE_FORM type, int line, const char *value) : CTaxDataBase01(type), m_line(line), m_value(value) {}
    LineForm(ENUMTYPE_GIFI type, int line, const char *value) : CTaxDataBase01(type), m_line(line), m_value(value) {}

    void WriteNetfile(unsigned char, NetfileFieldMap &fieldMap, FILE *file, int &) override
    {
        // Leaves before touching either the file or the field map, so an empty value leaves no
        // trace in them.
        if (m_value.isEmpty())
            return;
        writeNetfileTextLine(file, m_line, CString(QString::fromLatin1(m_value)));
        // The map gets the same line and value as the file, so both tell the same story about what
        // was filed.
        addStringValue(fieldMap, m_line, m_value.constData(), 1);
    }

private:
    int m_line;
    QByteArray m_value;
};

// One list entry of a fixture: a GIFI schedule or a form, its type, the
// line it files and the value (empty: it files nothing).
struct Item {
    bool gifi;
    int type;
    int line;
    const char *value;
};

Item gifi(int type, int line, const char *value) { return {true, type, line, value}; }
Item form(int type, const char *value) { return {false, type, 100, value}; }

// Keeps the order of the items, which matters because the writer follows the list order in many
// cases. The objects are handed to the return as raw pointers and not kept here.
void fill(IndividualTaxData &doc, const std::vector<Item> &items)
{
    for (const Item &i : items) {
        if (i.gifi)
            appendGIFI(doc, ENUMTYPE_GIFI(i.type), new LineForm(ENUMTYPE_GIFI(i.type), i.line, i.value));
        else
            appendForm(doc, ENUMTYPE_FORM(i.type), new LineForm(ENUMTYPE_FORM(i.type), i.line, i.value));
    }
}

// Each call writes into a fresh memory file, so the same return can be written repeatedly and
// compared.
QByteArray written(IndividualTaxData &doc, unsigned char purpose = 1)
{
    MemoryFile out;
    doc.WriteNetfile(out.file(), purpose);
    return out.text();
}

// Printable bytes for a failure message.
QByteArray shown(QByteArray bytes)
{
    return bytes.replace('\x1D', "<GS>").replace('\n', "<LF>\n");
}

// Expected file texts: "|" stands for the group separator.
QByteArray cor(const char *text)
{
    // With a bar, a digit may follow directly: after \x1D it would be read as part of the hex
    // escape. "125|1" thus becomes 125, the separator and 1.
    return QByteArray(text).replace('|', '\x1D');
}

// Where the return's filing file goes.
QString corPathIn(const QString &folder, const IndividualTaxData &doc)
{
    // An empty folder gives a path that starts with the separator; folderMissing() counts on the
    // program building the same one.
    return folder + QDir::separator() + IndividualTaxData::GetReturnFileBaseName(doc).m_str + QStringLiteral(".cor");
}

const ENUMTYPE_FORM kT2 = ENUMTYPE_FORM(1);
const ENUMTYPE_FORM kSch1 = ENUMTYPE_FORM(2);

} // namespace

// QTest::addColumn() and QFETCH store their values by meta type, so the vector has to be declared
// before the class uses it.
Q_DECLARE_METATYPE(std::vector<Item>)

class TestNetfileWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void gifiPart_data();
    void gifiPart();
    void formBlocks_data();
    void formBlocks();
    void gifiBeforeFormsAndProjectsLast();
    void nothingWithoutAFile();

    void fileInOutputFolder();
    void folderMissing_data();
    void folderMissing();
    void writeFailureLeavesNoFile();
    void readBackGivesTheValues();

private:
    Form_Return *window(IndividualTaxData *doc);

    QTemporaryDir m_dir;
    // Holds the window of the current test until the next one replaces it or the test object goes,
    // which happens before m_dir is removed.
    std::unique_ptr<Form_Return> m_window;
};

void TestNetfileWriter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // All later tests write here; folderMissing() changes the setting for a moment and restores
    // it.
    GetTabWndApp()->config.RetPdfPath = CString(m_dir.path());
}

Form_Return *TestNetfileWriter::window(IndividualTaxData *doc)
{
    // Callers release their own pointer to the document and from then on reach it through the
    // window. The new window is built before reset() destroys the previous one.
    m_window.reset(new Form_Return(nullptr, doc, nullptr, nullptr, 1, 10));
    return m_window.get();
}

// In the expected texts 125 heads a statement, 100 the balance sheet, 101 the opening one, 141 the
// notes and 140 the summary. With a single statement, its block comes first wherever it stands in
// the list, and the summary's lines are added to it: 8299 and then 9999 under 125|1.
void TestNetfileWriter::gifiPart_data()
{
    QTest::addColumn<std::vector<Item>>("items");
    QTest::addColumn<QByteArray>("expected");

    // Types: 1 non-farm, 2 balance sheet, 3 notes, 4 summary, 5 farm, 6
    // opening balance sheet, 7 to 9 last year's copies.
    QTest::newRow("one statement takes the summary's lines")
        << std::vector<Item>{gifi(2, 2599, "500"), gifi(1, 8299, "1200"), gifi(4, 9999, "300"), gifi(3, 2, "1")}
        << cor("125|1\n8299" "1200\n9999" "300\n100|1\n2599" "500\n141|1\n002" "1\nEOD");
    QTest::newRow("a farm statement alone")
        << std::vector<Item>{gifi(4, 9970, "7"), gifi(5, 9659, "40")}
        << cor("125|1\n9659" "40\n9970" "7\nEOD");
    // Only the statement moves to the front; 101 stays before 100 as in the list.
    QTest::newRow("opening balance sheet in list order")
        << std::vector<Item>{gifi(6, 2599, "1"), gifi(1, 8299, "2"), gifi(2, 2599, "3")}
        << cor("125|1\n8299" "2\n101|1\n2599" "1\n100|1\n2599" "3\nEOD");
    // From two statements on, the list order holds for all of them, farm and non-farm share one
    // count, and the summary gets its own block 140.
    QTest::newRow("two statements numbered together, summary apart")
        << std::vector<Item>{gifi(1, 8299, "10"), gifi(2, 2599, "20"), gifi(5, 9659, "30"), gifi(4, 9999, "40")}
        << cor("125|1\n8299" "10\n100|1\n2599" "20\n125|2\n9659" "30\n140|1\n9999" "40\nEOD");
    QTest::newRow("three statements")
        << std::vector<Item>{gifi(5, 9659, "1"), gifi(1, 8299, "2"), gifi(1, 8299, "3")}
        << cor("125|1\n9659" "1\n125|2\n8299" "2\n125|3\n8299" "3\nEOD");
    // Without a statement, the balance sheet, notes and summary are left out too, and only the end
    // mark remains.
    QTest::newRow("no statement, no GIFI at all")
        << std::vector<Item>{gifi(2, 2599, "5"), gifi(3, 2, "1"), gifi(4, 9999, "9")} << cor("EOD");
    // Type 8 is not counted as a second statement either: it neither gets a block nor takes a
    // number.
    QTest::newRow("last year's copies never filed, one statement")
        << std::vector<Item>{gifi(7, 2599, "1"), gifi(1, 8299, "2"), gifi(8, 8299, "3")}
        << cor("125|1\n8299" "2\nEOD");
    // The farm statement becomes 125|2 although type 9 stands before it, so last year's copies
    // leave no gap in the count.
    QTest::newRow("last year's copies never filed, two statements")
        << std::vector<Item>{gifi(1, 8299, "2"), gifi(9, 9659, "3"), gifi(5, 9659, "4"), gifi(7, 2599, "5")}
        << cor("125|1\n8299" "2\n125|2\n9659" "4\nEOD");
    // GIFI schedules and forms differ here: an empty form loses its header, as formBlocks_data()
    // shows.
    QTest::newRow("a schedule with nothing to file keeps its header")
        << std::vector<Item>{gifi(1, 8299, "2"), gifi(3, 2, "")} << cor("125|1\n8299" "2\n141|1\nEOD");
}

void TestNetfileWriter::gifiPart()
{
    QFETCH(std::vector<Item>, items);
    QFETCH(QByteArray, expected);
    IndividualTaxData doc;
    fill(doc, items);
    const QByteArray bytes = written(doc);
    // The bytes are compared as they are; shown() only makes the separators readable in the
    // failure message.
    QVERIFY2(bytes == expected, shown(bytes).constData());
}

void TestNetfileWriter::formBlocks_data()
{
    QTest::addColumn<std::vector<Item>>("items");
    QTest::addColumn<QByteArray>("expected");

    // Codes: 1 "200", 2 "001", 10 "500" (Ontario), 140 and 141 Alberta, 9
    // and 11 none, 163 the T661 "032", 167 the SR&ED projects "060".
    QTest::newRow("list order, each type counted")
        << std::vector<Item>{form(1, "a"), form(2, "b"), form(10, "c"), form(2, "d")}
        << cor("200|1\n100a\n001|1\n100b\n500|1\n100c\n001|2\n100d\nEOD");
    QTest::newRow("Alberta forms go to the AT1 file only")
        << std::vector<Item>{form(140, "x"), form(1, "a"), form(141, "y")} << cor("200|1\n100a\nEOD");
    QTest::newRow("no filing code, no block")
        << std::vector<Item>{form(9, "x"), form(1, "a"), form(11, "y")} << cor("200|1\n100a\nEOD");
    // The empty form takes no number either: the next one of its type is 001|1 and not 001|2.
    QTest::newRow("a form with nothing to file has no header")
        << std::vector<Item>{form(1, "a"), form(2, ""), form(2, "b")} << cor("200|1\n100a\n001|1\n100b\nEOD");
    // All projects are held back until the other forms are written, and keep their order among
    // themselves.
    QTest::newRow("projects last, counted after the T661's own")
        << std::vector<Item>{form(1, "a"), form(167, "p1"), form(163, "t"), form(167, "p2"), form(2, "b"),
                             form(167, "p3")}
        << cor("200|1\n100a\n032|1\n100t\n001|1\n100b\n060|2\n100p1\n060|3\n100p2\n060|4\n100p3\nEOD");
    // The count starts at 2 even when the return has no T661, and the empty project before this
    // one does not use it up.
    QTest::newRow("a project with nothing to file takes no number")
        << std::vector<Item>{form(167, ""), form(167, "p2")} << cor("060|2\n100p2\nEOD");
    QTest::newRow("empty return") << std::vector<Item>{} << cor("EOD");
}

void TestNetfileWriter::formBlocks()
{
    QFETCH(std::vector<Item>, items);
    QFETCH(QByteArray, expected);
    IndividualTaxData doc;
    fill(doc, items);
    const QByteArray bytes = written(doc);
    QVERIFY2(bytes == expected, shown(bytes).constData());
}

void TestNetfileWriter::gifiBeforeFormsAndProjectsLast()
{
    IndividualTaxData doc;
    // Mixed on purpose: project, form, schedules and form again, with the balance sheet ahead of
    // the statement.
    fill(doc, {form(167, "p"), form(1, "a"), gifi(2, 2599, "9"), gifi(1, 8299, "8"), form(2, "b")});
    const QByteArray expected = cor("125|1\n8299" "8\n100|1\n2599" "9\n200|1\n100a\n001|1\n100b\n060|2\n100p\nEOD");
    // LineForm ignores the purpose, so a difference between the two passes could only come from
    // the writer itself.
    for (unsigned char purpose : {1, 2}) {
        const QByteArray bytes = written(doc, purpose);
        QVERIFY2(bytes == expected, shown(bytes).constData());
    }
}

void TestNetfileWriter::nothingWithoutAFile()
{
    IndividualTaxData doc;
    fill(doc, {gifi(1, 8299, "8"), form(1, "a")});
    doc.WriteNetfile(nullptr, 1); // must not write or crash
    // Writing the same return afterwards shows that the call without a file changed nothing in it.
    QCOMPARE(written(doc), cor("125|1\n8299" "8\n200|1\n100a\nEOD"));
}

void TestNetfileWriter::fileInOutputFolder()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    fill(*doc, {gifi(1, 8299, "8")});
    // Worked out while doc still holds the return; release() below empties the pointer.
    const QString expectedPath = corPathIn(m_dir.path(), *doc);
    QFile stale(expectedPath);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // A long old file at the same path, to show that its contents are replaced and do not remain
    // behind the new EOD.
    stale.write(QByteArray(5000, 'x'));
    stale.close();

    Form_Return *w = window(doc.release());
    MsgRecorder recorder;
    // A bar-code print replaces the filing file of the same return; the
    // purpose reaches the forms (the T2 files line 088 for filing only).
    for (unsigned char purpose : {1, 2}) {
        // The reference text comes from the same document with the same purpose, so the comparison
        // covers the file handling and not the contents of the forms.
        const QByteArray expected = written(*w->document(), purpose);
        QCOMPARE(expected.contains("\n088"), purpose == 1);
        CString path;
        QCOMPARE(w->createInternetFile(purpose, path), 0);
        QCOMPARE(path.m_str, expectedPath);
        const QByteArray bytes = fileBytes(expectedPath);
        QCOMPARE(shown(bytes), shown(expected));
        QVERIFY(!bytes.contains('\r'));
        // Nothing follows the end mark, not even a line break.
        QVERIFY(bytes.endsWith("\nEOD"));
    }
    QVERIFY(recorder.entries.isEmpty());
}

void TestNetfileWriter::folderMissing_data()
{
    QTest::addColumn<QString>("folder");
    // m_dir is ready here, because Qt Test calls data functions after initTestCase().
    QTest::newRow("folder missing") << m_dir.path() + QStringLiteral("/missing");
    QTest::newRow("no folder set") << QString();
}

void TestNetfileWriter::folderMissing()
{
    QFETCH(QString, folder);
    CString &setting = GetTabWndApp()->config.RetPdfPath;
    // A copy, since setting is a reference to the live configuration and is overwritten on the
    // next line.
    const CString kept = setting;
    setting = CString(folder);
    Form_Return *w = window(newT2Return().release());
    MsgRecorder recorder;
    CString path;
    const int rc = w->createInternetFile(1, path);
    // Restored before the first check, because a failing QCOMPARE leaves the function and would
    // spoil the folder for the tests that follow.
    setting = kept;

    QCOMPARE(rc, 104);
    // The caller has the path that was tried.
    QCOMPARE(path.m_str, corPathIn(folder, *w->document()));
    QVERIFY(!QFile::exists(path.m_str));
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(recorder.entries[0].text, QStringLiteral("Quorvin cannot create the Internet File (.cor file). Please "
                                                      "email support@quorvin.ca for help."));
}

void TestNetfileWriter::writeFailureLeavesNoFile()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs a device that refuses every write");
    Form_Return *w = window(newT2Return().release());
    const QString path = corPathIn(m_dir.path(), *w->document());
    // An earlier test may have left a filing file under this name, and QFile::link() does not
    // replace an existing file.
    QFile::remove(path);
    // /dev/full can be opened but refuses every write, so the failure comes during writing and not
    // on creation. That is why the result is -70 here and 104 for a missing folder.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    MsgRecorder recorder;
    // Hides the helper function of the same name within this test.
    CString written;
    QCOMPARE(w->createInternetFile(1, written), -70);
    QCOMPARE(written.m_str, path);
    // Never filed or printed as if it were whole.
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    QCOMPARE(recorder.entries.size(), 1);
    QVERIFY2(recorder.entries[0].text.startsWith(QStringLiteral("Quorvin could not write the Internet File (.cor "
                                                                "file) ")
                                                 + path),
             qPrintable(recorder.entries[0].text));
}

// The full round trip: values set in the return, written to the folder and read back by the
// program's own reader.
void TestNetfileWriter::readBackGivesTheValues()
{
    std::unique_ptr<IndividualTaxData> doc = newT2Return();
    auto &sch1 = formOf<TaxData_Sch1>(*doc, kSch1);
    sch1.fld_101.m_value = 45210.0;
    sch1.fld_199.m_value = 1750.0;
    fill(*doc, {gifi(1, 8299, "125000"), gifi(2, 2599, "98000"), form(167, "proj")});

    Form_Return *w = window(doc.release());
    MsgRecorder recorder;
    CString path;
    QCOMPARE(w->createInternetFile(1, path), 0);
    T2FileInfoStruct info;
    QCOMPARE(ReadCorFile(path.m_str.toUtf8().constData(), info), int(COR_READ_OK));

    QList<QPair<int, int>> blocks;
    for (const FormInfoStruct *f : info.forms)
        blocks << qMakePair(f->formCode, f->occurrence);
    // The reader gives codes as numbers, so "001" is 1 and "060" is 60. The project has occurrence
    // 2 here as well.
    const QList<QPair<int, int>> expectedBlocks{{125, 1}, {100, 1}, {200, 1}, {1, 1}, {60, 2}};
    QCOMPARE(blocks, expectedBlocks);

    auto value = [&](int block, const char *number) -> QByteArray {
        const auto &fields = info.forms.at(size_t(block))->plainFields;
        const auto it = fields.find(number);
        return it == fields.end() ? QByteArray("<none>") : QByteArray::fromStdString(it->second->value);
    };
    QCOMPARE(value(0, "8299"), QByteArray("125000"));
    QCOMPARE(value(1, "2599"), QByteArray("98000"));
    QCOMPARE(value(2, "002"), QByteArray("Maple Leaf Ltd"));
    QCOMPARE(value(2, "001"), QByteArray("123456789RC0001"));
    // The amount 45210.0 is filed as a whole number without decimals.
    QCOMPARE(value(3, "101"), QByteArray("45210"));
    QCOMPARE(value(3, "199"), QByteArray("1750"));
    QCOMPARE(value(4, "100"), QByteArray("proj"));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestNetfileWriter)
#include "tst_netfilewriter.moc"
