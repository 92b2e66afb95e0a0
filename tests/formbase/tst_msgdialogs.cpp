/*
 * Checks the message boxes and confirmation dialogs, both what they show and how the user's choice
 * gets back to the caller. While a MsgRecorder exists, boxes and dialogs are handed to it instead
 * of opening a modal window: it notes details such as title, text and icon, and answers with a
 * fixed value or through its onDialog function. Without one the window really opens and blocks, so
 * those tests first set a whenModalShown handler that will end it. Other checks build a dialog
 * directly and look at its child widgets, found by type or object name.
 */
#include "msgrecorder.h"
#include "widgets/msgdialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Finds a label by object name at any depth. Renaming a label in a dialog makes this return null,
// so the names used here have to change with it.
QLabel *label(QWidget *dlg, const char *name)
{
    return dlg->findChild<QLabel *>(QLatin1String(name));
}

// Shows the dialog, presses a key on whatever has the focus, and answers
// with the dialog's own result.
int pressOn(QDialog *dlg, Qt::Key key)
{
    dlg->show();
    QApplication::setActiveWindow(dlg);
    // The key needs an active window to land in. Failure gives -1, which is neither Accepted (1)
    // nor Rejected (0) and so cannot pass for an answer.
    if (!QTest::qWaitForWindowActive(dlg))
        return -1;
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dlg;
    QTest::keyClick(target, key);
    return dlg->isVisible() ? -1 : dlg->result();
}

// Both labels start at 9 points, so that restyling() can see which of them the base class changes.
// One is named aboutTitleLabel, the other sits a level deeper inside a plain widget.
class AboutLikeDialog : public BaseDialog
{
public:
    QLabel *about;
    QLabel *nested;
    QPushButton *button;
    AboutLikeDialog() : BaseDialog(QStringLiteral("About"), nullptr)
    {
        auto *layout = new QVBoxLayout(this);
        about = new QLabel(QStringLiteral("Quorvin"), this);
        about->setObjectName(QStringLiteral("aboutTitleLabel"));
        QFont f = about->font();
        f.setPointSize(9);
        about->setFont(f);
        auto *box = new QWidget(this);
        auto *inner = new QVBoxLayout(box);
        nested = new QLabel(QStringLiteral("inner"), box);
        nested->setFont(f);
        inner->addWidget(nested);
        button = new QPushButton(QStringLiteral("Go"), this);
        layout->addWidget(about);
        layout->addWidget(box);
        layout->addWidget(button);
        // Has to come last, as restyling can only reach widgets that already exist.
        afterCreateUI();
    }
};
}

// A MsgRecorder is a local object in each test that needs one, so the next test starts without it.
class TestMsgDialogs : public QObject
{
    Q_OBJECT
private slots:
    void boxesGoThroughSink_data();
    void boxesGoThroughSink();
    void modalBoxShowsPlainTextAndCloseMeansNo();
    void modalDialogRunsWithoutSink();
    void yesNoContinueLines_data();
    void yesNoContinueLines();
    void enterPressesDefault_data();
    void enterPressesDefault();
    void restyling();
    void questionWithCheckbox_data();
    void questionWithCheckbox();
    void linkHtml_data();
    void linkHtml();
    void labelsNeverRenderUserMarkup();
    void msgWithLink();
};

void TestMsgDialogs::boxesGoThroughSink_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("answer");
    QTest::newRow("information") << false << int(QMessageBox::Ok);
    QTest::newRow("question: yes") << true << int(QMessageBox::Yes);
    QTest::newRow("question: no") << true << int(QMessageBox::No);
}

