/*
 * Checks the generators a tax form offers its developers: a Java class, an XML layout sketch, an
 * XML placement file and sample values for a test print. The tests build a small DevForm, let it
 * write into a fresh temporary folder and compare the resulting text. QUORVIN_DEVELOPER_BUILD
 * chooses the tests: with it the output is compared, without it the same calls must leave the
 * folders empty and the field values alone. Fields appear in the outputs in the order in which
 * DevForm registers them.
 */
#include "core/datefields.h"
#include "core/fields.h"
#include "forms/taxdataform.h"
#include "forms/wsbasedata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prints one marker line from each hook, so the expected Java text shows where worksheet output
// goes: declarations after the form's own fields, construction as the last line of the
// constructor.
class Sheet : public CWSBaseData
{
public:
    void WriteJavaFileDeclaration(FILE *f) override { std::fputs("// sheet fields\n", f); }
    void WriteJavaFileContruction(FILE *f) override { std::fputs("m_data.add(sheet);\n", f); }
};

// One field of each kind the generators tell apart.
class DevForm : public CTaxData_Form
{
public:
    // The arguments set up the special cases: fld_Name starts at version 65900 and holds 3
    // characters, fld_old ends at 65800, and fld_NotUsed2 covers the full version range but
    // carries NotUsed in its name.
    DevForm()
        : CTaxData_Form(FORM_KIND_FORM, 2)
        , fld_More(0, 5, FIELD_ATTR_NONE)
        , fld_Name(0, "", 3, 65900)
        , fld_Amt(false, 1.0, 10)
        , fld_Day(0, FIELD_ATTR_NONE)
        , fld_When(FIELD_ATTR_NONE)
        , fld_ws_Flag(0)
        , fld_old(FIELD_FIRST_VERSION, 65800)
        , fld_NotUsed2(FIELD_FIRST_VERSION, FIELD_LAST_VERSION)
    {
        registerField(fld_More, "fld_More");
        registerField(fld_Name, "fld_Name");
        // A dot cannot stand in a Java identifier, so the outputs are expected to show this field
        // with an underscore, as fld_Amt_x.
        registerField(fld_Amt, "fld_Amt.x");
        registerField(fld_Day, "fld_Day");
        registerField(fld_When, "fld_When");
        registerField(fld_ws_Flag, "fld_ws_Flag");
        registerField(fld_old, "fld_old");
        registerField(fld_NotUsed2, "fld_NotUsed2");
        // The pointer refers to a member of this object, so the form owns the sheet and the list
        // must not free it.
        m_worksheets.push_back(&m_sheet);
    }
    // This marker shows that a form's own code comes last, after the constructor and the optional
    // print method, just before the closing brace.
    void WriteJavaFileImplementation(FILE *f) override { std::fputs("// own code\n", f); }

    CIntField fld_More;
    CStringField fld_Name;
    CFloatFieldInversePrint fld_Amt;
    CDateField fld_Day;
    CDateTimeField fld_When;
    CBoolField fld_ws_Flag;
    CIntFieldNotused fld_old;
    CIntFieldNotused fld_NotUsed2;
    Sheet m_sheet;
};

// Lies above both 65800 and 65900, so at this version fld_old has expired and fld_Name is in
// force. The layout test depends on both.
const unsigned int kVersion = 66041;

#ifdef QUORVIN_DEVELOPER_BUILD
// A file that cannot be opened yields a marker text, so a missing file is not mistaken for an
// empty one and the failed comparison stays readable.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but the caller's
// remaining lines still run. The QFile closes at the end of the scope, which puts the bytes on
// disk before the generator reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
#endif

} // namespace

// moc reads this class too, so it must see the same QUORVIN_DEVELOPER_BUILD setting as the
// compiler. Otherwise the slots it lists would not match the ones defined below.
class TestDevGenerators : public QObject
{
    Q_OBJECT
private slots:
#ifdef QUORVIN_DEVELOPER_BUILD
    void javaFile();
    void javaFileWithPrintCode();
    void formLayoutSketch();
    void placementFileKeepsWhatWasPlaced();
    void testPrintData();
#else
    void releaseBuildGeneratesNothing();
#endif
};

