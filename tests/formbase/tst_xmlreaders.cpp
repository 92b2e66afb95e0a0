/*
 * Tests lookups in a TinyXML tree: a handle that can be chained, getters for a child's text or
 * attribute, typed getters with a default, and a reader that fills a map from name attributes to
 * texts. The handle and the text getters match the end of a tag name without regard to case, and
 * the first match in document order wins. Each test parses its own text into a document that owns
 * the nodes, so that document has to outlive the handles and elements taken from it. The typed
 * getters tell text they cannot read from a child that is missing or empty, for which they return
 * the caller's default.
 */
#include "util/xmlreaders.h"

#include <QtTest>

#include <memory>

namespace {

// Parses text into a document kept alive by the returned pointer.
std::unique_ptr<TiXmlDocument> parse(const char *xml)
{
    auto doc = std::make_unique<TiXmlDocument>();
    doc->Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    return doc;
}

// A reply with a namespaced child, a capitalised one, a longer name that
// ends like a shorter one, an empty child and an attribute pair.
const char *const reply =
    "<soap:Reply xmlns:soap='urn:x'>"
    "<soap:Status>accepted</soap:Status>"
    "<CONFIRMATION>A1B2</CONFIRMATION>"
    "<GetResult>long</GetResult>"
    "<Result>short</Result>"
    "<Empty></Empty>"
    "<ns:code kind='prefixed'/>"
    "<code kind='plain'/>"
    "</soap:Reply>";

} // namespace

class TestXmlReaders : public QObject
{
    Q_OBJECT
private slots:
    void handle();
    void text_data();
    void text();
    void attribute();
    void asInt_data();
    void asInt();
    void asBool_data();
    void asBool();
    void asFloat_data();
    void asFloat();
    void fieldMap();
};

void TestXmlReaders::handle()
{
    auto doc = parse(reply);
    MyTiXmlHandle root(doc.get());
    // From here on this handle hides the XML text of the same name; the parse above still used the
    // text.
    MyTiXmlHandle reply = root.FirstChildElement("reply");
    QVERIFY(reply.ToElement());
    QCOMPARE(QByteArray(reply.ToElement()->Value()), QByteArray("soap:Reply"));

    QCOMPARE(QByteArray(reply.FirstChildElement().ToElement()->Value()), QByteArray("soap:Status"));
    // STATUS finds soap:Status, since neither the case nor the prefix counts.
    QCOMPARE(QByteArray(reply.FirstChildElement("STATUS", "any").ToElement()->GetText()), QByteArray("accepted"));
    // GetResult ends in Result and stands before it in the reply, so the shorter name yields the
    // text of the longer one.
    QCOMPARE(QByteArray(reply.FirstChildElement("Result").ToElement()->GetText()), QByteArray("long"));

    // Misses and null handles chain without failing.
    QVERIFY(!reply.FirstChildElement("missing").ToNode());
    // A failed step gives a handle without a node, and further steps on it stay empty, so a chain
    // needs a single check at its end.
    QVERIFY(!reply.FirstChildElement("missing").FirstChildElement("deeper").ToNode());
    QVERIFY(!MyTiXmlHandle(nullptr).FirstChildElement().ToNode());
    // A null name finds nothing, unlike the call without a name above, which takes the first
    // child.
    QVERIFY(!reply.FirstChildElement(nullptr).ToNode());
    // The element Empty exists but has no children, so the second step fails and not the first.
    QVERIFY(!reply.FirstChildElement("Empty").FirstChildElement().ToNode());
}

void TestXmlReaders::text_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("prefixed, asked in lower case") << "status" << "accepted";
    QTest::newRow("capitals") << "Confirmation" << "A1B2";
    QTest::newRow("longer name comes first") << "Result" << "long";
    QTest::newRow("exact longer name") << "GetResult" << "long";
    // An element without text and an element that does not exist look the same to the caller of
    // this getter.
    QTest::newRow("empty element") << "Empty" << "";
    QTest::newRow("no text, only attributes") << "code" << "";
    QTest::newRow("missing") << "Nothing" << "";
}

void TestXmlReaders::text()
{
    auto doc = parse(reply);
    QFETCH(QString, name);
    const QByteArray n = name.toLatin1();
    QTEST(QString::fromUtf8(getElementSubEleStringText(doc->RootElement(), n.constData())), "text");
    // QByteArray builds an empty array from a null pointer as well as from an empty string, so
    // this check accepts either for a missing parent.
    QCOMPARE(QByteArray(getElementSubEleStringText(nullptr, n.constData())), QByteArray());
}

// The attribute reader finds its child by exact name, unlike the others.
void TestXmlReaders::attribute()
{
    auto doc = parse(reply);
    TiXmlElement *root = doc->RootElement();
    // The prefixed element comes first in the reply, so getting plain proves that the prefix is
    // not skipped here.
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(root, "code", "kind")), QByteArray("plain"));
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(root, "ns:code", "kind")), QByteArray("prefixed"));
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(root, "CODE", "kind")), QByteArray());
    // A missing attribute, a missing child and a missing parent all end in an empty text, so the
    // caller cannot tell which step failed.
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(root, "code", "missing")), QByteArray());
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(root, "missing", "kind")), QByteArray());
    QCOMPARE(QByteArray(getElementSubEleStringAttribute(nullptr, "code", "kind")), QByteArray());
}