void TestMsgDialogs::boxesGoThroughSink()
{
    QFETCH(bool, question);
    QFETCH(int, answer);
    MsgRecorder rec(answer);
    // Holds markup and an ampersand, to show that the text reaches the sink unchanged.
    const QString text = QStringLiteral("Schedule 8 <b>class</b> 10 & 12");
    const int result = question ? gMsgQuestion(text, nullptr) : gMsgInformation(text);
    QCOMPARE(result, answer);
    QCOMPARE(rec.entries.size(), 1);
    const MsgRecorder::Entry &e = rec.entries.first();
    QCOMPARE(e.title, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(e.text, text);
    QVERIFY(!e.wasDialog);
    if (question) {
        QCOMPARE(e.icon, QMessageBox::Question);
        QCOMPARE(e.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(e.defaultButton, QMessageBox::NoButton);
    } else {
        QCOMPARE(e.icon, QMessageBox::Information);
        QCOMPARE(e.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

// The call blocks until the box closes, so the handler has to be set before it. Closing the window
// stands for the escape button, and Qt takes the single button with the No role for that, so
// closing counts as No.
void TestMsgDialogs::modalBoxShowsPlainTextAndCloseMeansNo()
{
    // Starts as a value other than the expected one, so a handler that never ran would be noticed.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    whenModalShown([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        format = box->textFormat();
        shown = box->text();
        box->close();
    });
    const QString text = QStringLiteral("Delete <i>Acme</i>?");
    QCOMPARE(gMsgQuestion(text, nullptr), int(QMessageBox::No));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);

    whenModalShown([](QWidget *w) { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click(); });
    QCOMPARE(gMsgQuestion(text, nullptr), int(QMessageBox::Yes));
}

void TestMsgDialogs::modalDialogRunsWithoutSink()
{
    // exec() routes through the sink, whose default runs the dialog's own
    // modal loop: that must not come back into exec().
    whenModalShown([](QWidget *w) {
        QVERIFY(qobject_cast<CYesNoContinueDlg *>(w));
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Notice"), QStringLiteral("Go?")));

    whenModalShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    // Starts as true because cancelling must still write the state of the box, which was never
    // ticked.
    bool state = true;
    QCOMPARE(COneQOneChkboxDialog::showDialog(QStringLiteral("T"), QStringLiteral("Q?"), QStringLiteral("again"),
                                              &state, QMessageBox::Warning, nullptr),
             0);
    QVERIFY(!state);
}

void TestMsgDialogs::yesNoContinueLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("answer");
    QTest::newRow("title line: OK") << 1 << QStringList{"Notice:", "File it now."} << int(QDialog::Accepted);
    QTest::newRow("title line: Cancel") << 1 << QStringList{"Notice:", "File it now."} << int(QDialog::Rejected);
    QTest::newRow("two lines") << 2 << QStringList{"Important Notice:", "File it now."} << int(QDialog::Accepted);
    QTest::newRow("three lines") << 3 << QStringList{"A", "B", "C"} << int(QDialog::Accepted);
}

// With a single message the title plus a colon becomes the first line, so Notice shows as
// "Notice:". With two or three messages the first one is the heading, and the title does not
// appear among the lines.
void TestMsgDialogs::yesNoContinueLines()
{
    QFETCH(int, lines);
    QFETCH(QStringList, expected);
    QFETCH(int, answer);
    MsgRecorder rec;
    QStringList seen;
    QString bottom;
    // Runs in place of the modal loop, and its return value becomes the dialog's answer. Labels
    // not in use have empty text and are skipped, so seen holds just the used lines in order.
    rec.onDialog = [&](QDialog *dlg) {
        for (const char *n : {"lblMsg1", "lblMsg2", "lblMsg3", "lblMsg4"})
            if (!label(dlg, n)->text().isEmpty())
                seen << label(dlg, n)->text();
        bottom = label(dlg, "lblMsgBottom")->text();
        return answer;
    };
    bool ok = false;
    if (lines == 1)
        ok = CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Notice"), expected.at(1));
    else if (lines == 2)
        ok = CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Quorvin 2026.2"), expected.at(0),
                                             expected.at(1));
    else
        ok = CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Quorvin 2026.2"), expected.at(0),
                                             expected.at(1), expected.at(2));
    QCOMPARE(ok, answer == QDialog::Accepted);
    QCOMPARE(seen, expected);
    QCOMPARE(bottom, QStringLiteral("Please confirm the message by clicking the 'OK' button to proceed; or click "
                                    "the 'Cancel' button to abort the operation."));
    QCOMPARE(rec.entries.size(), 1);
    // The recorded text joins the message lines and leaves out the fixed sentence at the bottom.
    QCOMPARE(rec.entries.first().text, expected.join(QLatin1Char('\n')));
    QCOMPARE(rec.entries.first().dialogClass, QStringLiteral("CYesNoContinueDlg"));
}

void TestMsgDialogs::enterPressesDefault_data()
{
    QTest::addColumn<bool>("t2");
    QTest::addColumn<bool>("expected");
    QTest::newRow("CYesNoContinueDlg: OK") << false << true;
    QTest::newRow("CT2YesNoContinueDlg: Cancel") << true << false;
}

// Enter accepts in CYesNoContinueDlg but declines in CT2YesNoContinueDlg, where Cancel is the
// default button.
void TestMsgDialogs::enterPressesDefault()
{
    QFETCH(bool, t2);
    QFETCH(bool, expected);
    MsgRecorder rec;
    // Keeps the dialog's own result. The bool alone would not tell a real Cancel from a key that
    // had no effect, for which pressOn gives -1.
    int raw = -1;
    rec.onDialog = [&raw](QDialog *dlg) { return raw = pressOn(dlg, Qt::Key_Return); };
    const bool ok = t2 ? CT2YesNoContinueDlg::warnYesNoMsg(QStringLiteral("Quorvin 2026.2"), QStringLiteral("Go?"))
                       : CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Notice"), QStringLiteral("Go?"));
    QCOMPARE(ok, expected);
    QCOMPARE(raw, int(expected ? QDialog::Accepted : QDialog::Rejected));

    // Escape always declines.
    rec.onDialog = [&raw](QDialog *dlg) { return raw = pressOn(dlg, Qt::Key_Escape); };
    QVERIFY(!(t2 ? CT2YesNoContinueDlg::warnYesNoMsg(QStringLiteral("T"), QStringLiteral("Go?"))
                 : CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("T"), QStringLiteral("Go?"))));
    QCOMPARE(raw, int(QDialog::Rejected));
}

