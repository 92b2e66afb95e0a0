// The printing road of the return window on the system's Java runtime with
// the stand-in engine beside the program. A process holds one machine only,
// hence a test of its own.

#include "windows/form_return.h"

#include "apphome.h"
#include "printflowfixture.h"
#include "returnwindowfixture.h"

#include "document/individualtaxdata.h"
#include "shell/tabwndapp.h"
#include "windows/folderview.h"
#include "windows/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "pdftext.h"

#include <QtTest>

namespace {

// Returns a reference to the application's live settings, so an assignment through it takes effect
// at once and lasts until something overwrites it.
CT2AppConfig &config()
{
    return GetTabWndApp()->config;
}

// Builds the exact HTML expected in the box after printing: the file's URL is both target and
// visible text, escaped first so that a character such as & in a path compares correctly.
QString linkTo(const QString &file)
{
    const QString link = QUrl::fromLocalFile(file).toString();
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped());
}

} // namespace

class TestPrintFlowJvm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeReturnToPdfFolder();
    void t183CorpAloneForSignature();
    void failedFolderRetriedInAppData();
    void returnFileGone();

private:
    // Gives null when no window could be opened, so callers check the result before using it.
    Form_Return *openPrintable(const QString &file, bool withT183Corp);

    QTemporaryDir m_dir;
    // Created once and shared by the tests; each test prints a return with a name of its own, so a
    // PDF left by an earlier one cannot satisfy a later check.
    QString m_out;
    WindowPerTest m_window;
    // Borrowed from m_window, which opens and closes the window, so it is cleared before the close
    // and must not be deleted here.
    MainWindow *m_main = nullptr;
};

// A failed check here keeps Qt Test from running the test functions at all, so a missing plugin or
// changed default shows up once instead of as several failed prints.
void TestPrintFlowJvm::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
    QVERIFY(m_dir.isValid());
    // The defaults: the engine's jar beside the program, the system runtime.
    QVERIFY(config().JVMPATH.IsEmpty());
    QVERIFY(config().JAVACLASSPATH.m_str.contains(QStringLiteral("mr.jar")));
    m_out = m_dir.filePath(QStringLiteral("pdf"));
    QVERIFY(QDir().mkpath(m_out));
}

// Sets the PDF folder again before each test, because failedFolderRetriedInAppData points this
// setting at a missing folder.
void TestPrintFlowJvm::init()
{
    m_main = m_window.open(m_dir.path());
    config().RetPdfPath = m_out;
}

void TestPrintFlowJvm::cleanup()
{
    m_main = nullptr;
    m_window.close();
}

// Clears the tree's selection after opening, so that the tests start with no form picked there.
Form_Return *TestPrintFlowJvm::openPrintable(const QString &file, bool withT183Corp)
{
    Form_Return *window = openPrintableReturn(*m_main, file, withT183Corp);
    if (window)
        window->findChild<FolderView *>(QStringLiteral("treeFolderView"))->clearSelection();
    return window;
}

void TestPrintFlowJvm::wholeReturnToPdfFolder()
{
    Form_Return *window = openPrintable(m_dir.filePath(QStringLiteral("Acme.t26")), false);
    QVERIFY(window);
    PrintFlowAnswers answers;
    answers.choices.clientLetter = true;
    window->printPdfFiles();

    const QString pdf = QDir(m_out).filePath(QStringLiteral("Acme.pdf"));
    // QFileInfo gives size 0 for a missing file too, so this catches both no PDF and an empty one;
    // the recorded box texts then explain the failure.
    QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(answers.boxTexts().join('\n')));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Return Acme.t26")), qPrintable(text));
    QCOMPARE(answers.afterPrint.count, 1);
    QCOMPARE(answers.afterPrint.linkHtml, linkTo(pdf));
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("E-Delivery"));
}

void TestPrintFlowJvm::t183CorpAloneForSignature()
{
    Form_Return *window = openPrintable(m_dir.filePath(QStringLiteral("Signed.t26")), true);
    QVERIFY(window);
    // The entry id is taken from the document rather than fixed, since it appears both in the file
    // name and in the printed text: id 7 would give Signed_7.pdf and "entry 7".
    const int entryId = window->document()->FindForm(ENUMTYPE_FORM(131), 0, false)->id;
    PrintFlowAnswers answers;
    window->requestT183CorpESignature();

    const QString pdf = QDir(m_out).filePath(QStringLiteral("Signed_%1.pdf").arg(entryId));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Selected form type 131, entry %1").arg(entryId)), qPrintable(text));
    QCOMPARE(answers.afterPrint.linkHtml, linkTo(pdf));
    QCOMPARE(answers.afterPrint.okText, QStringLiteral("Request E-Signature"));
}

void TestPrintFlowJvm::failedFolderRetriedInAppData()
{
    Form_Return *window = openPrintable(m_dir.filePath(QStringLiteral("Retry.t26")), false);
    QVERIFY(window);
    // The engine cannot write where the folder is missing.
    config().RetPdfPath = m_dir.filePath(QStringLiteral("gone"));
    PrintFlowAnswers answers;
    window->printPdfFiles();

    // The retry keeps the file name and changes the folder: Retry.pdf is expected in the
    // application data folder, and the single closing box must link there.
    const QString pdf = QDir(GetTabWndApp()->appDataFolder.m_str).filePath(QStringLiteral("Retry.pdf"));
    QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(answers.boxTexts().join('\n')));
    QCOMPARE(answers.afterPrint.count, 1);
    QCOMPARE(answers.afterPrint.linkHtml, linkTo(pdf));
    // The fallback must not create the configured folder as a side effect.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("gone"))));
}

void TestPrintFlowJvm::returnFileGone()
{
    const QString file = m_dir.filePath(QStringLiteral("Gone.t26"));
    Form_Return *window = openPrintable(file, false);
    QVERIFY(window);
    // Removed only after the window has opened it, so the return is still loaded while its file on
    // disk is gone when printing starts.
    QVERIFY(QFile::remove(file));
    PrintFlowAnswers answers;
    window->printPdfFiles();
    // Other boxes may come before the error, so the last one is compared; a count of 0 shows that
    // the closing box of a successful print did not appear.
    QCOMPARE(answers.boxTexts().last(),
             QStringLiteral("Quorvin cannot generate .pdf file because some supporting files are corrupted."));
    QCOMPARE(answers.afterPrint.count, 0);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestPrintFlowJvm)

#include "tst_printflowjvm.moc"
