/*
 * Checks the window that lists validation errors: groups of messages go in through setMessages()
 * and come out as section headers, group headers, numbered messages and buttons that lead to a
 * form. The helpers read the labels and buttons back from the scroll area, so the tests judge what
 * a reader sees. Message identifiers are looked up in the table of MessageLoader, a shared
 * instance, whose entries are swapped for a small fixed set during the run and put back at the
 * end.
 */
#include "forms/formregistry.h"
#include "shell/messageloader.h"
#include "windows/dlgvalidationmsgs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

// The key decides the group's title and button: a form number, a GIFI schedule constant or
// CROSS_FORM_GROUP. The messages keep their order, which the dialog then numbers.
ValidationGroup group(qint32 key, const QStringList &messages)
{
    ValidationGroup g;
    g.key = key;
    for (const QString &m : messages)
        g.messages.push_back(CString(m));
    return g;
}

// Returns the text without markup. A plain label is handed back untouched, because reading it as
// HTML would swallow a literal "<b>"; any other format is parsed as HTML.
QString plain(const QLabel *label)
{
    return label->textFormat() == Qt::PlainText ? label->text()
                                                : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// Every label of the message list as its reader sees it, in order.
QStringList shownTexts(const DlgValidationMsgs &dlg)
{
    QStringList texts;
    // findChildren() follows the order of the child objects, so the lists compared by the tests
    // also check the order in which the labels were added.
    for (const QLabel *label : dlg.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget()->findChildren<QLabel *>())
        texts << plain(label);
    return texts;
}

QList<QPushButton *> goToButtons(const DlgValidationMsgs &dlg)
{
    // Searches only inside the scroll area, which keeps OK and Cancel of the button box out of the
    // count.
    return dlg.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget()->findChildren<QPushButton *>();
}

// The label that shows a message: the last one of the list by default.
QLabel *messageLabel(const DlgValidationMsgs &dlg, int fromEnd = 1)
{
    const QList<QLabel *> labels =
        dlg.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget()->findChildren<QLabel *>();
    // With three labels, fromEnd 1 gives index 2, the last. value() returns a null pointer for an
    // index outside the list, where at() would assert.
    return labels.value(labels.size() - fromEnd);
}

} // namespace

class TestDlgValidationMsgs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fixedLayout();
    void sections_data();
    void sections();
    void groupHeaders();
    void messagesAreShownAsText_data();
    void messagesAreShownAsText();
    void goToForm_data();
    void goToForm();
    void cancelRejects();

private:
    // The table and its loaded flag are saved together before the swap and restored together by
    // cleanupTestCase().
    std::map<QString, MessageEntry> m_savedEntries;
    bool m_savedLoaded = false;
};

void TestDlgValidationMsgs::initTestCase()
{
    // Lets QSignalSpy keep the enum argument of navigateToForm in a QVariant, from which
    // goToForm() reads it back.
    qRegisterMetaType<ENUMTYPE_FROM>();
    MessageLoader *table = MessageLoader::instance();
    m_savedEntries = table->entries;
    m_savedLoaded = table->loaded;
    // Emptied after the copy is taken, so that only the entries below can be found and
    // IDS_NOT_THERE is certain to be unknown.
    table->entries.clear();
    // Each entry serves a row of messagesAreShownAsText_data(). Only ID_HELP has a web address;
    // the script and file addresses are there to be left out. ID_ARG has a placeholder for the
    // part after the bar in a message.
    table->parse(QStringLiteral(
        "<id01>ID_PLAIN</id01><en>Line 100 is needed.</en><fr>La ligne 100 est requise.</fr><href></href>"
        "<id01>ID_HELP</id01><en>See the guide.</en><fr></fr><href>https://www.canada.ca/t2?a=1&b='2'</href>"
        "<id01>ID_SCRIPT</id01><en>Not a web link.</en><fr></fr><href>javascript:alert(1)</href>"
        "<id01>ID_ARG</id01><en>Field %1 is empty or invalid.</en><fr></fr><href></href>"
        "<id01>ID_MARKUP</id01><en>Amounts <b>above</b> & beyond</en><fr></fr><href>file:///etc/passwd</href>"));
    table->loaded = true;
}

