// The printing road of the return window on the fake Java runtime, whose
// log shows what the engine was asked.

#include "windows/form_return.h"

#include "apphome.h"
#include "fakejvmcontrol.h"
#include "printflowfixture.h"
#include "returnwindowfixture.h"

#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "windows/folderview.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// init() puts a file of this name into the print folder, and the link shown after a print must
// lead to it. The fake runtime does not have to produce a PDF for that.
const QString kOutputName = QStringLiteral("out.pdf");
const QByteArray kPdfBytes("%PDF-1.4\n% stand-in\n%%EOF\n");

// Made at the first call and shared from then on. Its log and script carry over from one use to
// the next, so init() resets it before each test.
FakeJvm &fake()
{
    static FakeJvm f(QStringLiteral(FAKEJVM_PATH));
    return f;
}

CT2AppConfig &config()
{
    return GetTabWndApp()->config;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

FolderView *treeOf(Form_Return *window)
{
    return window->findChild<FolderView *>(QStringLiteral("treeFolderView"));
}

// The flags, form type and entry id the engine was given, as its log has them.
QStringList jobArguments()
{
    // The flags line comes first whatever the order in the log. The signature is part of the
    // search text because several logged calls share a name and differ only in it. An empty list
    // means that neither call was made, which the tests use as proof that no job was started.
    return fake().lines(QStringLiteral("Call if (I)V")) + fake().lines(QStringLiteral("Call a (II)I"));
}

// One line for each attempt, so a job that is tried again in a second folder gives two.
QStringList outputFolders()
{
    return fake().lines(QStringLiteral("Call a (Ljava/lang/String;)V"));
}

} // namespace

// Lets the choices travel through a QVariant, which the columns of a data table and QFETCH need
// for a type Qt does not know.
Q_DECLARE_METATYPE(PrintChoices)

class TestPrintFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: the engine is not ready before any print made it so.
    void engineNotReady_data();
    // Qt runs the slots in the order they are declared. This one has to stay ahead of the printing
    // tests, since after a successful print the bridge would be ready and the failure could not be
    // produced.
    void engineNotReady();

    void printFlags_data();
    void printFlags();
    void selectedFormOnly_data();
    void selectedFormOnly();
    void barcodeReturn();
    void barcodeFileNotWritten();
    void barcodeRefusedWithErrors();
    void clientCopyDespiteErrors();
    void notEligible();
    void cancelledOptionsSaveAndPrintNothing();
    void changedReturnSavedBeforePrinting();
    void failedSaveStopsPrint();
    void returnWithoutFileNotPrinted();
    void jobFailures_data();
    void jobFailures();
    void outputNotReadable_data();
    void outputNotReadable();
    void at1RsiPrint();
    void at1RsiWithoutFilingFile();
    void commandsReachShownReturn();
    void workingFolderRefused_data();
    void workingFolderRefused();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    Form_Return *openPrintable(const char *name, bool withT183Corp = false);

    QTemporaryDir m_dir;
    QString m_out;
    WindowPerTest m_window;
    // Points at the window that m_window opened for the running test; cleanup() sets it to null
    // before that window is closed.
    MainWindow *m_main = nullptr;
};

void TestPrintFlow::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QVERIFY(m_dir.isValid());
    // Set once, before the first print, so that the bridge loads the fake library in place of a
    // real Java runtime.
    config().JVMPATH = QStringLiteral(FAKEJVM_PATH);
    m_out = path("pdf");
    QVERIFY(QDir().mkpath(m_out));
}

void TestPrintFlow::engineNotReady_data()
{
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("message");
    QTest::newRow("code only") << false << QStringLiteral("Print function failed, code=-101");
    QTest::newRow("test mode adds the text") << true << QStringLiteral("Print function failed, code=-101, msg=");
}

