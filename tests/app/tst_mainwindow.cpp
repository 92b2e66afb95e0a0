/*
 * Drives the application's main window the way a user does and checks what it shows: menus, tool
 * bar, titles, status panels, enabled actions and the pages in its stack. Most tests write a small
 * return file, open it through m_main, trigger actions or close returns, and then compare the
 * window's state, the recorded message texts or the amount stored on disk. Tests share the
 * application's config, so a value changed there outlives the window that was built with it.
 * Opening, switching and closing returns are checked together with the menu entry that belongs to
 * each return.
 */
#include "windows/mainwindow.h"

#include "apphome.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "windowtestcase.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "shell/tabwndapp.h"
#include "widgets/basetaxpage.h"
#include "widgets/lineedits.h"
#include "windows/actionshowreturn.h"
#include "windows/folderview.h"
#include "windows/form_return.h"

#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Compared as a whole text in atMostTwoReturns, so a new wording in the window has to be made here
// too.
const char kMaximumReturns[] =
    "Maximum number of returns are opened already. Please click 'Close' button on top to close a return first!";
// The title over the welcome page; mode is " - Testing" in test mode.
bool isBuildTitle(const QString &title, const QString &mode = QString())
{
    // Only the shape of the build date is checked, as its value changes from build to build: "Mar
    // 5 2026 08:30:00" matches. The anchors reject a title with other text before or after, and
    // mode is escaped so that its characters are taken literally.
    const QRegularExpression pattern(QStringLiteral("^Quorvin 2026\\.2") + QRegularExpression::escape(mode)
                                     + QStringLiteral(" - Build date: [A-Z][a-z]{2} \\d{1,2} \\d{4} \\d{2}:\\d{2}:\\d{2}$"));
    return pattern.match(title).hasMatch();
}

// Object names of the actions, "|" for a separator.
QStringList actionNames(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *action : actions)
        out << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return out;
}