void TestDlgValidationMsgs::cleanupTestCase()
{
    MessageLoader::instance()->entries = m_savedEntries;
    MessageLoader::instance()->loaded = m_savedLoaded;
}

void TestDlgValidationMsgs::fixedLayout()
{
    DlgValidationMsgs dlg;
    QCOMPARE(dlg.objectName(), QStringLiteral("DlgValidationMsgs"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Validation Result"));
    QCOMPARE(dlg.size(), QSize(738, 546));
    QCOMPARE(dlg.font().pointSize(), 12);
    auto *summary = dlg.findChild<QLabel *>(QStringLiteral("lblSummary"));
    QVERIFY(summary);
    // The wording before setMessages() is called; sections() expects a longer one afterwards, even
    // when both lists are empty.
    QCOMPARE(summary->text(), QStringLiteral("There are validation errors in this return."));
    auto *scroll = dlg.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The pointer is tested first, so a missing scroll area fails the test here and does not crash
    // it on the next call.
    QVERIFY(scroll && scroll->widgetResizable());
    QCOMPARE(scroll->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
    auto *buttons = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Only the beginning is compared, so rules further down the style sheet can change without
    // breaking this test.
    QVERIFY(dlg.styleSheet().startsWith(QLatin1String("QDialog {    background-color: #ffffff;")));
}

void TestDlgValidationMsgs::sections_data()
{
    QTest::addColumn<bool>("gifi");
    QTest::addColumn<bool>("forms");
    QTest::addColumn<QStringList>("texts");
    const QString gifiHeader = QStringLiteral("*** In GIFI Schedules Section ***");
    const QString formsHeader = QStringLiteral("*** In Tax Forms Section ***");
    const QString balanceGroup = QStringLiteral("[Sch. 100 - Balance Sheet Information] : 1 error");
    const QString t2Group = QStringLiteral("[T2 General] : 1 error");
    QTest::newRow("forms only") << false << true << QStringList{formsHeader, t2Group, QStringLiteral("1. a")};
    // GIFI schedules come before tax forms, and the numbering starts again at 1 in the second
    // section.
    QTest::newRow("GIFI first") << true << true
                                << QStringList{gifiHeader, balanceGroup, QStringLiteral("1. b"), formsHeader, t2Group,
                                               QStringLiteral("1. a")};
    // An empty list of groups gets no section header, so with both lists empty the scroll area
    // holds no label at all.
    QTest::newRow("nothing") << false << false << QStringList();
}

void TestDlgValidationMsgs::sections()
{
    QFETCH(bool, gifi);
    QFETCH(bool, forms);
    QFETCH(QStringList, texts);
    ValidationGroups gifiGroups;
    ValidationGroups formGroups;
    if (gifi)
        gifiGroups.push_back(group(GIFI_BALANCE, {QStringLiteral("b")}));
    if (forms)
        formGroups.push_back(group(1, {QStringLiteral("a")}));

    DlgValidationMsgs dlg;
    dlg.setMessages(gifiGroups, formGroups);
    QCOMPARE(shownTexts(dlg), texts);
    // Whatever the run was made for.
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("There are validation errors in this return, fix them to create .cor file."));
}

// Covers singular and plural counts, numbering that restarts in each group, and the cross-form
// group with its fixed title. Form titles are taken from the registry, so a changed title does not
// break the test.
void TestDlgValidationMsgs::groupHeaders()
{
    ValidationGroups formGroups;
    formGroups.push_back(group(4, {QStringLiteral("one"), QStringLiteral("two")}));
    formGroups.push_back(group(163, {QStringLiteral("three")}));
    formGroups.push_back(group(CROSS_FORM_GROUP, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));

    DlgValidationMsgs dlg;
    dlg.setMessages(ValidationGroups(), formGroups);
    const QStringList expected = {
        QStringLiteral("*** In Tax Forms Section ***"),
        QStringLiteral("[%1] : 2 errors").arg(QString::fromLatin1(getFormInfo(4).title)),
        QStringLiteral("1. one"),
        QStringLiteral("2. two"),
        // The registry's title is shown as written, ampersand and all.
        QStringLiteral("[%1] : 1 error").arg(QString::fromLatin1(getFormInfo(163).title)),
        QStringLiteral("1. three"),
        QStringLiteral("[Cross-form validation errors] : 3 errors"),
        QStringLiteral("1. x"),
        QStringLiteral("2. y"),
        QStringLiteral("3. z"),
    };
    QCOMPARE(shownTexts(dlg), expected);
    // The header as the table of groups words it.
    const QList<QLabel *> labels =
        dlg.findChild<QScrollArea *>(QStringLiteral("scrollArea"))->widget()->findChildren<QLabel *>();
    // Index 0 is the section header, so index 1 is the header of the first group. Here the raw
    // HTML is compared, colours included, which shownTexts() strips away.
    QCOMPARE(labels.at(1)->text(),
             QStringLiteral("<span style='color: #dc3545; font-weight: 600;'> [%1]</span> : "
                            "<span style='color: #495057;'>2 errors</span>")
                 .arg(QString::fromLatin1(getFormInfo(4).title)));
    QCOMPARE(labels.at(1)->font().pointSize(), 11);
    // No button for the cross-form group.
    QCOMPARE(goToButtons(dlg).size(), 2);
    for (QPushButton *b : goToButtons(dlg))
        QCOMPARE(b->text(), QStringLiteral("Go to Form"));
}

void TestDlgValidationMsgs::messagesAreShownAsText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("link"); // empty: none

    QTest::newRow("finished text") << QStringLiteral("Schedule 97 is not needed.")
                                   << QStringLiteral("1. Schedule 97 is not needed.") << QString();
    // Markup within a message has to appear as typed. Its "<a href" must not become a link either,
    // hence the empty link column.
    QTest::newRow("markup in a form's text") << QStringLiteral("<img src=x onerror=y> & <a href='z'>me</a>")
                                             << QStringLiteral("1. <img src=x onerror=y> & <a href='z'>me</a>")
                                             << QString();
    QTest::newRow("identifier in English") << QStringLiteral("ID_PLAIN") << QStringLiteral("1. Line 100 is needed.")
                                           << QString();
    // The help address goes on a second line under the message, and its ampersand and quotes must
    // come through unchanged.
    QTest::newRow("identifier with its web help")
        << QStringLiteral("ID_HELP") << QStringLiteral("1. See the guide.\nHelp: https://www.canada.ca/t2?a=1&b='2'")
        << QStringLiteral("https://www.canada.ca/t2?a=1&b='2'");
    // An address that is not a web one is dropped altogether: no link, and no help line in the
    // text.
    QTest::newRow("no link but a web one") << QStringLiteral("ID_SCRIPT") << QStringLiteral("1. Not a web link.")
                                           << QString();
    // The part after the bar replaces %1, giving "Field <b>fld_100</b> is empty or invalid." with
    // the tags as visible characters. The argument therefore has to be escaped as well as the text
    // around it.
    QTest::newRow("argument with markup") << QStringLiteral("ID_ARG|<b>fld_100</b>")
                                          << QStringLiteral("1. Field <b>fld_100</b> is empty or invalid.") << QString();
    // Text from the table gets the same treatment as text from a form, and the file address of
    // this entry yields no link.
    QTest::newRow("table text with markup") << QStringLiteral("ID_MARKUP")
                                            << QStringLiteral("1. Amounts <b>above</b> & beyond") << QString();
    // Without an entry in the table the whole string is shown, bar and argument included, so the
    // message is not lost.
    QTest::newRow("unknown identifier as it stands") << QStringLiteral("IDS_NOT_THERE|fld_1")
                                                     << QStringLiteral("1. IDS_NOT_THERE|fld_1") << QString();
}

void TestDlgValidationMsgs::messagesAreShownAsText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QString, link);
    ValidationGroups formGroups;
    formGroups.push_back(group(1, {message}));

    DlgValidationMsgs dlg;
    dlg.setMessages(ValidationGroups(), formGroups);
    // With one group of one message the labels are section header, group header and message, so
    // the last one is the message.
    QLabel *label = messageLabel(dlg);
    QCOMPARE(label->textFormat(), Qt::RichText);
    // A line break inside a paragraph can come back as U+2028; turning it into a newline lets the
    // expected texts use \n.
    QCOMPARE(plain(label).replace(QChar::LineSeparator, QLatin1Char('\n')), shown);

    // The only anchor is the table's web link, and only it opens.
    const QString html = label->text();
    // Escaped text contains "&lt;a " and is not counted, so only a real anchor raises this number.
    QCOMPARE(html.count(QLatin1String("<a ")), link.isEmpty() ? 0 : 1);
    QCOMPARE(label->openExternalLinks(), !link.isEmpty());
    if (!link.isEmpty()) {
        // The address is read back through Qt's own HTML parser, which undoes the escaping:
        // "&amp;b=" in the source becomes "&b=" again and can be compared with the plain address.
        QTextDocument doc;
        doc.setHtml(html);
        QString href;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    href = it.fragment().charFormat().anchorHref();
        QCOMPARE(href, link);
    }
}

