// The industry-code check and the address its help link opens.

#include "misc/naicscheck.h"

#include <QFile>
#include <QtTest>

// Each slot whose name ends in _data fills a table, and Qt Test then runs the slot of the same
// base name once for every row in it. CheckNAICS and NAICSHelpAddress are called as free
// functions, so no state is held here.
class TestNaicsCheck : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void shippedList();
    void helpAddress_data();
    void helpAddress();
};

void TestNaicsCheck::codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("known");

    QTest::newRow("built in and listed") << "541110" << true;
    QTest::newRow("listed only") << "111160" << true;
    // Asks for the same code a second time in one process, so an answer that changes after the
    // first lookup shows up.
    QTest::newRow("listed only, checked again") << "111160" << true;
    QTest::newRow("built in only, a group") << "300000" << true;
    QTest::newRow("built in only, 2017 code") << "441310" << true;
    QTest::newRow("2022 code") << "455110" << true;
    QTest::newRow("last listed") << "919110" << true;
    QTest::newRow("unknown") << "999999" << false;
    // Blanks are not trimmed: 111110 is the first listed code, yet with a blank on either side it
    // is unknown.
    QTest::newRow("leading blank") << " 111110" << false;
    QTest::newRow("trailing blank") << "111110 " << false;
    QTest::newRow("five digits") << "11111" << false;
    QTest::newRow("seven digits") << "1111101" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "ABCDEF" << false;
}

void TestNaicsCheck::codes()
{
    QFETCH(QString, code);
    QFETCH(bool, known);
    QCOMPARE(CheckNAICS(CString(code)), known);
}

void TestNaicsCheck::shippedList()
{
    QFile list(QStringLiteral(":/misc/res/NAICS-latest.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));
    // Drops the final newline, checked above, because split would otherwise add an empty last line
    // and make the count 924.
    const QList<QByteArray> lines = bytes.left(bytes.size() - 1).split('\n');
    QCOMPARE(lines.size(), 923);
    QCOMPARE(lines.first(), QByteArray("111110\tSoybean farming"));
    QCOMPARE(lines.last(), QByteArray("919110\tInternational and other extra-territorial public administration"));
    QVERIFY(lines.contains(QStringLiteral("914112\tM\u00e9tis public administration").toUtf8()));
    QByteArray previous;
    for (const QByteArray &line : lines) {
        const QByteArray code = line.left(6);
        QCOMPARE(line.at(6), '\t');
        // Strictly rising order also rules out duplicates. The first code passes because it is
        // compared with an empty array.
        QVERIFY2(code > previous, code.constData());
        previous = code;
        QVERIFY2(CheckNAICS(CString(QString::fromLatin1(code))), code.constData());
    }
}

void TestNaicsCheck::helpAddress_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");

    // Taken from the function itself for an empty setting, so the expected fallback follows the
    // built-in address when that changes.
    const QString builtIn = NAICSHelpAddress(QString());
    QTest::newRow("https kept") << "https://example.org/naics?v=2022" << "https://example.org/naics?v=2022";
    // The scheme is matched in any letter case and comes back in lower case.
    QTest::newRow("http kept") << "HTTP://example.org/naics" << "http://example.org/naics";
    QTest::newRow("empty") << "" << builtIn;
    QTest::newRow("script") << "javascript:alert(1)" << builtIn;
    QTest::newRow("local file") << "file:///etc/passwd" << builtIn;
    QTest::newRow("other scheme") << "ftp://example.org/naics" << builtIn;
    QTest::newRow("no host") << "https:///naics" << builtIn;
    QTest::newRow("no scheme") << "example.org/naics" << builtIn;
}

void TestNaicsCheck::helpAddress()
{
    QFETCH(QString, setting);
    QFETCH(QString, address);
    QCOMPARE(NAICSHelpAddress(setting), address);
    // Also holds the built-in address to http or https, which comparing it with itself could not
    // show.
    QVERIFY(NAICSHelpAddress(setting).startsWith(QLatin1String("http")));
}

QTEST_GUILESS_MAIN(TestNaicsCheck)
#include "tst_naicscheck.moc"
