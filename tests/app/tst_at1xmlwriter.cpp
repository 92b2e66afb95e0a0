/*
 * Checks the writer of Alberta's AT1 NetFile XML byte by byte and at each layer around it.
 * document() feeds hand-made forms to writeAT1Netfile, create() runs the steps that lead to a file
 * on disk, clientEnvelope() embeds the file in the client's request and parses it back, and
 * returnDocument() goes through a whole return. Expected files are put together from kHead,
 * schedule(), value(), kEdi and kTail. Purpose 4 adds the EDI schedule from the Alberta manager
 * and purpose 8 does not.
 */
#include "filing/at1netfileclient.h"
#include "filing/at1xmlwriter.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"

#include "at1testforms.h"
#include "filingfilebytes.h"
#include "msgrecorder.h"
#include "returnfixture.h"
#include "soapstandin.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The blank before the first line break is part of the expected bytes, because the comparisons are
// exact.
const QByteArray kHead = "<ReturnSubmission xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" \n"
                         "xsi:noNamespaceSchemaLocation=\"AlbertaCorporateIncomeTaxReturn.xsd\">\n"
                         "<Return>\n"
                         "<ProgramCode>01</ProgramCode>\n";
const QByteArray kTail = "</Return>\n</ReturnSubmission>\n";
// What the test manager contributes for purpose 4; it stands after the forms' schedules and before
// the closing tags.
const QByteArray kEdi = kTestEdiSchedule;

// One test form and its fileable values. For type 140, filed as schedule 000, the name goes to
// line item 000001001, the amount to 000002001 and the table figure to 000020003. An empty name or
// an amount close to zero yields no line.
struct FormRow
{
    int type;
    QString name;
    double amount;
    double table;
};
typedef QList<FormRow> FormRows;

// Owns the test forms and offers them as the list that the writer takes. The list holds bare
// pointers, so it is valid only while this object lives. Holding each form through unique_ptr
// keeps its address fixed when the vector grows.
class Forms
{
public:
    explicit Forms(const FormRows &rows)
    {
        for (const FormRow &s : rows) {
            m_owned.emplace_back(new TestAT1Form(s.type, s.name, s.amount, s.table));
            m_list.push_back({ENUMTYPE_FORM(s.type), m_owned.back().get()});
        }
    }
    const std::vector<AT1XmlForm> &list() const { return m_list; }
    const TestAT1Form &at(size_t i) const { return *m_owned.at(i); }
    size_t size() const { return m_owned.size(); }

private:
    std::vector<std::unique_ptr<TestAT1Form>> m_owned;
    std::vector<AT1XmlForm> m_list;
};

QByteArray schedule(const char *code, const QByteArray &values)
{
    return QByteArray("<Schedule Number=\"") + code + "\">\n" + values + "</Schedule>\n";
}

// The text goes in as given, so callers pass it already escaped, such as "A&#38;B".
QByteArray value(const char *id, const QByteArray &text)
{
    return QByteArray("<Value LineItemID=\"") + id + "\">" + text + "</Value>\n";
}

// The returned function refers to the manager and does not copy it, so the manager must outlive
// it. Tests can then read ediCalls from their own object.
AT1EdiScheduleWriter ediOf(TestAlbertaManager &alberta)
{
    return [&alberta](unsigned char purpose, NetfileFieldMap &map, FILE *file, int &counter) {
        return alberta.WriteProvNetfile(purpose, map, file, counter);
    };
}