// Runs before any print has made the engine ready.
void TestPrintFlow::engineNotReady()
{
    QFETCH(bool, testMode);
    QFETCH(QString, message);
    Form_Return *window = openPrintable("engine.t26");
    QVERIFY(window);
    // Comes after init() has reset the fake, and replaces that script for this test. Getting ready
    // then fails with -101.
    fake().reset("noclass");
    config().MODEDEBUG = testMode;
    {
        PrintFlowAnswers answers;
        window->printPdfFiles();
        QCOMPARE(answers.boxTexts(), QStringList{message});
        QVERIFY(answers.dialogClasses().isEmpty());
        // Emptied between the two commands so that the second comparison sees just the message of
        // the AT1 print. Both commands must stop before any dialog is opened.
        answers.recorder.entries.clear();
        window->printAT1RSI();
        QCOMPARE(answers.boxTexts(), QStringList{message});
    }
    // The configuration is shared by all the tests, and test mode would change the messages and
    // the AT1 checks of later ones.
    config().MODEDEBUG = false;
    QVERIFY(jobArguments().isEmpty());
}

void TestPrintFlow::init()
{
    m_main = m_window.open(m_dir.path());
    // Set anew each time because some tests point it at a folder that is missing or cannot be
    // made.
    config().RetPdfPath = m_out;
    // Each test starts from an empty print folder but for the engine's output.
    QVERIFY(QDir(m_out).removeRecursively() && QDir().mkpath(m_out));
    QVERIFY(writeFile(QDir(m_out).filePath(kOutputName), kPdfBytes));
    // Clears what the previous test logged and scripted. Tests that need a failing engine call
    // reset() again after opening their return.
    fake().reset("");
}

void TestPrintFlow::cleanup()
{
    m_main = nullptr;
    m_window.close();
}

Form_Return *TestPrintFlow::openPrintable(const char *name, bool withT183Corp)
{
    return openPrintableReturn(*m_main, path(name), withT183Corp);
}

void TestPrintFlow::printFlags_data()
{
    QTest::addColumn<PrintChoices>("choices");
    QTest::addColumn<int>("flags");
    // Takes the choices by value, so the caller can clear and refill the same variable for the
    // next row.
    auto row = [](const char *name, PrintChoices c, int flags) { QTest::newRow(name) << c << flags; };
    PrintChoices c;
    row("nothing ticked", c, 0);
    // Without this reset the ticks would pile up: the client letter row would give 2 + 4 = 6
    // instead of 4.
    c = {};
    c.oldGifi = true;
    row("old GIFI format", c, 2);
    c = {};
    c.clientLetter = true;
    row("client letter", c, 4);
    c = {};
    c.invoice = true;
    row("invoice", c, 8);
    c = {};
    c.excludeLastYear = true;
    row("exclude last year compare", c, 64);
    c = {};
    c.excludeNote = true;
    row("exclude tax note", c, 128);
    c = {};
    c.clientLetter = true;
    c.excludeNote = true;
    row("client letter and exclude tax note", c, 132);
    c = {};
    // Each choice has a bit of its own, so the sum is 2 + 4 + 8 + 64 + 128 = 206.
    c.oldGifi = c.clientLetter = c.invoice = c.excludeLastYear = c.excludeNote = true;
    row("every choice", c, 206);
    c = {};
    // This choice travels as form type and entry id, not as a flag; the 8 comes from the invoice
    // alone.
    c.currentFormOnly = true;
    c.invoice = true;
    row("selected form only sets no flag", c, 8);
}

