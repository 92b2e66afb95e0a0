/*
 * Checks the dialog that reports the outcome of a filing. setResult() hands over the heading, the
 * details, a label and a file path, and the tests read them back from the widgets. The texts must
 * appear character by character, with no markup taking effect, while the path becomes the one
 * working link. The rest covers the text put on the clipboard and the two ways the dialog ends,
 * through exec() with a recorder in place and through its Close button.
 */
#include "filing/dlgfilingresult.h"

#include "filingresultrecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>

class TestDlgFilingResult : public QObject
{
    Q_OBJECT
private slots:
    void showsTextsAsGiven_data();
    void showsTextsAsGiven();
    void linksOnlyTheFile_data();
    void linksOnlyTheFile();
    void copiesHeadingAndDetails();
    void runsThroughTheSinkAndCloses();
};

void TestDlgFilingResult::showsTextsAsGiven_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("linkLabel");
    // The text expected in the browser, which differs from the input only where line ends are
    // normalised.
    QTest::addColumn<QString>("details");

    QTest::newRow("plain") << "Pre-Validate Result" << "T2 return pre-validation succeeded, timestamp is ()."
                           << "Result File" << "T2 return pre-validation succeeded, timestamp is ().";
    // A service's text never becomes markup, links or formatting.
    QTest::newRow("service text with markup")
        << "Failed <b>now</b>"
        << "Corporate Internet Filing failed, error code E1, the reason is (<a href=\"https://evil.example\">x</a> "
           "& <img src=\"file:///etc/passwd\">)."
        << "see <i>file</i>"
        << "Corporate Internet Filing failed, error code E1, the reason is (<a href=\"https://evil.example\">x</a> "
           "& <img src=\"file:///etc/passwd\">).";
    // The carriage return disappears, so "\r\n" is read back as "\n", while the empty line before
    // "end" survives.
    QTest::newRow("line breaks kept") << "AT1 Netfile Succeeded, Confirmation code: AB1"
                                      << "Taxation Year End: 2025-12-31\r\nConfirmation code: AB1\n\nend"
                                      << "Log File" << "Taxation Year End: 2025-12-31\nConfirmation code: AB1\n\nend";
}

void TestDlgFilingResult::showsTextsAsGiven()
{
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QString, linkLabel);
    QFETCH(QString, details);

    DlgFilingResult dlg("Corporation Internet Filing Result", nullptr);
    dlg.setResult(heading, text, linkLabel, "/tmp/run/CIFresult.txt");
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Corporation Internet Filing Result"));
    auto *overview = dlg.findChild<QLabel *>("lblOverview");
    auto *bottom = dlg.findChild<QLabel *>("lblBottom");
    auto *browser = dlg.findChild<QTextBrowser *>("pteDetails");
    QCOMPARE(overview->text(), heading);
    QCOMPARE(overview->textFormat(), Qt::PlainText);
    QCOMPARE(bottom->text(), linkLabel);
    QCOMPARE(bottom->textFormat(), Qt::PlainText);
    QCOMPARE(browser->toPlainText(), details);
    // The plain text alone would not settle it, so the HTML is checked too. Text inserted
    // literally has its angle brackets escaped there, so a bare "<img" would mean that the markup
    // took effect.
    QCOMPARE(linkCount(browser->toHtml()), 0);
    QVERIFY(!browser->toHtml().contains("<img", Qt::CaseInsensitive));
    QVERIFY(browser->openExternalLinks());
}

void TestDlgFilingResult::linksOnlyTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain path") << "/home/u/.local/share/Quorvin_v2026_2/run/CIFlog.txt";
    // The ampersand and angle brackets need HTML escaping and the blanks must survive the URL, so
    // this path tests both layers at once.
    QTest::newRow("path with markup and blanks") << "/tmp/a & <b>c</b> d/CIFresult.txt";
}

void TestDlgFilingResult::linksOnlyTheFile()
{
    QFETCH(QString, path);
    DlgFilingResult dlg("t", nullptr);
    dlg.setResult("h", "x", "Log File", path);
    auto *link = dlg.findChild<QLabel *>("lblLink");
    QCOMPARE(linkCount(link->text()), 1);
    // Reading the target through an HTML fragment turns escaped characters back into plain ones
    // before QUrl parses it. Without this step an escaped ampersand would end up in the file name.
    const QUrl target(QTextDocumentFragment::fromHtml(linkTarget(link->text())).toPlainText());
    QVERIFY(target.isLocalFile());
    QCOMPARE(target.toLocalFile(), path);
    // The visible text must be the path too, not only the hidden target.
    QCOMPARE(QTextDocumentFragment::fromHtml(link->text()).toPlainText(), path);
    QVERIFY(link->openExternalLinks());
    QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    QCOMPARE(dlg.filePath(), path);
}

void TestDlgFilingResult::copiesHeadingAndDetails()
{
    DlgFilingResult dlg("t", nullptr);
    dlg.setResult("T2 Internet Filing Is Successful!", "Done <b>.</b>\nSecond", "label", "/tmp/x");
    // Emptied first, so that text left on the clipboard cannot satisfy the check.
    QApplication::clipboard()->clear();
    dlg.findChild<QPushButton *>("btnCopy")->click();
    // The copied text is the heading, an empty line, the details as given, and two closing line
    // ends.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("T2 Internet Filing Is Successful!\n\nDone <b>.</b>\nSecond\n\n"));
}

void TestDlgFilingResult::runsThroughTheSinkAndCloses()
{
    // Has to exist before exec(), which is expected to return without anyone pressing a button and
    // to leave one entry here.
    FilingResultRecorder recorder;
    DlgFilingResult dlg("Alberta AT1 NetFile Result", nullptr);
    dlg.setResult("AT1 NetFile Failed!", "AT1 Netfile Failed, error code = -104.", "Log File", "/tmp/CIFlog.txt");
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(recorder.results.size(), 1);
    QCOMPARE(recorder.results[0].title, QStringLiteral("Alberta AT1 NetFile Result"));
    QCOMPARE(recorder.entries[0].dialogClass, QStringLiteral("DlgFilingResult"));

    // Shown again without exec(), to check that Close ends the dialog as Accepted rather than
    // Rejected.
    dlg.show();
    dlg.findChild<QPushButton *>("btnClose")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

QTEST_MAIN(TestDlgFilingResult)

#include "tst_dlgfilingresult.moc"
