#include "print/printfilegenerators.h"
#include "shell/tabwndapp.h"

#include "fakeprovplugin.h"
#include "forms/formregistry.h"
#include "forms/taxdataform.h"
#include "msgrecorder.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What each form object was asked, by "origin type" ("form 1", "prov 141",
// "gifi 3", "slip 1", "note 0").
QMap<QString, QStringList> g_calls;
// Raised by the RecordingForm constructor and lowered by its destructor. Zero after a run means no
// form was leaked; a negative count would mean one was deleted twice.
int g_live = 0;
// Chooses how the plug-in's release hook behaves: true deletes the form and answers 1, false
// leaves the form alive and answers 0, so that the caller has to delete it.
bool g_managerDeletes = true;
int g_managersDeleted = 0;

// Writes no files. Each override adds one line with its arguments to the list of its key, so the
// list gives the order of the calls as well as their values.
class RecordingForm : public CTaxData_Form
{
public:
    // The key is built once and kept, for example "prov 141", so that the destructor can still log
    // under it. Two objects with the same origin and type would share one list.
    RecordingForm(int kind, int type, const QString &origin)
        : CTaxData_Form(kind, type), m_key(QStringLiteral("%1 %2").arg(origin).arg(type))
    {
        ++g_live;
    }
    ~RecordingForm() override
    {
        g_calls[m_key] << QStringLiteral("deleted");
        --g_live;
    }
    void WriteJavaFile(const char *folder, const char *className, bool withPrint) override
    {
        // The flag is logged as a digit: "java <folder> TaxData_T2 0" stands for a call with
        // withPrint false, and a final 1 for true.
        g_calls[m_key] << QStringLiteral("java %1 %2 %3").arg(folder, className).arg(withPrint);
    }
    void WriteXMLFile(const char *folder, const char *second, const char *file, unsigned int version) override
    {
        g_calls[m_key] << QStringLiteral("xml %1 %2 %3 %4").arg(folder, second, file).arg(version);
    }
    void WriteOrrelFormXmlFile(const char *folder, const char *file, const char *className,
                               unsigned int version) override
    {
        g_calls[m_key] << QStringLiteral("layout %1 %2 %3 %4").arg(folder, file, className).arg(version);
    }

private:
    QString m_key;
};

const int kProvincialForm = 141;

// The stand-in Alberta manager makes one form and releases it.
const FakeProvincialHooks kProvincialHooks = {
    [](int id) -> CTaxData_Form * {
        // Other provincial types get null, so a run also shows that the generator copes with a
        // manager that does not make a form.
        if (id != kProvincialForm)
            return nullptr;
        return new RecordingForm(FORM_KIND_FORM, id, QStringLiteral("prov"));
    },
    [](int id, CTaxData_Form *form) {
        // Logged before the delete, which gives the fixed order "released", "deleted". The form's
        // destructor adds the second entry under the same key.
        g_calls[QStringLiteral("prov %1").arg(id)] << QStringLiteral("released");
        if (g_managerDeletes)
            delete form;
        return g_managerDeletes ? 1 : 0;
    },
    []() { ++g_managersDeleted; },
};

// Gives the sources for a normal run. The writer of the test return is not set here, and
// testReturn() adds its own.
PrintFileSources recordingSources()
{
    PrintFileSources s;
    s.createFormData = [](int id) -> CTaxData_Form * {
        // Only this factory logs the request itself. An empty list for a "form" key therefore
        // means the generator did not ask, while a list of just "created" means it asked and got
        // null.
        g_calls[QStringLiteral("form %1").arg(id)] << QStringLiteral("created");
        // A type the factory does not know.
        if (id == 2)
            return nullptr;
        return new RecordingForm(FORM_KIND_FORM, id, QStringLiteral("form"));
    };
    s.createGIFIData = [](int id) -> CTaxData_Form * {
        return new RecordingForm(FORM_KIND_GIFI, id, QStringLiteral("gifi"));
    };
    s.createSlipData = [](int id) -> CTaxData_Form * {
        return new RecordingForm(FORM_KIND_SLIP, id, QStringLiteral("slip"));
    };
    s.createTaxNoteData = []() -> CTaxData_Form * {
        return new RecordingForm(FORM_KIND_FORM, 0, QStringLiteral("note"));
    };
    return s;
}

QByteArray readFile(const QString &path)
{
    // A missing file and an empty one both give an empty array. Where the difference matters, as
    // in testReturn(), the caller checks for the file as well.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The opening shared by the generated Java files. It is compared byte for byte, so the blank line
// at its end matters too.
const char kHead[] = "package belmarra.makereport;\n"
                     "import java.io.*;\n"
                     "import java.util.Vector;\n\n";

} // namespace