void TestPrintFlow::printFlags()
{
    QFETCH(PrintChoices, choices);
    QFETCH(int, flags);
    Form_Return *window = openPrintable("flags.t26");
    QVERIFY(window);
    // Opening a return may leave a form selected. The test is about the flags, so the selection is
    // cleared to get "0 0" for the whole return.
    treeOf(window)->clearSelection();
    PrintFlowAnswers answers;
    // Has to be set before the print starts, because the options dialog is answered while
    // printPdfFiles() is running.
    answers.choices = choices;
    window->printPdfFiles();

    // Nothing selected in the tree: the whole return.
    QCOMPARE(jobArguments(), (QStringList{QStringLiteral("Call if (I)V %1").arg(flags), "Call a (II)I 0 0"}));
    QCOMPARE(outputFolders(), QStringList{"Call a (Ljava/lang/String;)V " + m_out});
    QCOMPARE(answers.afterPrint.count, 1);
    QCOMPARE(answers.afterPrint.title, QStringLiteral("Generate Printable Return File"));
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("E-Delivery"));
    QCOMPARE(answers.afterPrint.cancelText, QStringLiteral("Close"));
    const QString link = QUrl::fromLocalFile(QDir(m_out).filePath(kOutputName)).toString();
    QVERIFY(link.startsWith(QLatin1String("file:///")) && !link.startsWith(QLatin1String("file:////")));
    // The one argument fills both places of %1, the target and the visible text. It is escaped
    // because an "&" in a folder name would otherwise be read as markup.
    QCOMPARE(answers.afterPrint.linkHtml, QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()));
    // Closing the dialog ends the run: nothing is sent.
    QVERIFY(!answers.dialogClasses().contains(QStringLiteral("CYesNoContinueDlg")));
}

void TestPrintFlow::selectedFormOnly_data()
{
    QTest::addColumn<int>("selectForm");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("selectedType");
    QTest::addColumn<QString>("okText");
    QTest::newRow("paged form") << kPagedForm << true << true << QStringLiteral("E-Delivery");
    QTest::newRow("T183 Corp asks for a signature") << 131 << true << true << QStringLiteral("Request E-Signature");
    // With the tick but no selection there is no form to single out, and the whole return is
    // printed. The next row is the reverse: a selection counts for nothing without the tick.
    QTest::newRow("nothing selected") << 0 << true << false << QStringLiteral("E-Delivery");
    QTest::newRow("selection without the tick") << kPagedForm << false << false << QStringLiteral("E-Delivery");
}

void TestPrintFlow::selectedFormOnly()
{
    QFETCH(int, selectForm);
    QFETCH(bool, ticked);
    QFETCH(bool, selectedType);
    QFETCH(QString, okText);
    // The second argument puts a T183 Corp form into the return. The row for type 131 needs it, or
    // FindForm() would have no entry to give.
    Form_Return *window = openPrintable("selected.t26", true);
    QVERIFY(window);
    int entryId = 0;
    if (selectForm) {
        STRUCT_TAXFORM_ENTRY *entry = window->document()->FindForm(ENUMTYPE_FORM(selectForm), 0, false);
        QVERIFY(entry);
        // The id is given out by the document, so the expected log line is built from the entry
        // found here and not from a fixed number.
        entryId = entry->id;
        treeOf(window)->selectItemOf(FROM_FORM, entry->data);
    } else {
        treeOf(window)->clearSelection();
    }
    PrintFlowAnswers answers;
    answers.choices.currentFormOnly = ticked;
    window->printPdfFiles();

    const QString form = selectedType ? QStringLiteral("%1 %2").arg(selectForm).arg(entryId) : QStringLiteral("0 0");
    QCOMPARE(fake().lines(QStringLiteral("Call a (II)I")), QStringList{"Call a (II)I " + form});
    QCOMPARE(answers.afterPrint.okText, okText);
    // The expected button text decides which explanation must be visible. Exactly one of the two
    // may be shown, so the second check is the opposite of the first.
    const bool signing = okText != QLatin1String("E-Delivery");
    QCOMPARE(answers.afterPrint.signatureTextShown, signing);
    QCOMPARE(answers.afterPrint.deliveryTextShown, !signing);
}