// Searches all levels below the window and gives null when no action has that object name. Callers
// use the result at once, so name has to be that of an existing action.
QAction *action(MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

QMenu *menu(MainWindow &window, const char *name)
{
    return window.findChild<QMenu *>(QLatin1String(name));
}

QStackedWidget *stackOf(MainWindow &window)
{
    return window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

// Types an amount as a user would. The form is selected in the tree first, so that its page is the
// one being edited; selectAll makes the typed text replace the old amount instead of adding to it,
// and Return ends the entry. The callers count on the return being modified afterwards.
void editAmount(Form_Return *window, const QString &text)
{
    window->findChild<FolderView *>()->selectItemOf(FROM_FORM, pagedForm(*window->document()));
    DoubleLineEdit *edit = window->getPages().first()->findChild<DoubleLineEdit *>(QStringLiteral("fld_Amount"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Actions that are enabled only while a return is shown. enabledActions expects every other action
// whose name starts with "action" to be enabled at all times, so a new action that depends on a
// return belongs in this list.
const char *const kReturnActions[] = {
    "actionSave_Return",          "actionClose_Return",          "actionAdd_a_Tax_Form",
    "actionArrange_Order_of_Tax_Forms", "actionValidate_Return", "actionGenerate_Print_pdf_Files",
    "actionSend_T183Corp_for_E_Signature", "actionT2Cor",         "actionAttachDoc",
    "actionFiling_T1135",         "actionAlberta_AT1_NetFile",   "actionAlberta_AT1_RSI_Print",
    "actionSend_Return_File_to_Quorvin",
};

bool needsReturn(const QString &name)
{
    for (const char *candidate : kReturnActions)
        if (name == QLatin1String(candidate))
            return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, so
// quitAsksAboutModifiedReturns has to stay the last one. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row.
class TestMainWindow : public WindowTestCase
{
    Q_OBJECT
private slots:
    void initTestCase();

    void menus_data();
    void menus();
    void toolBar();
    void statusPanels();
    void titles();
    void testModeTitleAndHelpMenu();
    void enabledActions();
    void atMostTwoReturns();
    void closingTheOnlyReturnShowsWelcome();
    void windowMenuFollowsReturns();
    void windowEntryGoesWithItsReturn();
    void returnNumberAfterClosingTheFirst();
    void sameFileOpensOnce();
    void unreadableFiles_data();
    void unreadableFiles();
    void closeAsksAboutEveryModifiedReturn_data();
    void closeAsksAboutEveryModifiedReturn();
    void startupFontSize_data();
    void startupFontSize();
    void fontSizeStaysInRange();
    void maximizeView();
    void contextActions_data();
    void contextActions();
    void formsMenuActsOnShownReturn();
    void screenshot();
    void quitAsksAboutModifiedReturns();

private:
    QString storedReturn(const QString &name, double amount = 100);
};

void TestMainWindow::initTestCase()
{
    // When this fails in initTestCase, Qt Test runs none of the tests.
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
}

// Writes a return file with the given amount and gives its path, or an empty string when the
// writing fails. Tests that later look at the disk, such as the close test, rely on the default of
// 100 as the amount before any edit.
QString TestMainWindow::storedReturn(const QString &name, double amount)
{
    const QString file = path(name);
    return writePagedReturn(file, amount) ? file : QString();
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("actions");
    // The lists are compared in order and with their separators, so moving an entry or a separator
    // within a menu fails its row.
    QTest::addRow("Start") << "menuBelmarra" << "Start"
                           << QStringList{"actionNew", "actionOpen_File", "actionImport_Last_Year_s_Return",
                                          "actionImport_from_cor_File", "actionSave_Return", "actionFind_Return_Files",
                                          "actionClose_Return", "|", "actionAuto_Fill_AFR", "|", "actionPreference",
                                          "|", "actionQuit"};
    QTest::addRow("Forms") << "menuForms" << "Forms"
                           << QStringList{"actionRemove_Selected_Form_Schedule", "|",
                                          "actionAdd_Sch101_Opening_Balance", "actionAdd_Sch125_Non_Farming_Income",
                                          "actionAdd_Sch125_Farming_Income", "|", "actionAdd_a_Tax_Form",
                                          "actionArrange_Order_of_Tax_Forms", "actionAdd_a_Tax_Note"};
    QTest::addRow("View") << "menuView" << "View"
                          << QStringList{"actionBackground_Color", "actionSmall", "actionLarge", "|",
                                         "actionMaximize_View"};
    // Only the welcome entry is there at the start; opened returns add theirs below it, see
    // windowMenuFollowsReturns.
    QTest::addRow("Windows") << "menuWindows" << "Windows" << QStringList{"actionWelcome"};
    QTest::addRow("Filing/Print") << "menuFiling_Print" << "Filing/Print"
                                  << QStringList{"actionValidate_Return", "actionT2Cor", "actionGenerate_Print_pdf_Files",
                                                 "actionFiling_T1135", "actionGet_Web_Access_Code_WAC",
                                                 "actionAttachDoc", "|", "actionAlberta_AT1_NetFile",
                                                 "actionAlberta_AT1_RSI_Print", "|",
                                                 "actionSend_T183Corp_for_E_Signature"};
    QTest::addRow("Help") << "menuHelp" << "Help"
                          << QStringList{"actionHow_to_Prepare_T2_Return", "actionSend_Return_File_to_Quorvin", "|",
                                         "actionBuy_sigvault_points", "|", "actionAbout_Quorvin",
                                         "actionUpdate_Quorvin"};
}

void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, actions);
    // The fetched column named menu hides the helper function, so the call needs the leading "::",
    // which also finds names in the unnamed namespace.
    QMenu *shown = ::menu(*m_main, qPrintable(menu));
    QVERIFY(shown);
    QCOMPARE(shown->title(), title);
    QCOMPARE(actionNames(shown->actions()), actions);
    for (QAction *entry : shown->actions())
        QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->objectName()));
    // The menu bar holds the six menus in this order.
    QStringList bar;
    for (QAction *entry : m_main->menuBar()->actions())
        bar << entry->menu()->objectName();
    QCOMPARE(bar, (QStringList{"menuBelmarra", "menuForms", "menuView", "menuWindows", "menuFiling_Print", "menuHelp"}));
    QCOMPARE(action(*m_main, "actionAdd_a_Tax_Form")->text(), QStringLiteral("Add a Tax Form ..."));
    QCOMPARE(action(*m_main, "actionImport_Last_Year_s_Return")->text(), QStringLiteral("Import Last Year's Return"));
}

void TestMainWindow::toolBar()
{
    auto *bar = m_main->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(actionNames(bar->actions()),
             (QStringList{"actionNew", "actionOpen_File", "actionImport_Last_Year_s_Return",
                          "actionImport_from_cor_File", "actionFind_Return_Files", "actionSave_Return",
                          "actionClose_Return", "actionMaximize_View", "|", "actionAdd_a_Tax_Form",
                          "actionValidate_Return", "actionT2Cor", "actionGenerate_Print_pdf_Files", "|",
                          "actionPreference", "actionAbout_Quorvin"}));
    // Buttons carry shorter texts than the menus: actionImport_Last_Year_s_Return reads "&Import
    // LastY" here and "Import Last Year's Return" in the menu. Of the 16 entries above, the two
    // separators are skipped, which leaves 14 texts.
    QStringList iconTexts;
    for (QAction *entry : bar->actions())
        if (!entry->isSeparator())
            iconTexts << entry->iconText();
    QCOMPARE(iconTexts, (QStringList{"&New", "&Open", "&Import LastY", "&Import .cor", "&Find Return", "&Save",
                                     "&Close", "&Toggle", "+&Form", "&Validate", "T2 &Internet", "&Print",
                                     "&Preference", "&About"}));
}

void TestMainWindow::statusPanels()
{
    // Direct children only, so that labels inside other widgets of the bar are not counted. The
    // list follows the order of the bar's children, and at(1) and at(2) below depend on it.
    const QList<QLabel *> panels = m_main->statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(panels.size(), 3);
    for (QLabel *panel : panels)
        QCOMPARE(panel->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
    QCOMPARE(panels.at(1), m_main->getSavePanel());
    QCOMPARE(panels.at(2), m_main->getResultPanel());
}

void TestMainWindow::titles()
{
    QVERIFY2(isBuildTitle(m_main->windowTitle()), qPrintable(m_main->windowTitle()));
    const QString file = storedReturn("title.t26");
    m_main->openReturnFile(file);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Quorvin 2026.2 - %1").arg(QDir::toNativeSeparators(file)));
    QCOMPARE(m_main->statusBar()->currentMessage(), QStringLiteral("File read successfully"));
    QCOMPARE(GetTabWndApp()->lastOpenPath.m_str, QFileInfo(file).canonicalPath());
    // The file was stored with the default amount of 100, for which the panel has to show 200.00.
    QVERIFY(m_main->getResultPanel()->text().contains(QLatin1String("AB Total: 200.00")));
    // This return comes from memory and has no file, hence "Untitled (unsaved)" in the title.
    // release() gives up the smart pointer's ownership, and the test does not delete the return
    // afterwards.
    m_main->addReturnView(nullptr, newPagedReturn(1, QStringLiteral("New Co")).release());
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Quorvin 2026.2 - Untitled (unsaved)"));
    m_main->actionShowWelcome();
    QVERIFY(isBuildTitle(m_main->windowTitle()));
    QVERIFY(m_main->getResultPanel()->text().isEmpty());
}

void TestMainWindow::testModeTitleAndHelpMenu()
{
    TabWndApp *app = GetTabWndApp();
    // Set before the window is built, as the title and the extra Help entry are expected right
    // after construction. The inner block destroys that window before the flag is set back for the
    // tests that follow.
    app->config.MODEDEBUG = true;
    {
        MainWindow testing(app, nullptr);
        QVERIFY2(isBuildTitle(testing.windowTitle(), QStringLiteral(" - Testing")), qPrintable(testing.windowTitle()));
        QAction *last = menu(testing, "menuHelp")->actions().last();
        QCOMPARE(last->text(), QStringLiteral("Generate Print Files"));
        QVERIFY(last->isEnabled());
    }
    app->config.MODEDEBUG = false;
    // m_main was there before the flag changed, so its Help menu must still end with the usual
    // entry.
    QCOMPARE(menu(*m_main, "menuHelp")->actions().last()->objectName(), QStringLiteral("actionUpdate_Quorvin"));
}

void TestMainWindow::enabledActions()
{
    // Compares every named action with kReturnActions. It runs three times because going back to
    // the welcome page has to disable the actions again although the return is still open. A
    // failed check leaves only the lambda; the test counts as failed, but the later calls still
    // run.
    auto check = [this](bool returnShown) {
        for (QAction *entry : m_main->findChildren<QAction *>()) {
            const QString name = entry->objectName();
            // Menus and tool bars bring actions of their own, which findChildren returns as well;
            // the name prefix leaves them out.
            if (!name.startsWith(QLatin1String("action")))
                continue;
            const bool expected = returnShown || !needsReturn(name);
            QVERIFY2(entry->isEnabled() == expected, qPrintable(name));
        }
    };
    check(false);
    m_main->openReturnFile(storedReturn("enabled.t26"));
    check(true);
    m_main->actionShowWelcome();
    check(false);
}

void TestMainWindow::atMostTwoReturns()
{
    m_main->openReturnFile(storedReturn("one.t26"));
    m_main->openReturnFile(storedReturn("two.t26"));
    QCOMPARE(m_main->getOpenReturnCount(), 2);
    MsgRecorder recorder;
    m_main->openReturnFile(storedReturn("three.t26"));
    QVERIFY(!m_main->canOpenMoreReturns());
    m_main->actionOpenReturn();
    // One message is expected for each of the three calls made at the limit: opening a third file,
    // canOpenMoreReturns and actionOpenReturn. So canOpenMoreReturns is no silent query, and
    // calling it twice for one user action would show the message twice.
    QCOMPARE(messageTexts(recorder), QStringList(QVector<QString>(3, QString::fromLatin1(kMaximumReturns)).toList()));
    QCOMPARE(m_main->getOpenReturnCount(), 2);
    QCOMPARE(m_main->returnWindows().size(), 2);
}

void TestMainWindow::closingTheOnlyReturnShowsWelcome()
{
    m_main->openReturnFile(storedReturn("only.t26"));
    // Checked before the close, so that the empty panel below proves that closing cleared it.
    QVERIFY(!m_main->getResultPanel()->text().isEmpty());
    m_main->actionCloseReturn();
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    QCOMPARE(m_main->currentReturnWindow(), nullptr);
    QCOMPARE(stackOf(*m_main)->currentWidget()->objectName(), QStringLiteral("ViewIntroduction"));
    QVERIFY(m_main->getResultPanel()->text().isEmpty());
    QVERIFY(!action(*m_main, "actionSave_Return")->isEnabled());
    QVERIFY(isBuildTitle(m_main->windowTitle()));
    QCOMPARE(actionNames(menu(*m_main, "menuWindows")->actions()), QStringList{"actionWelcome"});
}

void TestMainWindow::windowMenuFollowsReturns()
{
    const QString first = storedReturn("first.t26");
    const QString second = storedReturn("second.t26");
    m_main->openReturnFile(first);
    m_main->openReturnFile(second);
    // Entry 0 is the welcome action, so the returns start at index 1 here but at index 0 in
    // returnWindows().
    const QList<QAction *> entries = menu(*m_main, "menuWindows")->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(1)->text(), QStringLiteral("Return 1 - %1").arg(QDir::toNativeSeparators(first)));
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Return 2 - %1").arg(QDir::toNativeSeparators(second)));
    const QList<Form_Return *> windows = m_main->returnWindows();
    entries.at(1)->trigger();
    QCOMPARE(m_main->currentReturnWindow(), windows.at(0));
    QVERIFY(m_main->windowTitle().endsWith(QDir::toNativeSeparators(first)));
    action(*m_main, "actionWelcome")->trigger();
    QCOMPARE(m_main->currentReturnWindow(), nullptr);
    // The stack: the two empty pages, the welcome page, the returns.
    QStackedWidget *stack = stackOf(*m_main);
    // With two returns open this is 2 + 1 + 2 = 5, and the first return sits at index 3.
    QCOMPARE(stack->count(), 5);
    QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page"));
    QCOMPARE(stack->widget(1)->objectName(), QStringLiteral("page_2"));
    QCOMPARE(stack->widget(3), windows.at(0));
}

void TestMainWindow::windowEntryGoesWithItsReturn()
{
    m_main->openReturnFile(storedReturn("kept.t26"));
    m_main->openReturnFile(storedReturn("closed.t26"));
    const QList<Form_Return *> windows = m_main->returnWindows();
    // A QPointer turns null when its object is destroyed, so the test can ask whether the entry is
    // gone without touching a deleted object.
    QPointer<ActionShowReturn> closedEntry = windows.at(1)->getShowAction();
    QCOMPARE(closedEntry->returnWindow(), windows.at(1));
    m_main->actionCloseReturn();
    // An object released with deleteLater() goes away only when its event is delivered. The test
    // does not return to the event loop here, so it delivers these events itself before looking at
    // the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!closedEntry, "the entry of a closed return is deleted with it");

    // A window gone without the menu being told: its entry shows nothing.
    m_main->openReturnFile(storedReturn("lost.t26"));
    Form_Return *lost = m_main->currentReturnWindow();
    QPointer<ActionShowReturn> lostEntry = lost->getShowAction();
    // Shows the kept return first, so that the window deleted next is not the one on display. The
    // orphaned entry then has no window, and triggering it has to leave the kept return and its
    // title in place.
    windows.at(0)->getShowAction()->trigger();
    delete lost;
    QVERIFY(lostEntry);
    QCOMPARE(lostEntry->returnWindow(), nullptr);
    lostEntry->trigger();
    QCOMPARE(m_main->currentReturnWindow(), windows.at(0));
    QVERIFY(m_main->windowTitle().endsWith(QDir::toNativeSeparators(path("kept.t26"))));
}

void TestMainWindow::returnNumberAfterClosingTheFirst()
{
    m_main->openReturnFile(storedReturn("a.t26"));
    m_main->openReturnFile(storedReturn("b.t26"));
    m_main->returnWindows().first()->getShowAction()->trigger();
    m_main->actionCloseReturn();
    m_main->openReturnFile(storedReturn("c.t26"));
    // The number follows the returns that are open now: one is left after the close, so the next
    // becomes "Return 2". Counting all returns opened so far would give 3.
    QCOMPARE(m_main->returnWindows().last()->returnName(), QStringLiteral("Return 2"));
    QCOMPARE(m_main->getOpenReturnCount(), 2);
}

void TestMainWindow::sameFileOpensOnce()
{
    const QString file = storedReturn("same.t26");
    m_main->openReturnFile(file);
    Form_Return *window = m_main->currentReturnWindow();
    // Leaves the return before opening its file again, so the last check proves that the second
    // attempt brings the existing window back to the front besides showing the message.
    m_main->actionShowWelcome();
    MsgRecorder recorder;
    m_main->openReturnFile(file);
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("This return file is open already.")});
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    QCOMPARE(m_main->currentReturnWindow(), window);
}