void TestDlgValidationMsgs::goToForm_data()
{
    QTest::addColumn<bool>("gifi");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    // The category is the number behind the signal's enum argument: 3 for a GIFI schedule and 0
    // for a form. The type is the key of the group.
    QTest::newRow("GIFI schedule") << true << 3 << int(GIFI_BALANCE101);
    QTest::newRow("form") << false << 0 << 35;
}

void TestDlgValidationMsgs::goToForm()
{
    QFETCH(bool, gifi);
    QFETCH(int, category);
    QFETCH(int, type);
    ValidationGroups gifiGroups;
    ValidationGroups formGroups;
    (gifi ? gifiGroups : formGroups).push_back(group(type, {QStringLiteral("m")}));
    // Added on both rows to show that a second group without a form brings no second button.
    formGroups.push_back(group(CROSS_FORM_GROUP, {QStringLiteral("n")}));

    DlgValidationMsgs dlg;
    dlg.setMessages(gifiGroups, formGroups);
    // Both spies must be connected before the click, since the signals are emitted while it runs.
    QSignalSpy navigate(&dlg, &DlgValidationMsgs::navigateToForm);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    QCOMPARE(goToButtons(dlg).size(), 1);
    goToButtons(dlg).first()->click();

    QCOMPARE(navigate.count(), 1);
    QCOMPARE(int(navigate.first().at(0).value<ENUMTYPE_FROM>()), category);
    QCOMPARE(navigate.first().at(1).toInt(), type);
    // The button also closes the window as accepted, and does so once. A caller therefore gets the
    // same result() as for OK and can tell the two apart only by navigateToForm.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestDlgValidationMsgs::cancelRejects()
{
    DlgValidationMsgs dlg;
    dlg.setMessages(ValidationGroups(), ValidationGroups());
    QSignalSpy navigate(&dlg, &DlgValidationMsgs::navigateToForm);
    dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Leaving through Cancel must not send the user to a form.
    QCOMPARE(navigate.count(), 0);
}

QTEST_MAIN(TestDlgValidationMsgs)
#include "tst_dlgvalidationmsgs.moc"