void TestMsgDialogs::restyling()
{
    CYesNoContinueDlg dlg(QStringLiteral("Notice"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Notice"));
    QCOMPARE(dlg.size(), QSize(720, 420));
    const QList<QLabel *> labels = dlg.findChildren<QLabel *>();
    // Four message lines and the sentence at the bottom.
    QCOMPARE(labels.size(), 5);
    for (QLabel *l : labels)
        QCOMPARE(l->font().pointSize(), 14);
    const QList<QPushButton *> buttons = dlg.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 2);
    for (QPushButton *b : buttons) {
        QCOMPARE(b->minimumHeight(), 32);
        QCOMPARE(b->maximumHeight(), 32);
        QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // With autoDefault on, Qt would make the focused button the default, and Enter would no
        // longer be sure to press the one the dialog chose.
        QVERIFY(!b->autoDefault());
    }

    AboutLikeDialog about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    // The title label keeps its 9 points while the nested one goes from 9 to 14, so the restyling
    // spares the first and reaches below the direct children.
    QCOMPARE(about.about->font().pointSize(), 9);
    QCOMPARE(about.nested->font().pointSize(), 14);
    QCOMPARE(about.button->height(), 32);

    CT2YesNoContinueDlg t2(QStringLiteral("T2"), nullptr);
    QCOMPARE(t2.size(), QSize(709, 378));
    QCOMPARE(label(&t2, "lblMsgBottom")->text(),
             QStringLiteral("Please confirm the message by clicking the 'OK' button to proceed; or click the "
                            "'Cancel' button to abort the process."));
}

void TestMsgDialogs::questionWithCheckbox_data()
{
    QTest::addColumn<QString>("checkText");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("state");
    // An empty text means that no check box is created, so there is nothing to tick and the state
    // comes back false.
    QTest::newRow("no check box") << "" << true << int(QDialog::Accepted) << 1 << false;
    QTest::newRow("ticked, OK") << "Do not ask again" << true << int(QDialog::Accepted) << 1 << true;
    QTest::newRow("not ticked, OK") << "Do not ask again" << false << int(QDialog::Accepted) << 1 << false;
    // Cancelling still reports the tick, so the state alone does not tell whether the user agreed;
    // the result does.
    QTest::newRow("ticked, Cancel") << "Do not ask again" << true << int(QDialog::Rejected) << 0 << true;
}

void TestMsgDialogs::questionWithCheckbox()
{
    QFETCH(QString, checkText);
    QFETCH(bool, tick);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, state);
    MsgRecorder rec;
    int boxes = -1;
    rec.onDialog = [&](QDialog *dlg) {
        const QList<QCheckBox *> found = dlg->findChildren<QCheckBox *>();
        boxes = found.size();
        if (tick && !found.isEmpty())
            found.first()->setChecked(true);
        return answer;
    };
    // Starts as the opposite of the expected state, so the test fails if showDialog leaves it
    // untouched.
    bool reported = !state;
    QCOMPARE(COneQOneChkboxDialog::showDialog(QStringLiteral("Roll-over"), QStringLiteral("Keep the notes?"),
                                              checkText, &reported, QMessageBox::Question, nullptr),
             result);
    QCOMPARE(reported, state);
    QCOMPARE(boxes, checkText.isEmpty() ? 0 : 1);
    QCOMPARE(rec.entries.first().title, QStringLiteral("Roll-over"));
    QCOMPARE(rec.entries.first().text, QStringLiteral("Keep the notes?"));
    QCOMPARE(rec.entries.first().icon, QMessageBox::Question);
}

