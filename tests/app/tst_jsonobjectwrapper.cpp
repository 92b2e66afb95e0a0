/*
 * Tests how a JSON object wrapper turns text into strings and integers and back into text. The
 * read test runs once per table row: it fills the wrapper, parses the row's text over it, then
 * compares result codes and output variables. The write test compares the exact text made from two
 * strings.
 */
#include "shell/jsonobjectwrapper.h"

#include <QtTest>

class TestJsonObjectWrapper : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void write();
};

void TestJsonObjectWrapper::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parsed");
    QTest::addColumn<int>("stringResult");
    QTest::addColumn<QString>("string");
    QTest::addColumn<int>("intResult");
    QTest::addColumn<int>("integer");
    // Reads key "k"; -7 marks an int left as it was.
    QTest::newRow("string") << R"({"k":"v"})" << 0 << 0 << "v" << 99 << -7;
    QTest::newRow("integer") << R"({"k":57})" << 0 << 0 << "" << 0 << 57;
    QTest::newRow("negative") << R"({"k":-1})" << 0 << 0 << "" << 0 << -1;
    QTest::newRow("integral double") << R"({"k":12.0})" << 0 << 0 << "" << 0 << 12;
    // Only whole numbers that fit an int are taken: 12.0 above gives 12, while 12.5 and 1e20 give
    // 99 and leave i at -7.
    QTest::newRow("fraction") << R"({"k":12.5})" << 0 << 0 << "" << 99 << -7;
    QTest::newRow("beyond int") << R"({"k":1e20})" << 0 << 0 << "" << 99 << -7;
    QTest::newRow("digits in a string") << R"({"k":"12"})" << 0 << 0 << "12" << 99 << -7;
    QTest::newRow("null") << R"({"k":null})" << 0 << 0 << "" << 99 << -7;
    // A missing key differs from a null one: null gives 0 and empties the string, a missing key
    // gives 99 and leaves "kept".
    QTest::newRow("missing") << R"({"j":1})" << 0 << 99 << "kept" << 99 << -7;
    QTest::newRow("array is no object") << R"([{"k":1}])" << 0 << 99 << "kept" << 99 << -7;
    QTest::newRow("not JSON") << "k=1" << 99 << 99 << "kept" << 99 << -7;
    QTest::newRow("empty") << "" << 99 << 99 << "kept" << 99 << -7;
}

void TestJsonObjectWrapper::read()
{
    QFETCH(QString, text);
    QFETCH(int, parsed);
    QFETCH(int, stringResult);
    QFETCH(QString, string);
    QFETCH(int, intResult);
    QFETCH(int, integer);
    JsonObjectWrapper json;
    // Set before the parse, so the rows without "k" also prove that parse drops old content, even
    // when it fails with 99.
    json.setString("k", "from before");
    QCOMPARE(json.parse(text), parsed);
    QString s = QStringLiteral("kept");
    int i = -7;
    QCOMPARE(json.getString("k", s), stringResult);
    QCOMPARE(s, string);
    QCOMPARE(json.getInt("k", i), intResult);
    QCOMPARE(i, integer);
    QCOMPARE(json.contains("k"), stringResult == 0);
}

void TestJsonObjectWrapper::write()
{
    JsonObjectWrapper json;
    json.setString("softwareID", "QV17");
    json.setString("note", QString::fromUtf8("\"q\" \\ \n \xc3\xa9"));
    QString out;
    json.toJsonString(out);
    // "note" comes first although it was set second.
    const QString expected = QString::fromUtf8("{\"note\":\"\\\"q\\\" \\\\ \\n \xc3\xa9\",\"softwareID\":\"QV17\"}");
    QCOMPARE(out, expected);
}

QTEST_GUILESS_MAIN(TestJsonObjectWrapper)
#include "tst_jsonobjectwrapper.moc"