// A return that passes validation goes this way after the notices.
void TestPrintFlow::barcodeReturn()
{
    Form_Return *window = openPrintable("barcode.t26");
    QVERIFY(window);
    PrintFlowAnswers answers;
    // Neither a form nor flags reach a bar-code return.
    window->generatePrintFile(3, false, kPagedForm, 1, 206);

    // The blank at the end of the search text is followed by the path in the log. Cutting off the
    // same text below leaves the path of the filing file.
    const QStringList given = fake().lines(QStringLiteral("Call a ([B)V "));
    QVERIFY2(given.size() == 1, qPrintable(answers.boxTexts().join('\n')));
    const QFileInfo cor(given.first().mid(QStringLiteral("Call a ([B)V ").size()));
    QCOMPARE(cor.absolutePath(), QFileInfo(m_out).absoluteFilePath());
    QVERIFY(cor.fileName().endsWith(QLatin1String(".cor")));
    QVERIFY(cor.size() > 0);
    // This is the call that carries the path of an AT1 file, see at1RsiPrint(). A bar-code print
    // must not make it.
    QVERIFY(fake().lines(QStringLiteral("Call if ([B)V")).isEmpty());
    QCOMPARE(jobArguments(), (QStringList{"Call if (I)V 0", "Call a (II)I 0 0"}));
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("E-Delivery"));
}

void TestPrintFlow::barcodeFileNotWritten()
{
    Form_Return *window = openPrintable("nocor.t26");
    QVERIFY(window);
    // Neither "missing" nor the folder below it exists, so the filing file cannot be written. The
    // print must end with its own code 104 before the engine is asked for anything.
    config().RetPdfPath = path("missing/pdf");
    PrintFlowAnswers answers;
    window->generatePrintFile(3, false, 0, 0, 0);
    QCOMPARE(answers.boxTexts().last(), QStringLiteral("Barcode Print functions failed, error code = 104."));
    QVERIFY(jobArguments().isEmpty());
}

void TestPrintFlow::barcodeRefusedWithErrors()
{
    Form_Return *window = openPrintable("refused.t26");
    QVERIFY(window);
    // 903 in this field makes the return fail validation, whereas 321, used further down, is just
    // an ordinary change.
    pagedForm(*window->document())->setFloatField(100, 903);
    // The amount was put straight into the document, past the window. This call brings the pages
    // up to date with it, and the window counts as modified afterwards.
    window->getDataFromDocForAllPages();
    // "No" declines to view the errors, which lets the flow go on. With the bar-code choice it
    // then runs into the refusal; without that choice, as in the next test, the client copy is
    // printed all the same.
    PrintFlowAnswers answers(QMessageBox::No);
    answers.choices.barcode = true;
    window->printPdfFiles();
    QCOMPARE(answers.boxTexts(),
             (QStringList{QStringLiteral("This return contains validation errors. Do you want to view the validation "
                                         "errors?"),
                          QStringLiteral("T2 barcode print for CRA filing can NOT be generated until the return "
                                         "passes validation.\n\nPlease correct the validation errors first.")}));
    QVERIFY(jobArguments().isEmpty());
    QVERIFY(QDir(m_out).entryList({QStringLiteral("*.cor")}, QDir::Files).isEmpty());
    // Nothing was saved for a print that did not happen.
    QVERIFY(window->isModified());
}

void TestPrintFlow::clientCopyDespiteErrors()
{
    Form_Return *window = openPrintable("errors.t26");
    QVERIFY(window);
    treeOf(window)->clearSelection();
    PrintFlowAnswers answers(QMessageBox::No);
    window->printPdfFiles();
    QCOMPARE(answers.boxTexts().first(),
             QStringLiteral("This return contains validation errors. Do you want to view the validation errors?"));
    QCOMPARE(jobArguments(), (QStringList{"Call if (I)V 0", "Call a (II)I 0 0"}));
    QCOMPARE(answers.afterPrint.count, 1);
}