#ifdef QUORVIN_DEVELOPER_BUILD

// Each field yields a declaration and an m_data.add line. The last two numbers of a declaration
// are its version range: fld_old gets 65536 to 65800, fld_Name gets its length 3 and then 65900,
// and an open end is printed as 268435455, which is 0x0FFFFFFF. The bool field comes out as an
// IntField.
void TestDevGenerators::javaFile()
{
    QTemporaryDir dir;
    DevForm form;
    // The temporary byte array from toUtf8 lives until the end of this statement, so the pointer
    // is valid during the call and no longer.
    form.WriteJavaFile(dir.path().toUtf8().constData(), "TaxData_Dev", false);
    QCOMPARE(readFile(dir.filePath("TaxData_Dev.java")),
             QByteArray("package Belmarra.makereport;\n"
                        "import java.io.*;\n"
                        "import java.util.Vector;\n\n"
                        "import java.util.HashMap;\n\n"
                        "public class TaxData_Dev extends TaxFormData\n"
                        "{\n"
                        "IntField fld_More = new IntField(\"fld_More\", 65536, 268435455);\n"
                        "StringField fld_Name = new StringField(\"fld_Name\", 3, 65900, 268435455);\n"
                        "FloatField fld_Amt_x = new FloatField(true, \"fld_Amt_x\", 65536, 268435455);\n"
                        "DateField fld_Day = new DateField(\"fld_Day\", 65536, 268435455);\n"
                        "DateTimeField fld_When = new DateTimeField(\"fld_When\", 65536, 268435455);\n"
                        "IntField fld_ws_Flag = new IntField(\"fld_ws_Flag\", 65536, 268435455);\n"
                        "IntField fld_old = new IntField(\"fld_old\", 65536, 65800);\n"
                        "IntField fld_NotUsed2 = new IntField(\"fld_NotUsed2\", 65536, 268435455);\n"
                        "// sheet fields\n"
                        "\n"
                        "public TaxData_Dev()\n"
                        "{\n"
                        "m_data.add(fld_More);\n"
                        "m_data.add(fld_Name);\n"
                        "m_data.add(fld_Amt_x);\n"
                        "m_data.add(fld_Day);\n"
                        "m_data.add(fld_When);\n"
                        "m_data.add(fld_ws_Flag);\n"
                        "m_data.add(fld_old);\n"
                        "m_data.add(fld_NotUsed2);\n"
                        "m_data.add(sheet);\n"
                        "}\n"
                        "// own code\n"
                        "}\n"));

    // An empty class name must write nothing, so the folder still holds just the file from the
    // first call.
    form.WriteJavaFile(dir.path().toUtf8().constData(), "", false);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// The flag adds the two iText imports before the class and a writeDataToPDFPage method between the
// constructor and the form's own code. Start and end are enough here, since javaFile compares the
// field lines.
void TestDevGenerators::javaFileWithPrintCode()
{
    QTemporaryDir dir;
    DevForm form;
    form.WriteJavaFile(dir.path().toUtf8().constData(), "TaxData_Dev", true);
    const QByteArray java = readFile(dir.filePath("TaxData_Dev.java"));
    QVERIFY(java.startsWith("package Belmarra.makereport;\n"
                            "import java.io.*;\n"
                            "import java.util.Vector;\n\n"
                            "import java.util.HashMap;\n\n"
                            "import com.itextpdf.text.*;\n"
                            "import com.itextpdf.text.pdf.*;\n"
                            "public class TaxData_Dev extends TaxFormData\n"));
    // The generated method delegates to a class named after the form with _HelperV2 added. Four of
    // its parameters are not passed on: parentData, fontBold, nFormType and bPrintLogo.
    QVERIFY(java.endsWith("m_data.add(sheet);\n"
                          "}\n"
                          "public void writeDataToPDFPage(BaseTaxData parentData, Document document, "
                          "PdfWriter writer,\n"
                          "\t\tPdfContentByte cb, BaseFont bf, BaseFont fontBold,\n"
                          "\t\tPdfReader reader, PDFXMLInfo aPdfXmlInfo,\n"
                          "\t\tint nFormType, int nCurPage,\n"
                          "\t\tPrintOption po, boolean bPrintLogo)\n"
                          "{\n"
                          "\tTaxData_Dev_HelperV2.writeDataToPDFPage(this,\n"
                          "\t\tdocument, writer,\n"
                          "\t\tcb, bf,\n"
                          "\t\treader, aPdfXmlInfo,\n"
                          "\t\tnCurPage,\n"
                          "\t\tpo);\n"
                          "}\n"
                          "// own code\n"
                          "}\n"));
}

// Names lose their fld_ prefix and the class loses TaxData_. fld_When leaves an empty row, while
// fld_old gets no row at all because its range ends before kVersion. Only fld_Name shows a
// version, its first one in hexadecimal: 65900 is 65536 + 364, hence 0x0001016c.
void TestDevGenerators::formLayoutSketch()
{
    QTemporaryDir dir;
    // The sketch goes into the xml subfolder of the folder passed in, so that subfolder is made
    // first.
    QVERIFY(QDir(dir.path()).mkdir("xml"));
    DevForm form;
    form.WriteOrrelFormXmlFile(dir.path().toUtf8().constData(), "s1.xml", "TaxData_Dev", kVersion);
    QCOMPARE(readFile(dir.filePath("xml/s1.xml")), QByteArray("<form classname=\"Dev\">\n"
                                                              "<tab title=\"page 1\">\n"
                                                              "<section maxindent=\"6\">\n"
                                                              "<row>\n\t<radio name=\"More\" />\n</row>\n"
                                                              "<row>\n\t<string name=\"Name\" size=\"3\" "
                                                              "version=\"0x0001016c\"/>\n</row>\n"
                                                              "<row>\n\t<float name=\"Amt_x\" />\n</row>\n"
                                                              "<row>\n\t<date name=\"Day\" />\n</row>\n"
                                                              "<row>\n</row>\n"
                                                              "<row>\n\t<check name=\"ws_Flag\" />\n</row>\n"
                                                              "<row>\n\t<radio name=\"NotUsed2\" notused=\"1\" "
                                                              "/>\n</row>\n"
                                                              "</section>\n"
                                                              "</tab>\n"
                                                              "</form>\n"));

    form.WriteOrrelFormXmlFile(dir.path().toUtf8().constData(), "s2.xml", "", kVersion);
    QVERIFY(!QFile::exists(dir.filePath("xml/s2.xml")));
}

// Values found under a field's name are kept, fields without an entry get the defaults in fresh,
// and fld_Gone, unknown to the form, is dropped. On the form element x1 and ry20 survive, but r3
// with its 0 does not. The last three registered fields get no entry.
void TestDevGenerators::placementFileKeepsWhatWasPlaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s1.xml");
    writeFile(path, "<form x1=\"5\" ry20=\"7\" r3=\"0\">\n"
                    "<field><name>fld_Name</name><x>12.3</x><y>30</y><fs>8</fs><page>2</page><v>true</v>"
                    "<type>3</type><para1>p&amp;1</para1><xoff>false</xoff></field>\n"
                    "<field><name>fld_Gone</name><x>1</x></field>\n"
                    "</form>\n");
    DevForm form;
    form.WriteXMLFile(dir.path().toUtf8().constData(), "unused", "s1.xml", kVersion);
    const QByteArray fresh = "\t\t<x>100.0</x>\n\t\t<y>100.0</y>\n\t\t<page>1</page>\n\t\t<fs>10</fs>\n"
                             "\t\t<v>false</v>\n\t\t<type>0</type>\n\t\t<para1>0</para1>\n";
    // Kept values are still normalised: y goes from 30 to 30.0 and the ampersand comes back as a
    // numeric entity. A kept entry has type before v, a default entry the reverse, and xoff
    // appears just where the old file had it.
    QCOMPARE(readFile(path), QByteArray("<form x1=\"5\" ry20=\"7\">\n"
                                        "\t<field>\n\t\t<name>fld_More</name>\n")
                                 + fresh
                                 + "\t</field>\n"
                                   "\t<field>\n"
                                   "\t\t<name>fld_Name</name>\n"
                                   "\t\t<x>12.3</x>\n"
                                   "\t\t<y>30.0</y>\n"
                                   "\t\t<page>2</page>\n"
                                   "\t\t<fs>8</fs>\n"
                                   "\t\t<type>3</type>\n"
                                   "\t\t<v>true</v>\n"
                                   "\t\t<para1>p&#38;1</para1>\n"
                                   "\t\t<xoff>false</xoff>\n"
                                   "\t</field>\n"
                                   "\t<field>\n\t\t<name>fld_Amt_x</name>\n"
                                 + fresh
                                 + "\t</field>\n"
                                   "\t<field>\n\t\t<name>fld_Day</name>\n"
                                 + fresh
                                 + "\t</field>\n"
                                   "\t<field>\n\t\t<name>fld_When</name>\n"
                                 + fresh + "\t</field>\n</form>\n");

    // A file that is not there yet is written with the defaults.
    form.WriteXMLFile(dir.path().toUtf8().constData(), nullptr, "new.xml", kVersion);
    QVERIFY(readFile(dir.filePath("new.xml")).startsWith("<form>\n\t<field>\n\t\t<name>fld_More</name>\n" + fresh));
}