void TestMsgDialogs::linkHtml_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("https, & escaped") << "https://example.com/a?b=1&c=2" << "Read"
                                      << "<a href=\"https://example.com/a?b=1&amp;c=2\">Read</a>";
    QTest::newRow("http, text escaped") << "http://example.com" << "t<b>x</b>"
                                        << "<a href=\"http://example.com\">t&lt;b&gt;x&lt;/b&gt;</a>";
    QTest::newRow("file") << "file:///tmp/r.pdf" << "r.pdf" << "<a href=\"file:///tmp/r.pdf\">r.pdf</a>";
    // Building the link with chained QString::arg calls would fill the text into the %2 that came
    // from the URL.
    QTest::newRow("%2 in the URL stays") << "http://example.com/%2" << "go"
                                         << "<a href=\"http://example.com/%2\">go</a>";
    // The quotes are escaped, so the whole URL stays the value of href and no second attribute
    // appears.
    QTest::newRow("quote cannot leave href") << "http://x.com/\" onclick=\"y" << "z"
                                             << "<a href=\"http://x.com/&quot; onclick=&quot;y\">z</a>";
    // In this table http, https and file become links, while javascript, ftp and an empty URL give
    // just the text, which is still escaped.
    QTest::newRow("javascript: text only") << "javascript:alert(1)" << "click <me>" << "click &lt;me&gt;";
    QTest::newRow("ftp: text only") << "ftp://example.com" << "f" << "f";
    QTest::newRow("no URL") << "" << "plain" << "plain";
}

void TestMsgDialogs::linkHtml()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, html);
    // The leading colons are needed because the test method of the same name hides the global
    // function.
    QCOMPARE(::linkHtml(url, text), html);
}