void TestPrintFlow::notEligible()
{
    const QString file = path("nobn.t26");
    {
        std::unique_ptr<IndividualTaxData> doc = newPrintableReturn(false);
        doc->form<TaxData_T2New>(ENUMTYPE_FORM(1))->fld_BN1.m_value = "";
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        MyDataStream ar(&out);
        QCOMPARE(doc->Serialize(ar), 0);
    }
    m_main->openReturnFile(file);
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window);
    PrintFlowAnswers answers;
    window->printPdfFiles();
    // The second command repeats the check of the business number, hence the same message twice in
    // the list. Neither gets as far as a dialog.
    window->printAT1RSI();
    QCOMPARE(answers.boxTexts(), (QStringList{QStringLiteral("Business number is empty or invalid."), QStringLiteral("Business number is empty or invalid.")}));
    QVERIFY(answers.dialogClasses().isEmpty());
    QVERIFY(jobArguments().isEmpty());
}

void TestPrintFlow::cancelledOptionsSaveAndPrintNothing()
{
    Form_Return *window = openPrintable("cancel.t26");
    QVERIFY(window);
    // Kept to prove that cancelling leaves the stored file untouched byte for byte, while the
    // change stays pending in the window.
    const QByteArray before = fileBytes(path("cancel.t26"));
    pagedForm(*window->document())->setFloatField(100, 321);
    window->getDataFromDocForAllPages();
    QVERIFY(window->isModified());
    PrintFlowAnswers answers;
    answers.choices.cancel = true;
    window->printPdfFiles();
    QCOMPARE(answers.dialogClasses(), QStringList{"DlgPrintOption_Info"});
    QVERIFY(answers.boxTexts().isEmpty());
    QVERIFY(jobArguments().isEmpty());
    QCOMPARE(fileBytes(path("cancel.t26")), before);
    QVERIFY(window->isModified());
}

void TestPrintFlow::changedReturnSavedBeforePrinting()
{
    Form_Return *window = openPrintable("changed.t26");
    QVERIFY(window);
    pagedForm(*window->document())->setFloatField(100, 321);
    window->getDataFromDocForAllPages();
    PrintFlowAnswers answers;
    window->printPdfFiles();
    QVERIFY(answers.boxTexts().contains(
        QStringLiteral("Quorvin is going to save tax return file before generating the .pdf file.\n\n"
                       "Do you want to continue?")));
    // Read back from the file, not from the document. The engine is given the path of the return,
    // so an amount that was not saved first would be missing from the print.
    QCOMPARE(storedAmount(path("changed.t26")), 321.0);
    QCOMPARE(fake().lines(QStringLiteral("Call for (Ljava/lang/String;)I")),
             QStringList{"Call for (Ljava/lang/String;)I " + path("changed.t26")});
}

void TestPrintFlow::failedSaveStopsPrint()
{
    // A folder of its own, so that locking it touches neither the print folder nor the other
    // returns in m_dir. The return has to be written and opened before the lock.
    const QString folder = path("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("locked.t26"));
    QVERIFY(writePrintableReturn(file, false));
    m_main->openReturnFile(file);
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window);
    pagedForm(*window->document())->setFloatField(100, 321);
    window->getDataFromDocForAllPages();
    PrintFlowAnswers answers;
    {
        // The lock lasts to the end of the block. It is lifted before the checks, which could
        // leave the function early, and before the temporary folder is cleaned up.
        UnwritableFolder locked(folder);
        window->printPdfFiles();
    }
    const QStringList texts = answers.boxTexts();
    QVERIFY2(!texts.isEmpty() && texts.last().startsWith(QLatin1String("The return could not be saved to")),
             qPrintable(texts.join('\n')));
    QVERIFY(jobArguments().isEmpty());
    QCOMPARE(answers.afterPrint.count, 0);
}

void TestPrintFlow::returnWithoutFileNotPrinted()
{
    // release() hands the bare pointer to the window and the unique pointer lets go of the
    // document. A return added this way has no file behind it, which the next check makes sure of.
    m_main->addReturnView(nullptr, newPrintableReturn(false).release());
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window && !window->hasReturnFile());
    PrintFlowAnswers answers;
    window->printPdfFiles();
    QCOMPARE(answers.boxTexts().last(),
             QStringLiteral("Please save tax return to a tax return file first by menu \"Start | Save\" or click Save "
                            "icon."));
    QVERIFY(jobArguments().isEmpty());
}