// Parses the file strictly and holds it to Alberta's schema: one Return
// with ProgramCode "01" and schedules of three word characters, each with
// at least one value whose id is three word characters and six digits and
// whose text is at most 175 characters. Empty when it conforms.
QString schemaViolation(const QByteArray &bytes)
{
    static const QRegularExpression number(QStringLiteral("^\\w{3}$"));
    static const QRegularExpression lineItem(QStringLiteral("^\\w{3}\\d{6}$"));
    QXmlStreamReader xml(bytes);
    // A stack of the open element names; joined with slashes it tells where the reader stands, so
    // an element is judged by its place and not just by its name.
    QStringList path;
    int valuesInSchedule = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            const QString where = path.join('/');
            if (where == QLatin1String("ReturnSubmission/Return/ProgramCode")) {
                if (xml.readElementText() != QLatin1String("01"))
                    return "program code";
                // readElementText() has already consumed the end tag, so the loop won't see it and
                // the name must be taken off here. Otherwise the next sibling would look nested
                // inside this element and be reported as unexpected.
                path.removeLast();
            } else if (where == QLatin1String("ReturnSubmission/Return/Schedule")) {
                if (!number.match(xml.attributes().value("Number").toString()).hasMatch())
                    return "schedule number " + xml.attributes().value("Number").toString();
                // Starts the count afresh for each schedule; the end tag handling below reports
                // one that is still at 0.
                valuesInSchedule = 0;
            } else if (where == QLatin1String("ReturnSubmission/Return/Schedule/Value")) {
                const QString id = xml.attributes().value("LineItemID").toString();
                if (!lineItem.match(id).hasMatch())
                    return "line item " + id;
                // The length is measured on the decoded text, so "&#38;" counts as one character
                // towards the 175.
                if (xml.readElementText().length() > 175)
                    return "value too long";
                ++valuesInSchedule;
                path.removeLast();
            } else if (where != QLatin1String("ReturnSubmission") && where != QLatin1String("ReturnSubmission/Return")) {
                return "unexpected " + where;
            }
        } else if (xml.isEndElement()) {
            if (path.join('/') == QLatin1String("ReturnSubmission/Return/Schedule") && valuesInSchedule == 0)
                return "empty schedule";
            path.removeLast();
        }
    }
    // A parse error also ends the loop, so malformed XML comes out here as the reader's error text
    // and counts as a violation.
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace

// Needed to use the form list as a data column. The macro specialises a template in Qt's own
// scope, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FormRows)

class TestAT1XmlWriter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void document_data();
    void document();
    void withoutFile();
    void failedWrite();
    void create_data();
    void create();
    void clientEnvelope_data();
    void clientEnvelope();
    void returnDocument_data();
    void returnDocument();

private:
    QByteArray write(const Forms &forms, unsigned char purpose, TestAlbertaManager &alberta, int *rc);

    QTemporaryDir m_dir;
    // The plug-in folder holds Alberta's only; the others are reported missing.
    MsgRecorder m_messages;
};

void TestAT1XmlWriter::initTestCase()
{
    // Before the first return builds its managers: they are loaded once.
    T2AllProvTaxMgr::setPluginFolder(QStringLiteral(AT1_PLUGIN_DIR));
}

// Returns the bytes written and passes the writer's code back through rc. The file stays in m_dir
// as out.xml, where clientEnvelope() picks it up by the same name; the next call replaces it.
QByteArray TestAT1XmlWriter::write(const Forms &forms, unsigned char purpose, TestAlbertaManager &alberta, int *rc)
{
    return writtenFilingFile(m_dir.filePath(QStringLiteral("out.xml")), "wb", [&](FILE *file) {
        return writeAT1Netfile(file, purpose, forms.list(), ediOf(alberta));
    }, rc);
}

