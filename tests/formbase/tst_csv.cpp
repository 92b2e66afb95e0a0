/*
 * Feeds short texts to ParseCSV, compactDateText and splitByDelimiters and compares the results
 * with tables, then runs a QThreadWorker to its end on a thread of its own. Parsed rows are
 * flattened to one string each, so a table line can state a whole result. Cases that need
 * thousands of rows, or an output container that is already filled, have tests without a table.
 * The thread test depends on the order in which its connections are made and the thread is
 * started.
 */
#include "util/csv.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Each row as its fields joined by '|' (no case below has '|' in a field).
QStringList flatten(const std::vector<std::vector<std::string>> &rows)
{
    QStringList out;
    for (const auto &row : rows) {
        QStringList fields;
        for (const auto &f : row)
            fields << QString::fromUtf8(f.data(), int(f.size()));
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestCsv : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void noRowLimit();
    void rowsAreClearedFirst();
    void compactDate_data();
    void compactDate();
    void split_data();
    void split();
    void workerReportsFinishedOnItsThread();
};

void TestCsv::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r") << QStringList{};
    QTest::newRow("only a dollar") << QByteArray("$") << QStringList{};
    QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"a|b"};
    QTest::newRow("fields trimmed") << QByteArray("a, b ,\tc\t") << QStringList{"a|b|c"};
    QTest::newRow("empty middle field") << QByteArray("a,,c") << QStringList{"a||c"};
    QTest::newRow("empty last field dropped") << QByteArray("a,b,\n") << QStringList{"a|b"};
    // The comma closes an empty first field, which stays; the empty field after it is dropped as
    // in the case above. The row survives with one empty field, unlike the line holding just a
    // dollar, which gives no row.
    QTest::newRow("only a comma") << QByteArray(",") << QStringList{""};
    // Trimming does not reach a field made up of blanks: the three spaces stay, although blanks
    // around real text go.
    QTest::newRow("blank field kept") << QByteArray("a,   ,b") << QStringList{"a|   |b"};
    QTest::newRow("short rows") << QByteArray("a,b,c\nd\ne,f\n") << QStringList{"a|b|c", "d", "e|f"};
    QTest::newRow("blank lines vanish") << QByteArray("a\r\n\r\nb\n\nc\r") << QStringList{"a", "b", "c"};
    QTest::newRow("lf cr is one end") << QByteArray("a\n\rb") << QStringList{"a", "b"};
    QTest::newRow("quoted comma") << QByteArray("\"x,y\",z") << QStringList{"x,y|z"};
    // The doubled quotes do not stand for a literal quote here: the result is say hi, without
    // quote marks around hi.
    QTest::newRow("doubled quote vanishes") << QByteArray("\"say \"\"hi\"\"\"") << QStringList{"say hi"};
    // Quotes may open and close inside a field. The comma after c is quoted and stays, the one
    // after e separates, so the row is "abc,de" and "f".
    QTest::newRow("quoting mid-field") << QByteArray("ab\"c,d\"e,f") << QStringList{"abc,de|f"};
    QTest::newRow("quoted line break") << QByteArray("\"l1\r\nl2\",x\ny") << QStringList{"l1\r\nl2|x", "y"};
    // With no closing quote the rest of the input is text of that field, including the comma and
    // the final line end.
    QTest::newRow("unclosed quote takes the rest") << QByteArray("a,\"b\nc,d\n") << QStringList{"a|b\nc,d\n"};
    QTest::newRow("empty quoted field") << QByteArray("\"\",x") << QStringList{"|x"};
    QTest::newRow("empty quoted last field") << QByteArray("a,\"\"\n") << QStringList{"a"};
    // The dollar goes even inside quotes, while the quoted comma stays in the amount.
    QTest::newRow("amount in quotes") << QByteArray("\"$1,234.50\",2") << QStringList{"1,234.50|2"};
    QTest::newRow("dollar outside quotes") << QByteArray("$5,$ 6") << QStringList{"5|6"};
    QTest::newRow("dollar between line ends") << QByteArray("a\n$\nb") << QStringList{"a", "b"};
    QTest::newRow("bytes kept as they are") << QByteArray("caf\xC3\xA9,1") << QStringList{"caf\xC3\xA9|1"};
}