void TestMsgDialogs::labelsNeverRenderUserMarkup()
{
    const QString name = QStringLiteral("<img src=\"http://evil/x.png\">Acme");
    CYesNoContinueDlg dlg(QStringLiteral("Notice"), nullptr);
    QCOMPARE(dlg.setMsg(2, name), 1);
    QCOMPARE(label(&dlg, "lblMsg2")->textFormat(), Qt::PlainText);
    QCOMPARE(label(&dlg, "lblMsg2")->text(), name);
    QVERIFY(label(&dlg, "lblMsg2")->textInteractionFlags() & Qt::TextSelectableByMouse);

    // The third argument makes the line a link, with the URL as both target and visible text.
    dlg.setMsg(4, QStringLiteral("https://www.canada.ca/t2"), true);
    QLabel *l4 = label(&dlg, "lblMsg4");
    QCOMPARE(l4->textFormat(), Qt::RichText);
    QCOMPARE(l4->text(), QStringLiteral("<a href=\"https://www.canada.ca/t2\">https://www.canada.ca/t2</a>"));
    QVERIFY(l4->openExternalLinks());
    QVERIFY(l4->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);

    // The text comes first and the URL second, the other way round from linkHtml and setLink2.
    dlg.setLinkMsg(3, QStringLiteral("Guide <T4012>"), QStringLiteral("https://www.canada.ca/t4012"));
    QCOMPARE(label(&dlg, "lblMsg3")->text(),
             QStringLiteral("<a href=\"https://www.canada.ca/t4012\">Guide &lt;T4012&gt;</a>"));
    dlg.setMsg(9, QStringLiteral("first"));
    QCOMPARE(label(&dlg, "lblMsg1")->text(), QStringLiteral("first"));

    CT2YesNoContinueDlg t2(QStringLiteral("T2"), nullptr);
    t2.setMsg(3, name);
    QCOMPARE(label(&t2, "lblMsg3")->textFormat(), Qt::PlainText);

    MsgRecorder rec;
    // The answer carries the check: without an icon picture the dialog is rejected, and the
    // QVERIFY below then fails.
    rec.onDialog = [](QDialog *dlg) {
        return label(dlg, "lblIcon2")->pixmap(Qt::ReturnByValue).isNull() ? int(QDialog::Rejected)
                                                                         : int(QDialog::Accepted);
    };
    QVERIFY(CT2YesNoContinueDlg::warnYesNoMsg(QStringLiteral("T2"), name));
    QCOMPARE(rec.entries.first().text, QStringLiteral("warning message:\n") + name);
}

void TestMsgDialogs::msgWithLink()
{
    DlgMsgWithLink dlg(QStringLiteral("Update"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(dlg.objectName(), QStringLiteral("DlgMsgWithLink"));
    dlg.setMsg1(QStringLiteral("A new version <b>is</b> ready."));
    dlg.setMsg2(QStringLiteral("Download it here:"));
    dlg.setLink(QStringLiteral("https://example.com/get"));
    QLabel *link = label(&dlg, "lblLink");
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://example.com/get\">https://example.com/get</a>"));
    QCOMPARE(link->textFormat(), Qt::RichText);
    QVERIFY(link->openExternalLinks());
    QCOMPARE(label(&dlg, "lblMsg1")->textFormat(), Qt::PlainText);

    // Replaces the earlier link in the same label, this time with a text of its own in place of
    // the URL.
    dlg.setLink2(QStringLiteral("https://example.com/get"), QStringLiteral("Get it"));
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://example.com/get\">Get it</a>"));

    auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    QVERIFY(box->centerButtons());

    // Has to exist before exec(), which would otherwise open the window and wait for a user.
    MsgRecorder rec(QDialog::Rejected);
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    // The link is recorded by its visible text, not by its URL.
    QCOMPARE(rec.entries.first().text,
             QStringLiteral("A new version <b>is</b> ready.\nDownload it here:\nGet it"));
}

// Creates the QApplication that widgets need before the first test runs.
QTEST_MAIN(TestMsgDialogs)
#include "tst_msgdialogs.moc"