class TestPrintFileGenerators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void nothingWithoutProjectFolder();
    void formEngineFiles_data();
    void formEngineFiles();
    void provincialRelease_data();
    void provincialRelease();
    void formTypeFile();
    void gifiFiles();
    void slipAndNoteFiles();
    void testReturn_data();
    void testReturn();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QTemporaryDir m_program;
    QLibrary m_plugin;
};

void TestPrintFileGenerators::initTestCase()
{
    // Alberta's plug-in beside the program; the generators load the same
    // library the hooks are set in.
    const QString plugin = m_program.filePath(QStringLiteral("libRegionpack09.so"));
    QVERIFY(QFile::copy(QStringLiteral(FAKEPROVPLUGIN_PATH), plugin));
    m_plugin.setFileName(plugin);
    auto setHooks = reinterpret_cast<FakeProvincialSetHooks>(m_plugin.resolve("fakeProvincialSetHooks"));
    QVERIFY2(setHooks, qPrintable(m_plugin.errorString()));
    // The hook table is a namespace constant, so its address stays valid until the process ends,
    // even if the plug-in keeps just the pointer.
    setHooks(&kProvincialHooks);
    // The generators look for the plug-in in the program folder, so this must point at the
    // temporary folder with the copy. That folder is separate from m_dir, which init() empties.
    GetTabWndApp()->programFolder = m_program.path();
}

void TestPrintFileGenerators::init()
{
    // Every test starts on empty folders.
    QDir root(m_dir.path());
    // Plain files and folders need different calls here. testReturn() can leave print20262.t26
    // behind as either one, depending on its row.
    for (const QString &entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QVERIFY(QFileInfo(root.filePath(entry)).isDir() ? QDir(root.filePath(entry)).removeRecursively()
                                                         : root.remove(entry));
    for (const char *folder : {"java", "xml", "bform"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));

    TabWndApp *app = GetTabWndApp();
    // Set again for every test because nothingWithoutProjectFolder() empties the first of these
    // paths, and the configuration outlives a test.
    app->config.JAVAPROJPATH = path(QStringLiteral("java"));
    app->config.XMLPATH = path(QStringLiteral("xml"));
    app->config.BFORM_XMLPATH = path(QStringLiteral("bform"));
    g_calls.clear();
    g_live = 0;
    g_managerDeletes = true;
    g_managersDeleted = 0;
    setPrintFileSources(recordingSources());
}

void TestPrintFileGenerators::nothingWithoutProjectFolder()
{
    // An empty project path ends the run before anything is made. No factory is asked, and the
    // count of deleted managers stays at 0 where a normal run gives 1.
    GetTabWndApp()->config.JAVAPROJPATH.Empty();
    GeneratePrintFiles(false);
    QVERIFY(g_calls.isEmpty());
    QCOMPARE(g_managersDeleted, 0);
    for (const char *folder : {"java", "xml", "bform"})
        QVERIFY(QDir(path(QString::fromLatin1(folder))).isEmpty());
}

void TestPrintFileGenerators::formEngineFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("calls");
    // Qt calls this function before init(), so the folders may not be fresh yet. That does no
    // harm, as the paths are only put together from m_dir and nothing is read.
    const QString java = path(QStringLiteral("java"));
    const QString xml = path(QStringLiteral("xml"));
    const QString bform = path(QStringLiteral("bform"));
    // The list fixes the order too: Java class, XML file, layout file, then deletion. The layout
    // call takes the file name before the class name, the other way round from the XML call.
    QTest::newRow("T2") << QStringLiteral("form 1")
                        << QStringList{QStringLiteral("created"), QStringLiteral("java %1 TaxData_T2 0").arg(java),
                                       QStringLiteral("xml %1 TaxData_T2 t2.xml 66041").arg(xml),
                                       QStringLiteral("layout %1 t2.xml TaxData_T2 66041").arg(bform),
                                       QStringLiteral("deleted")};
    // This type has an empty XML file name in the generated table, see the line for 214 in
    // formTypeFile(), and the generator then skips its form object altogether.
    QTest::newRow("no XML file: not even created") << QStringLiteral("form 214") << QStringList();
    QTest::newRow("unknown to the factory") << QStringLiteral("form 2") << QStringList{QStringLiteral("created")};
    // There is no "created" entry because the manager's hook does not log one. The form goes back
    // to its manager instead of being deleted directly, hence "released" before "deleted".
    QTest::newRow("provincial: from its manager")
        << QStringLiteral("prov 141")
        << QStringList{QStringLiteral("java %1 TaxData_AB_S1 0").arg(java),
                       QStringLiteral("xml %1 TaxData_AB_S1 ab_s1.xml 66041").arg(xml),
                       QStringLiteral("layout %1 ab_s1.xml TaxData_AB_S1 66041").arg(bform),
                       QStringLiteral("released"), QStringLiteral("deleted")};
    QTest::newRow("provincial: not from the federal factory") << QStringLiteral("form 141") << QStringList();
}