void TestMainWindow::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // Empty content marks the missing file; the test uses isEmpty() to know this row and asks for
    // the error number in its message too.
    QTest::addRow("missing file: told why") << QByteArray() << "The return file cannot be opened:";
    QTest::addRow("no return: the reader tells")
        << QByteArray("not a return at all") << "The file you are trying to open is NOT a valid tax return file.";
}

void TestMainWindow::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString file = fileHolding(QStringLiteral("bad.t26"), content);
    MsgRecorder recorder;
    m_main->openReturnFile(file);
    // Exactly one message, whether opening the file or reading its content fails; a second report
    // of the same failure would break this.
    QCOMPARE(recorder.entries.size(), 1);
    QVERIFY2(recorder.entries.first().text.startsWith(message), qPrintable(recorder.entries.first().text));
    if (content.isEmpty())
        QVERIFY(recorder.entries.first().text.contains(QLatin1String("(error 107)")));
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    QVERIFY(m_main->statusBar()->currentMessage().isEmpty());
}

void TestMainWindow::closeAsksAboutEveryModifiedReturn_data()
{
    QTest::addColumn<bool>("welcomeShown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("windowClosed");
    // The rows also vary what is on display when the close comes, the welcome page or the
    // unchanged return, since the question must not depend on the modified return being visible.
    QTest::addRow("welcome shown, Cancel: nothing changes") << true << int(QMessageBox::Cancel) << false;
    QTest::addRow("unchanged return shown, Cancel: the changed one is shown") << false << int(QMessageBox::Cancel)
                                                                            << false;
    QTest::addRow("No: all closed, the window goes") << false << int(QMessageBox::No) << true;
    QTest::addRow("Yes: saved, the window goes") << true << int(QMessageBox::Yes) << true;
}

void TestMainWindow::closeAsksAboutEveryModifiedReturn()
{
    QFETCH(bool, welcomeShown);
    QFETCH(int, answer);
    QFETCH(bool, windowClosed);
    const QString changedFile = storedReturn("changed.t26");
    m_main->openReturnFile(changedFile);
    Form_Return *changed = m_main->currentReturnWindow();
    // Changes 100 to 250 in the first return and then opens another over it, so the question can
    // only come from a look at all open returns, not just the shown one.
    editAmount(changed, "250");
    m_main->openReturnFile(storedReturn("unchanged.t26"));
    Form_Return *unchanged = m_main->currentReturnWindow();
    if (welcomeShown)
        m_main->actionShowWelcome();
    // Has to exist before close(), as it supplies the answer to the question that close() asks.
    MsgRecorder recorder(answer);
    const bool accepted = m_main->close();
    QCOMPARE(accepted, windowClosed);
    // One question, about the changed return only.
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(m_main->isVisible(), !windowClosed);
    if (!windowClosed) {
        QCOMPARE(m_main->returnWindows(), (QList<Form_Return *>{changed, unchanged}));
        // Holds for both Cancel rows: even when the welcome page was shown before, the return that
        // was asked about is on display afterwards, still modified.
        QCOMPARE(m_main->currentReturnWindow(), changed);
        QVERIFY(changed->isModified());
    } else {
        QCOMPARE(m_main->getOpenReturnCount(), 0);
    }
    // Read back from the file: only Yes writes the 250, while No and Cancel leave the 100 from
    // storedReturn.
    QCOMPARE(storedAmount(changedFile), answer == QMessageBox::Yes ? 250.0 : 100.0);
}

void TestMainWindow::startupFontSize_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("fontSize");
    QTest::addRow("in range") << "14" << 14;
    QTest::addRow("lowest") << "6" << 6;
    QTest::addRow("highest") << "20" << 20;
    // Sizes from 6 to 20 are taken, both ends included. A value outside is not moved to the
    // nearest limit but replaced by 12: 2 does not become 6, and 21 does not become 20. Text that
    // is no number ends up the same way.
    QTest::addRow("below the range") << "2" << 12;
    QTest::addRow("above the range") << "21" << 12;
    QTest::addRow("no number") << "big" << 12;
    QTest::addRow("empty") << "" << 12;
}