void TestAT1XmlWriter::document_data()
{
    QTest::addColumn<FormRows>("forms");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QByteArray>("expected");

    // Schedule 1 is listed ahead of the AT1 on purpose, so the expected order can come only from
    // sorting by filing code. The amount 1500.75 appears as "1500" because cents are dropped.
    const FormRows at1AndSchedule1{{141, "Schedule one", 10, 0}, {140, "Acme Ltd", 1500.75, 0}};
    const QByteArray at1AndSchedule1Body =
        schedule("000", value("000001001", "Acme Ltd") + value("000002001", "1500"))
        + schedule("001", value("001001001", "Schedule one") + value("001002001", "10"));
    QTest::newRow("NetFile: AT1 before Schedule 1, EDI schedule last")
        << at1AndSchedule1 << 4 << kHead + at1AndSchedule1Body + kEdi + kTail;
    QTest::newRow("RSI print: the same without the EDI schedule")
        << at1AndSchedule1 << 8 << kHead + at1AndSchedule1Body + kTail;
    QTest::newRow("only Alberta forms without a filing code")
        << FormRows{{231, "Checklist", 1, 0}, {225, "AT4970", 1, 0}, {175, "AT4960", 1, 0}} << 4
        << kHead + kEdi + kTail;
    QTest::newRow("filing-code order, equal codes in the return's order")
        << FormRows{{213, "S29", 0, 0}, {153, "S13", 0, 0}, {141, "first", 0, 0}, {140, "AT1", 0, 0},
                     {141, "second", 0, 0}}
        << 8
        << kHead + schedule("000", value("000001001", "AT1")) + schedule("001", value("001001001", "first"))
               + schedule("001", value("001001001", "second")) + schedule("013", value("013001001", "S13"))
               + schedule("029", value("029001001", "S29")) + kTail;
    // Twenty-four forms, alternating between two codes. An unstable sort may keep a handful of
    // equal entries in order by chance; a longer list makes it far likelier to show.
    FormRows many;
    QByteArray manyBody000, manyBody001;
    for (int i = 1; i <= 12; ++i) {
        const QByteArray n = QByteArray::number(i);
        many << FormRow{141, "s1-" + n, 0, 0} << FormRow{140, "at1-" + n, 0, 0};
        manyBody000 += schedule("000", value("000001001", "at1-" + n));
        manyBody001 += schedule("001", value("001001001", "s1-" + n));
    }
    QTest::newRow("many forms with equal codes keep their order")
        << many << 8 << kHead + manyBody000 + manyBody001 + kTail;
    QTest::newRow("federal and expired forms with codes left out")
        << FormRows{{1, "T2", 5, 0}, {148, "Schedule 8", 5, 0}, {140, "AT1", 0, 0}} << 8
        << kHead + schedule("000", value("000001001", "AT1")) + kTail;
    // Pins the threshold and the rounding: 0.004 and -0.0089 are left out, while 0.009 is written
    // as "0". Cents are cut towards zero, so -250.6 becomes "-250" and not "-251".
    QTest::newRow("amounts below the zero threshold left out, cents cut")
        << FormRows{{140, "AT1", 0.004, -0.0089}, {141, "", -250.6, 0.009}} << 8
        << kHead + schedule("000", value("000001001", "AT1"))
               + schedule("001", value("001002001", "-250") + value("001020003", "0")) + kTail;
    // Alberta's schema wants a value in every schedule.
    QTest::newRow("a form with nothing to file between others")
        << FormRows{{140, "AT1", 0, 0}, {141, "", 0, 0}, {143, "S3", 0, 0}} << 4
        << kHead + schedule("000", value("000001001", "AT1")) + schedule("003", value("003001001", "S3")) + kEdi
               + kTail;
    // A name made of blanks counts as empty and 0.001 is below the threshold, so no value is left
    // and the schedule's opening tag must not appear either.
    QTest::newRow("the last form with nothing to file")
        << FormRows{{140, "AT1", 0, 0}, {144, "  ", 0.001, 0}} << 8
        << kHead + schedule("000", value("000001001", "AT1")) + kTail;
    // Outer blanks are trimmed and each control character becomes one blank, so CR LF leaves two.
    // The literal is split before "end" because a hex escape takes in every hex digit that
    // follows, and "e" is one; for the same reason the expected text spells "d" as \x64.
    QTest::newRow("markup escaped, control characters blanked, UTF-8")
        << FormRows{{140, QString::fromUtf8(" A&B <Co> \"x\" 'y' ]]> z\r\nnext\x1D" "end "), 0, 0},
                     {141, QString::fromUtf8("Société Łódź"), 0, 0}}
        << 8
        << kHead
               + schedule("000", value("000001001", "A&#38;B &#60;Co&#62; &#34;x&#34; &#39;y&#39; ]]&#62; z  next end"))
               + schedule("001", value("001001001", "Soci\xc3\xa9t\xc3\xa9 \xc5\x81\xc3\xb3\x64\xc5\xba")) + kTail;
}