void TestXmlReaders::asInt_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "<r><n>42</n></r>" << 42;
    QTest::newRow("negative") << "<r><n>-7</n></r>" << -7;
    QTest::newRow("plus sign") << "<r><n>+3</n></r>" << 3;
    QTest::newRow("prefixed tag") << "<r><x:N>12</x:N></r>" << 12;
    // The whole text has to be an integer: 12ab gives 0 and not 12, whereas the float getter would
    // stop at the first letter.
    QTest::newRow("digits then letters") << "<r><n>12ab</n></r>" << 0;
    QTest::newRow("letters") << "<r><n>abc</n></r>" << 0;
    QTest::newRow("decimal") << "<r><n>1.5</n></r>" << 0;
    QTest::newRow("too large for int") << "<r><n>99999999999</n></r>" << 0;
    // With no text at all the default comes back. Using -99 keeps this case apart from the 0 that
    // unreadable text gives.
    QTest::newRow("empty element") << "<r><n></n></r>" << -99;
    QTest::newRow("missing") << "<r><m>5</m></r>" << -99;
}

void TestXmlReaders::asInt()
{
    QFETCH(QString, xml);
    // The temporary bytes last only until parse() returns, which is enough because TinyXML copies
    // names and texts into its nodes.
    auto doc = parse(xml.toUtf8().constData());
    QTEST(getElementSubEleStringAsInt(doc->RootElement(), "n", -99), "value");
    QCOMPARE(getElementSubEleStringAsInt(nullptr, "n", -99), -99);
}

void TestXmlReaders::asBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromFalse"); // result with default false
    QTest::addColumn<bool>("fromTrue");  // result with default true
    QTest::newRow("true") << "true" << true << true;
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("False") << "False" << false << false;
    QTest::newRow("0") << "0" << false << false;
    // Text that is neither true, false, 1 nor 0 decides nothing, so the result follows the
    // default: false in one column, true in the other.
    QTest::newRow("yes") << "yes" << false << true;
    QTest::newRow("10") << "10" << false << true;
    QTest::newRow("empty") << "" << false << true;
}

void TestXmlReaders::asBool()
{
    QFETCH(QString, text);
    const QByteArray xml = "<r><b>" + text.toUtf8() + "</b></r>";
    auto doc = parse(xml.constData());
    QTEST(getElementSubEleStringAsBool(doc->RootElement(), "b", false), "fromFalse");
    QTEST(getElementSubEleStringAsBool(doc->RootElement(), "b", true), "fromTrue");
    QCOMPARE(getElementSubEleStringAsBool(doc->RootElement(), "missing", true), true);
}

void TestXmlReaders::asFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("decimal") << "12.50" << 12.5f;
    QTest::newRow("leading blanks, negative") << "  -1.25" << -1.25f;
    QTest::newRow("exponent") << "2.5e2" << 250.0f;
    // The number at the start counts and the rest is dropped, so 3.75abc gives 3.75, and 12,50
    // stops at the comma with 12.
    QTest::newRow("number then text") << "3.75abc" << 3.75f;
    QTest::newRow("comma is not a decimal point") << "12,50" << 12.0f;
    // Text without any number gives 0 and not the default of -1, which is reserved for empty,
    // missing or non-finite input.
    QTest::newRow("text") << "abc" << 0.0f;
    // Never an infinite or NaN value: those give the default.
    QTest::newRow("nan") << "nan" << -1.0f;
    QTest::newRow("inf") << "inf" << -1.0f;
    QTest::newRow("overflow") << "1e999" << -1.0f;
    QTest::newRow("empty") << "" << -1.0f;
}

void TestXmlReaders::asFloat()
{
    QFETCH(QString, text);
    const QByteArray xml = "<r><f>" + text.toUtf8() + "</f></r>";
    auto doc = parse(xml.constData());
    QTEST(getElementSubEleAsFloat(doc->RootElement(), "f", -1.0f), "value");
    QCOMPARE(getElementSubEleAsFloat(doc->RootElement(), "missing", 7.0f), 7.0f);
}

void TestXmlReaders::fieldMap()
{
    // Elements before the first "f" are not visited; after it, any tag with
    // an "n" counts, later duplicates win and texts are UTF-8.
    auto doc = parse("<form>"
                     "<g n='before'>0</g>"
                     "<f n='fld_Name'>first</f>"
                     "<f>no key</f>"
                     "<f n='fld_Name'>second</f>"
                     "<x n='fld_Other'>other tag</x>"
                     "<f n='fld_Empty'></f>"
                     "<f n='fld_City'>Montr\xc3\xa9" "al &amp; Qu\xc3\xa9" "bec</f>"
                     "</form>");
    std::map<std::string, CString> values;
    // An entry made beforehand shows that the reader adds to the map and does not clear it.
    values["kept"] = CString("old");
    readXMLFieldsToStringMap(doc->RootElement(), values);

    // The five keys are kept, fld_Name, fld_Other, fld_Empty and fld_City: the element without n
    // adds none, and the repeated fld_Name counts once.
    QCOMPARE(int(values.size()), 5);
    QCOMPARE(values["kept"].qstr(), QString("old"));
    QCOMPARE(values["fld_Name"].qstr(), QString("second"));
    QCOMPARE(values["fld_Other"].qstr(), QString("other tag"));
    // An empty element still creates its key, so a field that was emptied can be told from one
    // that is absent.
    QCOMPARE(values["fld_Empty"].qstr(), QString(""));
    QCOMPARE(values["fld_City"].qstr(), QString::fromUtf8("Montréal & Québec"));
    QVERIFY(values.find("before") == values.end());

    std::map<std::string, CString> none;
    // Without an f there is no starting point, so the g is passed over although it has an n. A
    // null parent adds nothing either.
    auto noF = parse("<form><g n='a'>1</g></form>");
    readXMLFieldsToStringMap(noF->RootElement(), none);
    readXMLFieldsToStringMap(nullptr, none);
    QVERIFY(none.empty());
}

// Parsing and lookups need no event loop, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestXmlReaders)
#include "tst_xmlreaders.moc"