void TestMainWindow::startupFontSize()
{
    QFETCH(QString, setting);
    QFETCH(int, fontSize);
    GetTabWndApp()->config.FontSize = setting;
    // A second window is needed because the setting is read when a window is built, and m_main was
    // built before this change.
    MainWindow window(GetTabWndApp(), nullptr);
    QCOMPARE(window.getFontSize(), fontSize);
}

void TestMainWindow::fontSizeStaysInRange()
{
    m_main->openReturnFile(storedReturn("font.t26"));
    Form_Return *window = m_main->currentReturnWindow();
    for (int i = 0; i < 5; ++i)
        action(*m_main, "actionSmall")->trigger();
    QCOMPARE(m_main->getFontSize(), 6);
    // The size is also kept in config as text, the same setting that a new window starts from.
    QCOMPARE(GetTabWndApp()->config.FontSize.m_str, QStringLiteral("6"));
    QCOMPARE(window->getFontSize(), 6);
    // With steps of 2, as from 20 to 18 further down, seven presses lead from 6 to 20, and the
    // other three must change nothing.
    for (int i = 0; i < 10; ++i)
        action(*m_main, "actionLarge")->trigger();
    QCOMPARE(m_main->getFontSize(), 20);
    QCOMPARE(GetTabWndApp()->config.FontSize.m_str, QStringLiteral("20"));
    // Only the shown return follows at once.
    m_main->actionShowWelcome();
    action(*m_main, "actionSmall")->trigger();
    QCOMPARE(m_main->getFontSize(), 18);
    QCOMPARE(window->getFontSize(), 20);
}

