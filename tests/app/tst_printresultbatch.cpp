/*
 * Runs the batch that reads a list of return names, calculates each return and writes its refund
 * or error to taxresult.txt, and compares that file byte for byte. The sample returns are written
 * once and shared, while each test, and each data row, gets a new work folder that is also the
 * current directory, because the result file is created there. Problems with the list or with
 * single returns are reported in the result file and the batch still succeeds; it reports failure
 * when the result file itself cannot be written, with the reason in the general log.
 */
#include "apphome.h"
#include "filingtestapp.h"
#include "msgrecorder.h"
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "shell/printresultbatch.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

using filingtest::readFile;
using filingtest::writeFile;

// Text the return reports for damaged.t26; during a batch it is expected in the log, not on
// screen.
const char kNotAReturn[] = "The file you are trying to open is NOT a valid tax return file.";

// A return whose T2 has that much in instalments paid, so it calculates to
// that refund (amounts are whole dollars).
QByteArray returnWithInstalments(double paid)
{
    IndividualTaxData doc;
    doc.InitNewReturn();
    // Nothing else is filled in on the new return, so the instalments come back in full: 1234.0
    // gives "T2 Refund: 1234.00" and 0.0 gives the zero balance line.
    doc.form<TaxData_T2New>(ENUMTYPE_FORM(1))->fld_Line840.m_value = paid;
    return storeReturn(doc);
}

QByteArray generalLog()
{
    return readFile(GetTabWndApp()->logFilePath.m_str);
}

} // namespace

class TestPrintResultBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void results_data();
    void results();
    void folderWithoutSeparator();
    void noListFile();
    void unreadableList_data();
    void unreadableList();
    void nothingIsShownDuringTheBatch();
    void resultFileIsMadeAnew();
    void failedResultWriteIsReported_data();
    void failedResultWriteIsReported();

private:
    // Both paths go through m_work, so they are valid only between init() and cleanup().
    QString listPath() const { return m_work->filePath("list.txt"); }
    QString resultPath() const { return m_work->filePath("taxresult.txt"); }

    QTemporaryDir m_returns;
    QString m_folder; // with its trailing separator
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_startFolder;
};

void TestPrintResultBatch::initTestCase()
{
    QVERIFY(m_returns.isValid());
    m_folder = m_returns.path() + '/';
    QVERIFY(writeFile(m_folder + "refund.t26", returnWithInstalments(1234.0)));
    QVERIFY(writeFile(m_folder + "zero.t26", returnWithInstalments(0.0)));
    QVERIFY(writeFile(m_folder + QString::fromUtf8("Société Générale.t26"), returnWithInstalments(10.0)));
    QVERIFY(writeFile(m_folder + "two blanks.t26", returnWithInstalments(25.0)));
    QVERIFY(writeFile(m_folder + "damaged.t26", QByteArray("not a return at all")));
    // Remembered before any test changes the current directory, so that cleanup() can go back to
    // it.
    m_startFolder = QDir::currentPath();
}

void TestPrintResultBatch::init()
{
    // The result file goes to the folder the batch runs in.
    m_work.reset(new QTemporaryDir);
    QVERIFY(QDir::setCurrent(m_work->path()));
}

// The process leaves the work folder before the folder is deleted; otherwise its current directory
// would vanish, or on some systems the removal would fail.
void TestPrintResultBatch::cleanup()
{
    QDir::setCurrent(m_startFolder);
    m_work.reset();
}

void TestPrintResultBatch::results_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("expected"); // F/ stands for the folder

    QTest::newRow("found, missing and damaged")
        << QByteArray("refund.t26\nmissing.t26\ndamaged.t26\n")
        << QByteArray("refund.t26\nT2 Refund: 1234.00\n\n"
                      "missing.t26\ncannot find return file F/missing.t26\n\n"
                      "damaged.t26\nreturn file read error, read error 99\n\n");
    QTest::newRow("non-ASCII name") << QByteArray("Société Générale.t26\n")
                                    << QByteArray("Société Générale.t26\nT2 Refund: 10.00\n\n");
    QTest::newRow("zero result") << QByteArray("zero.t26\n") << QByteArray("zero.t26\nT2 Zero balance/refund\n\n");
    // The second refund.t26 stands after the blank line and must leave no record in the result.
    QTest::newRow("an empty third line ends the list")
        << QByteArray("refund.t26\nzero.t26\n\nrefund.t26\n")
        << QByteArray("refund.t26\nT2 Refund: 1234.00\n\nzero.t26\nT2 Zero balance/refund\n\n");
    // The line "x" ends the reading and is not itself reported as a missing file.
    QTest::newRow("a one-character line ends the list")
        << QByteArray("zero.t26\nx\nrefund.t26\n") << QByteArray("zero.t26\nT2 Zero balance/refund\n\n");
    QTest::newRow("last line without a line break")
        << QByteArray("zero.t26\nrefund.t26")
        << QByteArray("zero.t26\nT2 Zero balance/refund\n\nrefund.t26\nT2 Refund: 1234.00\n\n");
    // The carriage return must not become part of the file name, and the result has plain LF line
    // ends.
    QTest::newRow("CR LF lines") << QByteArray("zero.t26\r\nrefund.t26\r\n")
                                 << QByteArray("zero.t26\nT2 Zero balance/refund\n\nrefund.t26\nT2 Refund: 1234.00\n\n");
    // The result repeats the name as listed, with two blanks, while the file found is "two
    // blanks.t26" with one.
    QTest::newRow("two blanks in a row are looked up as one")
        << QByteArray("two  blanks.t26\n") << QByteArray("two  blanks.t26\nT2 Refund: 25.00\n\n");
    // A piece holds at most 127 characters, so 130 letters split into 127 and 3, and each piece is
    // treated as a file name with a record of its own.
    const QByteArray longName(130, 'a');
    QTest::newRow("a long line is read in pieces")
        << longName + '\n'
        << longName.left(127) + "\ncannot find return file F/" + longName.left(127) + "\n\naaa\ncannot find return file F/aaa\n\n";
    // An empty list differs from no list: the result stays empty, without the "no input file"
    // line.
    QTest::newRow("an empty list") << QByteArray() << QByteArray();
}