void TestPrintFileGenerators::formEngineFiles()
{
    QFETCH(QString, key);
    QFETCH(QStringList, calls);
    GeneratePrintFiles(false);
    // value() gives an empty list for a key that was never logged, which is what the rows for
    // forms that must not be created expect.
    QCOMPARE(g_calls.value(key), calls);
    QCOMPARE(g_live, 0);
    QCOMPARE(g_managersDeleted, 1);
}

void TestPrintFileGenerators::provincialRelease_data()
{
    QTest::addColumn<bool>("managerDeletes");
    QTest::newRow("manager deletes") << true;
    QTest::newRow("manager declines") << false;
}

void TestPrintFileGenerators::provincialRelease()
{
    QFETCH(bool, managerDeletes);
    g_managerDeletes = managerDeletes;
    GeneratePrintFiles(false);
    // mid(3) skips the three write calls. Both rows expect the same two entries: when the manager
    // declines with 0, the generator has to delete the form itself, and g_live below proves that
    // this happened.
    QCOMPARE(g_calls.value(QStringLiteral("prov 141")).mid(3),
             (QStringList{QStringLiteral("released"), QStringLiteral("deleted")}));
    QCOMPARE(g_live, 0);
}

void TestPrintFileGenerators::formTypeFile()
{
    GeneratePrintFiles(false);
    const QByteArray file = readFile(path(QStringLiteral("java/TaxFormType.java")));
    QVERIFY(file.startsWith(QByteArray(kHead) + "public class TaxFormType\n{\nstatic final int CONST_TaxData_T2 = 1;\n"));
    const QList<QByteArray> lines = file.split('\n');
    // Every row has its constant and its entry, with or without an XML file.
    int constants = 0;
    int entries = 0;
    // Each test adds 0 or 1. The second needs both conditions, since the line that creates the
    // array has no index and other uses of pdfFiles[ create no item.
    for (const QByteArray &line : lines) {
        constants += line.startsWith("static final int CONST_");
        entries += line.startsWith("pdfFiles[") && line.contains("new InfoFileItem(");
    }
    // The rows run from 1 to 241 and the index is the form type. The array is therefore made with
    // 242 places and the loop ends below 242; a new row moves all of these numbers together.
    QCOMPARE(constants, 241);
    QCOMPARE(entries, 241);
    // Whole lines are compared, spacing included: the index is padded to three places, so 7 is
    // written as "[  7]". Row 214 shows that a missing file name becomes an empty string and the
    // row is kept.
    for (const char *line : {
             "static final int CONST_TaxData_T1KS_PriorYear = 214;",
             "pdfFiles[  7] = new InfoFileItem(CONST_TaxData_S7, \"Schedule 7\", \"\", \"s7.xml\");",
             "pdfFiles[214] = new InfoFileItem(CONST_TaxData_T1KS_PriorYear, \"T2-KS-PriorYear\", \"\", \"\");",
             "pdfFiles[241] = new InfoFileItem(CONST_TaxData_S77, \"Schedule 77\", \"t2sch77-26e.pdf\", \"s77.xml\");",
             "pdfFiles = new InfoFileItem[242];",
             "static TaxFormType s_taxformtype = new TaxFormType();",
             "for (int j=0; j<242; j++)",
         })
        QVERIFY2(lines.contains(line), line);
    QVERIFY(file.contains("static final int CONST_TaxData_S77 = 241;\n\nprivate InfoFileItem[] pdfFiles;\n"));
    QVERIFY(file.endsWith("return null;\n}\n\n}\n\n"));
}