void TestMainWindow::maximizeView()
{
    QAction *toggle = action(*m_main, "actionMaximize_View");
    // Without a shown return the action must leave its text alone. With one, the text names what
    // the next trigger will do, so it changes to "Restore View" and back.
    toggle->trigger();
    QCOMPARE(toggle->text(), QStringLiteral("Maximize View"));
    m_main->openReturnFile(storedReturn("view.t26"));
    toggle->trigger();
    QCOMPARE(toggle->text(), QStringLiteral("Restore View"));
    toggle->trigger();
    QCOMPARE(toggle->text(), QStringLiteral("Maximize View"));
}

void TestMainWindow::contextActions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addRow("forms group") << 10 << "actionAdd_a_Tax_Form";
    QTest::addRow("form") << 11 << "actionRemove_Selected_Form_Schedule";
    QTest::addRow("notes group") << 20 << "actionAdd_a_Tax_Note";
    QTest::addRow("note") << 21 << "actionRemove_Selected_Form_Schedule";
    // 12 lies right next to a known kind, so a test by range, such as kind > 10, would add an
    // entry here and fail.
    QTest::addRow("other kind") << 12 << QString();
}

void TestMainWindow::contextActions()
{
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QMenu menu;
    m_main->addContextAction(kind, &menu);
    // An empty entry means no action at all; a list built from the empty string would hold one
    // empty name and never equal an empty menu.
    QCOMPARE(actionNames(menu.actions()), entry.isEmpty() ? QStringList() : QStringList{entry});
}