void TestAT1XmlWriter::document()
{
    QFETCH(FormRows, forms);
    QFETCH(int, purpose);
    QFETCH(QByteArray, expected);

    Forms list(forms);
    TestAlbertaManager alberta;
    // Starts at a value that is not success, so a code that was never set can't pass for 0.
    int rc = -1;
    const QByteArray bytes = write(list, purpose, alberta, &rc);
    QCOMPARE(rc, 0);
    QCOMPARE(bytes, expected);
    // Line ends must stay bare line feeds on each platform, which is why the file is opened in
    // binary mode.
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    const QString violation = schemaViolation(bytes);
    if (bytes.contains("<Schedule"))
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
    QCOMPARE(alberta.ediCalls, purpose == 4 ? 1 : 0);
    // Each form must be asked with the purpose that the writer was given, as what a form files can
    // depend on it.
    for (size_t i = 0; i < list.size(); ++i)
        for (int seen : list.at(i).purposesSeen)
            QCOMPARE(seen, purpose);
}

void TestAT1XmlWriter::withoutFile()
{
    Forms list({{140, "AT1", 1, 0}});
    TestAlbertaManager alberta;
    // A null file must be refused before any work: neither the manager nor a form may have been
    // called by then.
    QCOMPARE(writeAT1Netfile(nullptr, 4, list.list(), ediOf(alberta)), int(AT1XML_NO_FILE));
    QCOMPARE(alberta.ediCalls, 0);
    QVERIFY(list.at(0).purposesSeen.isEmpty());
}

void TestAT1XmlWriter::failedWrite()
{
    // On Linux this device opens normally but refuses written data as a full disk would. The
    // stream is closed only after the check, so the writer has to notice the failure itself,
    // including bytes still waiting in the stream's buffer.
    FILE *full = std::fopen("/dev/full", "wb");
    if (!full)
        QSKIP("no /dev/full");
    Forms list({{140, "AT1", 1, 0}});
    TestAlbertaManager alberta;
    QCOMPARE(writeAT1Netfile(full, 4, list.list(), ediOf(alberta)), int(AT1XML_NOT_WRITTEN));
    std::fclose(full);
}

void TestAT1XmlWriter::create_data()
{
    QTest::addColumn<int>("validation");
    QTest::addColumn<bool>("certificationTest");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("target"); // "folder", "missing folder" or "full disk"
    QTest::addColumn<int>("rc");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");

    QTest::newRow("written") << 0 << false << true << "folder" << 0 << true << "";
    QTest::newRow("validation errors") << 2 << false << true << "folder" << int(AT1XML_NOT_VALID) << false << "";
    // The same 2 validation errors that stop the row above are let through in certification-test
    // mode, and the file is written.
    QTest::newRow("validation errors in certification-test mode") << 2 << true << true << "folder" << 0 << true << "";
    QTest::newRow("readiness declined") << 0 << false << false << "folder" << int(AT1XML_NOT_READY) << false << "";
    QTest::newRow("file cannot be created")
        << 0 << false << true << "missing folder" << int(AT1XML_NOT_CREATED) << false
        << "Quorvin cannot create the Internet File (.cor file). Please email help@quorvin.test for help.";
    QTest::newRow("disk full") << 0 << false << true << "full disk" << int(AT1XML_NOT_WRITTEN) << false
                               << "Quorvin could not write the AT1 file %1. Please make sure the folder can be "
                                  "written to and the disk is not full, then try again.";
}