void TestPrintFlow::jobFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    // Tells how far the job got. If it reached the folder, the two tries are counted by the
    // folders given; with "noobject" it stops earlier, and the two tries are counted by the
    // NewObject lines instead.
    QTest::addColumn<bool>("reachesFolder");
    QTest::addColumn<QString>("message");
    QTest::newRow("return not read") << QByteArray("read=1") << true
                                     << QStringLiteral("Quorvin cannot generate .pdf file because some supporting "
                                                       "files are corrupted.");
    QTest::newRow("output not written") << QByteArray("write=2") << true
                                        << QStringLiteral("The output PDF file has a size of zero OR is now opened by "
                                                          "another application, e.g. Acrobat Reader. Please close the "
                                                          "PDF file and try generate PDF file again.");
    QTest::newRow("no print object") << QByteArray("noobject") << false
                                     << QStringLiteral("Print error occurred, error code = -109!");
}

void TestPrintFlow::jobFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, reachesFolder);
    QFETCH(QString, message);
    Form_Return *window = openPrintable("failing.t26");
    QVERIFY(window);
    // Replaces the script set by init(). It comes after the return is open, so that just the print
    // meets the failure.
    fake().reset(script.constData());
    PrintFlowAnswers answers;
    window->printPdfFiles();
    QCOMPARE(answers.boxTexts().last(), message);
    QCOMPARE(answers.afterPrint.count, 0);
    // The waiting cursor must be gone on the failing way out too, or the program would look busy
    // after the message is closed.
    QVERIFY(!QGuiApplication::overrideCursor());
    // Tried in the print folder, then once in the application data folder.
    if (reachesFolder)
        QCOMPARE(outputFolders(), (QStringList{"Call a (Ljava/lang/String;)V " + m_out,
                                               "Call a (Ljava/lang/String;)V " + GetTabWndApp()->appDataFolder.m_str}));
    else
        QCOMPARE(fake().lines(QStringLiteral("NewObject")).size(), 2);
}

void TestPrintFlow::outputNotReadable_data()
{
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void TestPrintFlow::outputNotReadable()
{
    QFETCH(bool, emptyFile);
    Form_Return *window = openPrintable("noout.t26");
    QVERIFY(window);
    const QString pdf = QDir(m_out).filePath(kOutputName);
    // Takes away the output that init() had prepared. The fake engine still reports success, so
    // the message can come only from the program's own look at the file.
    QVERIFY(QFile::remove(pdf));
    if (emptyFile)
        QVERIFY(writeFile(pdf, QByteArray()));
    PrintFlowAnswers answers;
    window->printPdfFiles();
    // An empty file is treated like a missing one: same message, and no offer to deliver it.
    QCOMPARE(answers.boxTexts().last(), QStringLiteral("Printable file is created, but it cannot be accessed somehow!"));
    QCOMPARE(answers.afterPrint.count, 0);
}

void TestPrintFlow::at1RsiPrint()
{
    Form_Return *window = openPrintable("Alberta.t26");
    QVERIFY(window);
    // Test mode writes the AT1 file whatever the validation says.
    config().MODEDEBUG = true;
    PrintFlowAnswers answers;
    window->printAT1RSI();
    config().MODEDEBUG = false;

    // The AT1 file the engine was given: written in the print folder.
    const QStringList given = fake().lines(QStringLiteral("Call if ([B)V "));
    QVERIFY2(given.size() == 1, qPrintable((answers.boxTexts() + answers.dialogClasses() + fake().lines()).join('\n')));
    const QFileInfo xml(given.first().mid(QStringLiteral("Call if ([B)V ").size()));
    QCOMPARE(xml.absolutePath(), QFileInfo(m_out).absoluteFilePath());
    QVERIFY(xml.fileName().endsWith(QLatin1String("_AT1NET.xml")));
    QVERIFY2(xml.size() > 0, qPrintable(answers.boxTexts().join('\n')));
    QVERIFY(fake().lines(QStringLiteral("Call a ([B)V")).isEmpty());
    // The AT1 print covers the whole return without options, hence zero for flags, form type and
    // entry.
    QCOMPARE(jobArguments(), (QStringList{"Call if (I)V 0", "Call a (II)I 0 0"}));
    // No options are asked, and the offer is e-delivery.
    QVERIFY(!answers.dialogClasses().contains(QStringLiteral("DlgPrintOption_Info")));
    QCOMPARE(answers.afterPrint.count, 1);
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("E-Delivery"));
}