void TestMainWindow::formsMenuActsOnShownReturn()
{
    // Nothing happens without a shown return.
    action(*m_main, "actionAdd_a_Tax_Note")->trigger();
    action(*m_main, "actionRemove_Selected_Form_Schedule")->trigger();
    m_main->openReturnFile(storedReturn("forms.t26"));
    Form_Return *window = m_main->currentReturnWindow();
    FolderView *tree = window->findChild<FolderView *>();
    action(*m_main, "actionAdd_a_Tax_Note")->trigger();
    QCOMPARE(tree->notesGroup()->childCount(), 1);
    // Taken before the two additions, so the test does not depend on how many statements the
    // stored return brings along.
    const int statements = tree->gifiGroup()->childCount();
    action(*m_main, "actionAdd_Sch125_Farming_Income")->trigger();
    action(*m_main, "actionAdd_Sch125_Non_Farming_Income")->trigger();
    QCOMPARE(tree->gifiGroup()->childCount(), statements + 2);
    MsgRecorder recorder;
    // The first trigger adds the schedule without a word, the second finds it in the return; that
    // is why only one message is expected for two triggers.
    action(*m_main, "actionAdd_Sch101_Opening_Balance")->trigger();
    action(*m_main, "actionAdd_Sch101_Opening_Balance")->trigger();
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("The tax form or GIFI schedule is already in the tax return.")});
    // Removing acts on the tree's current item, so the note has to be selected first.
    tree->setCurrentItem(tree->notesGroup()->child(0));
    action(*m_main, "actionRemove_Selected_Form_Schedule")->trigger();
    QCOMPARE(tree->notesGroup()->childCount(), 0);
}