void TestAT1XmlWriter::create()
{
    QFETCH(int, validation);
    QFETCH(bool, certificationTest);
    QFETCH(bool, ready);
    QFETCH(QString, target);
    QFETCH(int, rc);
    QFETCH(bool, written);
    QFETCH(QString, message);

    // A folder of its own for each row, so a file found at the end can only come from this row.
    QTemporaryDir dir;
    QString folder = dir.path();
    if (target == "missing folder")
        folder += "/missing";
    const QString expectedPath = folder + "/Acme_20262_AT1NET.xml";
    // Puts a link to the full device where the output file belongs. Creating the file then
    // succeeds and writing to it fails, which separates this row from the missing folder, where
    // creation itself fails.
    if (target == "full disk" && !QFile::link("/dev/full", expectedPath))
        QSKIP("no /dev/full");

    Forms list({{140, "AT1", 7, 0}});
    TestAlbertaManager alberta;
    QStringList steps;
    QStringList told;
    AT1NetfileSteps s;
    // Each step records its name and purpose, so the test can compare both which steps ran and in
    // what order.
    s.putDataToDoc = [&] { steps << "put"; };
    s.validateReturn = [&](unsigned char p) { steps << QString("validate %1").arg(p); return validation; };
    s.checkReadyForCIF = [&](unsigned char p) { steps << QString("ready %1").arg(p); return ready; };
    s.writeAT1Netfile = [&](FILE *file, unsigned char p) {
        steps << QString("write %1").arg(p);
        return writeAT1Netfile(file, p, list.list(), ediOf(alberta));
    };
    s.tell = [&](const CString &text) { told << text.m_str; };
    s.baseName = "Acme_20262";
    s.folder = CString(folder);
    s.certificationTest = certificationTest;
    s.supportEmail = "help@quorvin.test";

    // A recognisable start value, to tell a path left alone from one that was set or emptied.
    CString path("unchanged");
    QCOMPARE(createAT1Netfile(s, 4, path), rc);

    // The order matters: entered data goes into the document first, then it is validated, then
    // readiness is asked, and only then is the file written. Validation errors end the run before
    // the readiness question, and a file that can't be created ends it before the write step.
    QStringList expectedSteps{"put", "validate 4"};
    if (rc != AT1XML_NOT_VALID)
        expectedSteps << "ready 4";
    if (rc == 0 || rc == AT1XML_NOT_WRITTEN)
        expectedSteps << "write 4";
    QCOMPARE(steps, expectedSteps);
    // The path is filled in once both checks have passed, even if creating or writing the file
    // then fails, so a set path does not prove that a file exists.
    const bool pathKnown = rc != AT1XML_NOT_VALID && rc != AT1XML_NOT_READY;
    QCOMPARE(path.m_str, pathKnown ? expectedPath : QString("unchanged"));
    if (message.contains("%1"))
        message = message.arg(expectedPath);
    QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList{message});
    const QFileInfo file(expectedPath);
    // After a failed write nothing may remain at the path. isSymLink() is asked as well because
    // exists() follows a link and would overlook one whose target is gone.
    QCOMPARE(file.exists() || file.isSymLink(), written);
    if (written)
        QCOMPARE(fileBytes(expectedPath),
                 kHead + schedule("000", value("000001001", "AT1") + value("000002001", "7")) + kEdi + kTail);
}

void TestAT1XmlWriter::clientEnvelope_data()
{
    // "received" is the first column as the server should read it after both layers of XML are
    // undone; characters beyond Latin-1 have become "?".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("received");
    QTest::newRow("markup and a CDATA end") << "Smith ]]> & <Jones> \"Q\"" << "Smith ]]> & <Jones> \"Q\"";
    QTest::newRow("Latin-1 accents") << QString::fromUtf8("Société Générale") << QString::fromUtf8("Société Générale");
    QTest::newRow("beyond Latin-1, as the request's charset allows")
        << QString::fromUtf8("Łódź") << QString::fromUtf8("?ód?");
}