void TestCsv::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    std::vector<std::vector<std::string>> out;
    ParseCSV(text.toStdString(), out);
    QCOMPARE(flatten(out), rows);
    // flatten gives an empty string both for a row without fields and for a row with one empty
    // field, so the comparison above cannot tell them apart.
    for (const auto &row : out)
        QVERIFY(!row.empty());
}

void TestCsv::noRowLimit()
{
    // The import pages cut to their own row limit; the parser keeps every row.
    QByteArray text;
    // Row 1 reads 1,"$10.00" and row 5000 reads 5000,"$50000.00", so each row can be recognised by
    // its content.
    for (int i = 1; i <= 5000; ++i)
        text += QByteArray::number(i) + ",\"$" + QByteArray::number(i * 10) + ".00\"\r\n";
    std::vector<std::vector<std::string>> rows;
    ParseCSV(text.toStdString(), rows);
    QCOMPARE(rows.size(), size_t(5000));
    // Indexes 999 and 1000 are the 1000th and 1001st rows, so a cut after a thousand rows would
    // show here. The extra parentheses keep the macro from splitting its argument at the comma
    // inside the braces.
    QCOMPARE(rows[999], (std::vector<std::string>{"1000", "10000.00"}));
    QCOMPARE(rows[1000], (std::vector<std::string>{"1001", "10010.00"}));
    QCOMPARE(rows.back(), (std::vector<std::string>{"5000", "50000.00"}));
}

void TestCsv::rowsAreClearedFirst()
{
    std::vector<std::vector<std::string>> rows{{"old"}, {"rows"}};
    // Empty input adds no rows, so the old ones can disappear only if the parser clears the
    // container itself.
    ParseCSV("", rows);
    QVERIFY(rows.empty());
    ParseCSV("new", rows);
    QCOMPARE(rows, (std::vector<std::vector<std::string>>{{"new"}}));
}

void TestCsv::compactDate_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("iso date") << QByteArray("2025-12-31") << QByteArray("20251231");
    QTest::newRow("date and time") << QByteArray("2025-12-31T10:00") << QByteArray("20251231");
    // Nine characters are too few for a full date; the output must keep its earlier value instead
    // of being emptied.
    QTest::newRow("short keeps out") << QByteArray("2025-12-3") << QByteArray("unchanged");
}

void TestCsv::compactDate()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    std::string out = "unchanged";
    compactDateText(text.constData(), out);
    QCOMPARE(QByteArray::fromStdString(out), expected);
}

void TestCsv::split_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("plain") << QByteArray("a,b") << QStringList{"a", "b"};
    // Skipping applies to the front alone: after a, the doubled delimiter gives an empty piece,
    // and the one at the end gives another.
    QTest::newRow("leading delimiters skipped") << QByteArray(",;a;;b,") << QStringList{"a", "", "b", ""};
    QTest::newRow("only delimiters") << QByteArray(",;,") << QStringList{};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("no delimiter") << QByteArray("abc") << QStringList{"abc"};
}

void TestCsv::split()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, pieces);
    // The entry put in beforehand shows that pieces are appended; unlike ParseCSV, this function
    // does not clear its output.
    std::vector<std::string> out{"kept"};
    splitByDelimiters(text.toStdString(), out, ",;");
    QStringList got;
    for (const auto &p : out)
        got << QString::fromStdString(p);
    QCOMPARE(got, QStringList{"kept"} + pieces);
}

void TestCsv::workerReportsFinishedOnItsThread()
{
    QThread thread;
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread.
    auto *worker = new QThreadWorker;
    worker->moveToThread(&thread);
    QSignalSpy finished(worker, &QThreadWorker::finished);
    QSignalSpy errors(worker, &QThreadWorker::error);
    // The worker already lives in the new thread, so process runs there once started is emitted.
    connect(&thread, &QThread::started, worker, &QThreadWorker::process);
    // quit is thread-safe; a queued call would wait for this blocked thread.
    connect(worker, &QThreadWorker::finished, &thread, &QThread::quit, Qt::DirectConnection);
    // Qt still handles deferred deletions after finished is emitted, so the worker is freed in its
    // own thread although the event loop has ended.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    // Fails if the thread is still running after five seconds. Once it has ended, no other thread
    // adds to the spies, so their counts can be read.
    QVERIFY(thread.wait(5000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);

    QWorkThread plain(this);
    QCOMPARE(plain.parent(), this);
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