void TestPrintFileGenerators::gifiFiles()
{
    GeneratePrintFiles(false);
    QCOMPARE(readFile(path(QStringLiteral("java/GIFIDataType.java"))),
             readFile(QStringLiteral(TEST_DATA_DIR "/GIFIDataType.java")));
    // The print code comes with the rows whose import flag is set; the
    // prior-year copies have no XML file and no engine files.
    const QString java = path(QStringLiteral("java"));
    // The GIFI factory logs no "created", so the first entry is the Java call. Its last digit is
    // the print flag: 1 for type 1, 0 for type 3.
    QCOMPARE(g_calls.value(QStringLiteral("gifi 1")).first(),
             QStringLiteral("java %1 GIFIData_NonFarm_Income 1").arg(java));
    QCOMPARE(g_calls.value(QStringLiteral("gifi 3")).first(),
             QStringLiteral("java %1 GIFIData_NotesCheckLists 0").arg(java));
    // Entry 2 is the layout call, after the Java call at 0 and the XML call at 1.
    QCOMPARE(g_calls.value(QStringLiteral("gifi 6")).at(2),
             QStringLiteral("layout %1 sch100_2016.xml GIFIData_Balance101 66041").arg(path(QStringLiteral("bform"))));
    for (int prior = 7; prior <= 9; ++prior)
        QVERIFY(!g_calls.contains(QStringLiteral("gifi %1").arg(prior)));
    QCOMPARE(g_live, 0);
}

void TestPrintFileGenerators::slipAndNoteFiles()
{
    GeneratePrintFiles(false);
    // Inside the folder on every platform.
    QCOMPARE(readFile(path(QStringLiteral("java/SlipDataType.java"))),
             QByteArray(kHead) + "public class SlipDataType\n{\n"
                                 "static final int CONST_SlipData_PlainText = 1;\n"
                                 "static final int CONST_SlipData_T4NR = 2;\n"
                                 "\nSlipDataType()\n{\n}\n}\n");
    // The missing space before "=" is part of the expected text; the comparison is exact.
    QCOMPARE(readFile(path(QStringLiteral("java/NoteDataType.java"))),
             QByteArray(kHead) + "public class NoteDataType\n{\n"
                                 "static final int CONST_NOTE_GENERAL= 1;\n"
                                 "\nNoteDataType()\n{\n}\n}\n");
    const QString java = path(QStringLiteral("java"));
    // Slips and notes get a Java class but no XML or layout file, so deletion follows straight
    // after the one write.
    QCOMPARE(g_calls.value(QStringLiteral("slip 2")),
             (QStringList{QStringLiteral("java %1 SlipData_T4NR 0").arg(java), QStringLiteral("deleted")}));
    QCOMPARE(g_calls.value(QStringLiteral("note 0")),
             (QStringList{QStringLiteral("java %1 NoteData_General 0").arg(java), QStringLiteral("deleted")}));
}

void TestPrintFileGenerators::testReturn_data()
{
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("written") << true << false << QByteArray("RETURN")
                             << QStringList{QStringLiteral("test print return file is created.\n\nprint20262.t26")};
    // The writer puts its six bytes on the device and then reports failure. The expected content
    // is still empty and no file may remain, so a half-written return is not left behind.
    QTest::newRow("writer fails") << false << false << QByteArray()
                                  << QStringList{QStringLiteral("test print return file cannot be written.\n\nprint20262.t26")};
    QTest::newRow("cannot be opened") << true << true << QByteArray() << QStringList();
}

void TestPrintFileGenerators::testReturn()
{
    QFETCH(bool, writes);
    QFETCH(bool, folderInTheWay);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, messages);
    PrintFileSources s = recordingSources();
    // Succeeds only if all six bytes were taken and the row allows it. The flag is captured by
    // value, so the stored function does not depend on the test's local variable.
    s.writeTestPrintReturn = [writes](QIODevice &device) { return device.write("RETURN") == 6 && writes; };
    setPrintFileSources(s);
    const QString file = path(QStringLiteral("print20262.t26"));
    // A folder with the file's own name makes opening fail without any change of access rights. In
    // that case no message is expected at all.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(file));
    // The return is written under a bare name into the current folder. That folder is changed for
    // the call and put back before the comparisons, which would leave the function early if one
    // failed.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    MsgRecorder recorder;
    GeneratePrintFiles(true);
    QDir::setCurrent(before);

    QStringList shown;
    for (const MsgRecorder::Entry &e : recorder.entries)
        shown << e.text;
    QCOMPARE(shown, messages);
    QCOMPARE(readFile(file), content);
    // A regular file may exist only where content is expected. In the row with the folder in the
    // way the path does exist, but as a folder, so isFile() is false.
    QCOMPARE(QFileInfo(file).isFile(), !content.isEmpty());
    QVERIFY(g_calls.isEmpty());
    QVERIFY(QDir(path(QStringLiteral("java"))).isEmpty());
}

int main(int argc, char **argv)
{
    // The generators and init() reach the configuration through GetTabWndApp(), so the application
    // is made before the first test and deleted after the last.
    TabWndApp *app = CreateTabWndApp(argc, argv);
    TestPrintFileGenerators test;
    const int rc = QTest::qExec(&test, argc, argv);
    delete app;
    return rc;
}

#include "tst_printfilegenerators.moc"