// Saves a picture of the window with a form open, for a person to look at. The test itself checks
// only the number of pages and that the image exists and could be written, not how it looks.
void TestMainWindow::screenshot()
{
    m_main->openReturnFile(storedReturn("screenshot.t26", 1250));
    Form_Return *window = m_main->currentReturnWindow();
    window->findChild<FolderView *>()->selectItemOf(FROM_FORM, pagedForm(*window->document()));
    QCOMPARE(window->getPages().size(), 2);
    // Lets pending layout and paint events run, so that the picture shows the opened form.
    QCoreApplication::processEvents();
    const QImage image = m_main->grab().toImage();
    QVERIFY(!image.isNull());
    const QString file = QStringLiteral(TEST_BINARY_DIR "/mainwindow.png");
    QVERIFY(image.save(file));
    qInfo("screenshot: %s", qPrintable(file));
}

void TestMainWindow::quitAsksAboutModifiedReturns()
{
    // Last: a quit, once asked for, ends every later modal loop at once.
    const QString file = storedReturn("quit.t26");
    m_main->openReturnFile(file);
    editAmount(m_main->currentReturnWindow(), "250");
    m_main->openReturnFile(storedReturn("quitother.t26"));
    {
        // Cancel comes first, while both returns are still open. The current window is then the
        // modified one although quitother.t26 was opened after it, so the question has brought it
        // to the front. The block ends this recorder before the next one starts, and each counts
        // only its own messages.
        MsgRecorder recorder(QMessageBox::Cancel);
        m_main->actionQuit();
        QCOMPARE(recorder.entries.size(), 1);
        QCOMPARE(m_main->getOpenReturnCount(), 2);
        QVERIFY(m_main->currentReturnWindow()->isModified());
    }
    {
        MsgRecorder recorder(QMessageBox::Yes);
        // The same quit answered with Yes: one question again, as only one return is modified, but
        // now both are closed and the 250 is in the file.
        m_main->actionQuit();
        QCOMPARE(recorder.entries.size(), 1);
        QCOMPARE(m_main->getOpenReturnCount(), 0);
    }
    QCOMPARE(storedAmount(file), 250.0);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