// Text is filled up to its length, so x with a limit of 3 becomes xaa. The date-time check allows
// a minute, because the clock moves on between filling and comparing.
void TestDevGenerators::testPrintData()
{
    DevForm form;
    form.fld_Name.m_value = CString("x");
    form.FillTestPrintData();
    QCOMPARE(form.fld_More.m_value, 0);
    QCOMPARE(form.fld_Name.m_value.m_str, QStringLiteral("xaa"));
    QCOMPARE(form.fld_Amt.m_value, 12345.67);
    QCOMPARE(form.fld_Day.m_date, QDate::currentDate());
    QVERIFY(qAbs(form.fld_When.m_dateTime.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(form.fld_ws_Flag.m_value, 1);
    QCOMPARE(form.fld_old.m_value, 1);
}

#else

void TestDevGenerators::releaseBuildGeneratesNothing()
{
    QTemporaryDir dir;
    // With the subfolder in place, finding it empty shows that nothing was written, not that a
    // path could not be opened.
    QVERIFY(QDir(dir.path()).mkdir("xml"));
    // A named variable keeps the bytes alive for the three calls that share this pointer.
    const QByteArray folder = dir.path().toUtf8();
    DevForm form;
    form.WriteJavaFile(folder.constData(), "TaxData_Dev", true);
    form.WriteOrrelFormXmlFile(folder.constData(), "s1.xml", "TaxData_Dev", kVersion);
    form.WriteXMLFile(folder.constData(), nullptr, "s1.xml", kVersion);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(dir.filePath("xml")).entryList(QDir::Files).isEmpty());

    form.FillTestPrintData();
    // These are still the values given in the DevForm constructor.
    QCOMPARE(form.fld_More.m_value, 5);
    QCOMPARE(form.fld_Amt.m_value, 1.0);
    QVERIFY(form.fld_Name.m_value.IsEmpty());
}

#endif

QTEST_APPLESS_MAIN(TestDevGenerators)
#include "tst_devgenerators.moc"