void TestPrintFlow::at1RsiWithoutFilingFile()
{
    Form_Return *window = openPrintable("Refused.t26");
    QVERIFY(window);
    // The paged form's messages: the return does not pass validation.
    pagedForm(*window->document())->setFloatField(100, 903);
    // Test mode is off here, so the failed validation counts. No AT1 file is written, and without
    // it the engine is not asked.
    PrintFlowAnswers answers;
    window->printAT1RSI();
    QVERIFY(QDir(m_out).entryList({QStringLiteral("*_AT1NET.xml")}, QDir::Files).isEmpty());
    QVERIFY(jobArguments().isEmpty());
    QCOMPARE(answers.afterPrint.count, 0);
}

void TestPrintFlow::commandsReachShownReturn()
{
    QAction *print = m_main->findChild<QAction *>(QStringLiteral("actionGenerate_Print_pdf_Files"));
    QVERIFY(print);
    {
        // Limited to this block, so that these answers are gone before the second set is created
        // for the open return.
        PrintFlowAnswers answers;
        print->trigger(); // the welcome page: nothing to print
        QVERIFY(answers.recorder.entries.isEmpty());
    }
    QVERIFY(openPrintable("command.t26"));
    PrintFlowAnswers answers;
    // Cancelling is enough: the options dialog having appeared proves that the menu command
    // reached the shown return, and no job has to run.
    answers.choices.cancel = true;
    QVERIFY(print->isEnabled());
    print->trigger();
    QCOMPARE(answers.dialogClasses(), QStringList{"DlgPrintOption_Info"});
}

void TestPrintFlow::workingFolderRefused_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("print") << QStringLiteral("actionGenerate_Print_pdf_Files");
    QTest::newRow("AT1 RSI print") << QStringLiteral("actionAlberta_AT1_RSI_Print");
}

void TestPrintFlow::workingFolderRefused()
{
    QFETCH(QString, action);
    QVERIFY(openPrintable("folder.t26"));
    // A file where the folder's parent should be: the folder cannot be made.
    const QString blocker = path("blocker");
    // A folder cannot be made below a plain file, whatever rights the test runs with, so this
    // fails reliably even for an administrator.
    QVERIFY(writeFile(blocker, "file"));
    const QString folder = QDir(blocker).filePath(QStringLiteral("pdf"));
    // Set after init() and after the return is open, so it is the command itself that meets the
    // bad folder.
    config().RetPdfPath = folder;
    PrintFlowAnswers answers;
    m_main->findChild<QAction *>(action)->trigger();
    // A single box, and it names the folder from the configuration. Both commands check the folder
    // first, so no dialog and no job may follow.
    QCOMPARE(answers.boxTexts(),
             QStringList{QStringLiteral("Quorvin cannot write to the working folder (%1). Please allow write access to "
                                        "software from system settings. (e.g. Controlled folder access, Anti-virus "
                                        "settings, System preference)")
                             .arg(folder)});
    QVERIFY(answers.dialogClasses().isEmpty());
    QVERIFY(jobArguments().isEmpty());
}

// Supplies main() for this program, which is why none is written out here.
QUORVIN_ISOLATED_APP_TEST_MAIN(TestPrintFlow)

#include "tst_printflow.moc"