// The file as the Alberta client embeds it: the envelope parses strictly and
// its CDATA holds the AT1 return with every value as written.
void TestAT1XmlWriter::clientEnvelope()
{
    QFETCH(QString, name);
    QFETCH(QString, received);

    Forms list({{140, name, 0, 0}});
    TestAlbertaManager alberta;
    int rc = -1;
    const QByteArray bytes = write(list, 4, alberta, &rc);
    QCOMPARE(rc, 0);
    // Values are escaped, so the file itself can never end the client's CDATA section.
    QVERIFY(!bytes.contains("]]>"));

    std::string request;
    QCOMPARE(MakeAT1NetfileSoapRequest(m_dir.filePath("out.xml").toUtf8().constData(), request), 0);
    // Decodes the request with the content type that the client sends, so the bytes are read as
    // Latin-1, as the server would.
    const ReceivedXml envelope = ReceivedXml::parseBody("application/soap+xml; charset=iso-8859-1",
                                                        QByteArray::fromStdString(request));
    QVERIFY2(envelope.wellFormed, qPrintable(envelope.error));
    QCOMPARE(envelope.childNames("Envelope/Body/fileReturn"), QStringList{"arg0"});
    const QString at1Text = envelope.text("Envelope/Body/fileReturn/arg0");
    // Both sides are reduced to Latin-1 because the envelope has already lost characters such as
    // Ł, and trimmed because the client adds line breaks around the file's text.
    QCOMPARE(at1Text.trimmed().toLatin1(), QString::fromUtf8(bytes).toLatin1().trimmed());

    // The second layer: the CDATA text is itself an XML document. Parsing it turns references such
    // as &#38; back into characters, so the name can be compared as it was entered.
    const ReceivedXml at1 = ReceivedXml::parse(at1Text);
    QVERIFY2(at1.wellFormed, qPrintable(at1.error));
    QCOMPARE(at1.text("ReturnSubmission/Return/Schedule/Value"), received);
    QCOMPARE(at1.text("ReturnSubmission/Return/ProgramCode"), QStringLiteral("01"));
}

void TestAT1XmlWriter::returnDocument_data()
{
    QTest::addColumn<bool>("managers");
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray body = schedule("000", value("000001001", "Acme Ltd") + value("000002001", "1500"))
                            + schedule("001", value("001001001", "Schedule one"));
    QTest::newRow("NetFile: the Alberta manager writes the EDI schedule") << true << 4 << kHead + body + kEdi + kTail;
    QTest::newRow("RSI print") << true << 8 << kHead + body + kTail;
    // Without an Alberta manager the return is still written with success; the EDI schedule is
    // simply left out, even for purpose 4.
    QTest::newRow("no Alberta manager: no EDI schedule") << false << 4 << kHead + body + kTail;
}

// The return's own writer: its form list through the plug-in's manager.
void TestAT1XmlWriter::returnDocument()
{
    QFETCH(bool, managers);
    QFETCH(int, purpose);
    QFETCH(QByteArray, expected);

    IndividualTaxData doc;
    // Adds a form in one of two ways. With managers the return creates it through AddForm; without
    // them a test form is appended to the form list by hand, numbered from the list's size plus 1.
    // Fields 1 and 2 then receive the name and the amount in both cases.
    auto add = [&](int type, const char *name, const char *amount) {
        CTaxData_Form *form = nullptr;
        if (managers) {
            STRUCT_TAXFORM_ENTRY *entry = doc.AddForm(ENUMTYPE_FORM(type), false, 0);
            form = entry ? entry->data : nullptr;
        } else {
            form = new TestAT1Form(type);
            doc.m_formList.append(new STRUCT_TAXFORM_ENTRY{int(doc.m_formList.size()) + 1, ENUMTYPE_FORM(type), form});
        }
        QVERIFY(form);
        form->setFieldDataByFldNumAndString(1, CString(name));
        form->setFieldDataByFldNumAndString(2, CString(amount));
    };
    // The managers are created before the first form is added, since in these rows the forms are
    // made through AddForm.
    if (managers) {
        doc.createProvincialManagers();
        QVERIFY(doc.provincialManagers()->manager(PROVINCE_AB));
    }
    // Added in the wrong order on purpose; the expected file has the AT1 first. The amount "0"
    // yields no line, and form 231 has no filing code, so neither shows up in the output.
    add(141, "Schedule one", "0");
    add(140, "Acme Ltd", "1500.75");
    add(231, "Exemption checklist", "3");
    if (managers)
        QVERIFY(doc.AddForm(ENUMTYPE_FORM(173), false, 0));

    MemoryFile file;
    QCOMPARE(doc.WriteAT1Netfile(file.file(), purpose), 0);
    QCOMPARE(file.text(), expected);
    // The null check must hold through the return's own writer too, not just in writeAT1Netfile
    // itself.
    QCOMPARE(doc.WriteAT1Netfile(nullptr, purpose), int(AT1XML_NO_FILE));
}

// Runs with a plain QCoreApplication, so these tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestAT1XmlWriter)
#include "tst_at1xmlwriter.moc"