void TestPrintResultBatch::results()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, expected);
    QVERIFY(writeFile(listPath(), list));
    QVERIFY(RunPrintResultBatch(m_folder, listPath()));
    // The temporary folder is known only at run time, so the rows write F/ for it and the real
    // path, with its separator, is put in here.
    expected.replace("F/", m_folder.toUtf8());
    QCOMPARE(readFile(resultPath()), expected);
}

void TestPrintResultBatch::folderWithoutSeparator()
{
    QVERIFY(writeFile(listPath(), "refund.t26\n"));
    QVERIFY(RunPrintResultBatch(m_returns.path(), listPath()));
    QCOMPARE(readFile(resultPath()),
             "refund.t26\ncannot find return file " + m_returns.path().toUtf8() + "refund.t26\n\n");
}

void TestPrintResultBatch::noListFile()
{
    QVERIFY(RunPrintResultBatch(m_folder, QString()));
    QCOMPARE(readFile(resultPath()), QByteArray("====> no input file\n"));
}

// Both names are relative to the work folder: the first does not exist there, and "." is that
// folder itself, which cannot be read as a list.
void TestPrintResultBatch::unreadableList_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("no such file") << QStringLiteral("no-such-list.txt");
    QTest::newRow("a folder") << QStringLiteral(".");
}

void TestPrintResultBatch::unreadableList()
{
    QFETCH(QString, list);
    QVERIFY(RunPrintResultBatch(m_folder, list));
    QCOMPARE(readFile(resultPath()), QByteArray("====> cannot open input file\n"));
}

// The recorder is in place before the batch, so a message shown during the run would be caught;
// the one sent afterwards proves that the silence ends with the batch.
void TestPrintResultBatch::nothingIsShownDuringTheBatch()
{
    MsgRecorder shown;
    QVERIFY(writeFile(listPath(), "damaged.t26\n"));
    QVERIFY(RunPrintResultBatch(m_folder, listPath()));
    QVERIFY(shown.entries.isEmpty());
    // What the return would have told the user is in the log instead.
    QVERIFY(generalLog().contains(QByteArray("print result: ") + kNotAReturn));
    // Afterwards messages reach the user again.
    gMsgInformation(QStringLiteral("after"));
    QCOMPARE(shown.entries.size(), 1);
}

void TestPrintResultBatch::resultFileIsMadeAnew()
{
    // The 500 old bytes are longer than the new text, so a file overwritten without truncation
    // would still show a tail of x.
    QVERIFY(writeFile(resultPath(), QByteArray(500, 'x')));
    QVERIFY(RunPrintResultBatch(m_folder, QString()));
    QCOMPARE(readFile(resultPath()), QByteArray("====> no input file\n"));
}

void TestPrintResultBatch::failedResultWriteIsReported_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cannot be created") << QStringLiteral("folder");
    QTest::newRow("disk full") << QStringLiteral("full");
}

// The two rows fail at different moments: a folder in the file's place prevents opening it, while
// a link to /dev/full opens normally and refuses the data with a disk-full error. Where that
// device is missing, the row is skipped.
void TestPrintResultBatch::failedResultWriteIsReported()
{
    QFETCH(QString, how);
    if (how == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(resultPath()));
    else if (!QFile::exists("/dev/full") || !QFile::link("/dev/full", resultPath()))
        QSKIP("no /dev/full here");
    QVERIFY(writeFile(listPath(), "zero.t26\n"));
    QVERIFY(!RunPrintResultBatch(m_folder, listPath()));
    // The log check stops before the verb, so it accepts the wording of either failure.
    QVERIFY(generalLog().contains("print result: cannot "));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestPrintResultBatch)
#include "tst_printresultbatch.moc"
