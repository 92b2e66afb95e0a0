/*
 * Drives the main window through its actions and slots and checks the result: returns created by
 * the wizard, prior-year imports, the file search and the background colour. A modal dialog holds
 * up the call that opens it, so a test registers its handler with whenModalOfClass first, triggers
 * second, and reads the captured variables once the trigger has returned. MsgRecorder and
 * FileAnswer objects stand in for the user at message boxes and file dialogs and must be alive at
 * the trigger. storedReturn writes the return files that the opening and importing tests start
 * from. Outcomes are mostly read from the count of open returns and the current return window.
 */
#include "windows/mainwindow.h"

#include "apphome.h"
#include "fileanswer.h"
#include "modalwatch.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "windowtestcase.h"

#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"
#include "widgets/wizardbase.h"
#include "windows/folderview.h"
#include "windows/form_return.h"
#include "windows/ppgdatanewreturnbasic.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Compared with the complete recorded text, so a new wording in the window has to be repeated
// here.
const char kMaximumReturns[] =
    "Maximum number of returns are opened already. Please click 'Close' button on top to close a return first!";
const char kRangeText[] =
    "This version of Quorvin can only process tax year dates between 2024/01/01 to 2027/05/31";

// Looks an action up by object name. findChild yields null when nothing matches, so the name has
// to be exactly the one set on the window.
QAction *action(MainWindow &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// Stops the whole run and names the widget when it is not found, instead of going on with a null
// pointer. findChild filters by type as well as name, so a widget of another class under the same
// name also counts as not found.
template <class W>
W *child(QWidget *parent, const char *name)
{
    W *found = parent->findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// setText does not emit editingFinished, which Qt raises on Return or loss of focus. Invoking the
// signal by name lets whatever listens for the end of editing run as it would for a user.
void enterText(QWidget *wizard, const char *name, const QString &text)
{
    auto *edit = child<StringLineEdit>(wizard, name);
    edit->setText(text);
    QMetaObject::invokeMethod(edit, "editingFinished");
}

// What the user puts into the new-return wizard.
struct WizardInput
{
    QString name;
    QString bn;
    QDate start;
    QDate end;
    int province;
    // Object names of the check boxes on page 2. Each is clicked, and a click toggles, so a name
    // listed twice would end up where it began.
    QStringList boxes;
};

// Fills page 1 and goes on; on page 2 ticks the boxes and finishes. A page
// that refuses to go on leaves the wizard open on it.
void fillWizard(QWidget *wizardWidget, const WizardInput &in)
{
    auto *wizard = static_cast<WizardBase *>(wizardWidget);
    enterText(wizard, "fld_BusiName", in.name);
    enterText(wizard, "fld_BN1", in.bn);
    child<StyledDateEdit>(wizard, "fld_tys")->setDate(in.start);
    child<StyledDateEdit>(wizard, "fld_tye")->setDate(in.end);
    child<CT2ComboBox>(wizard, "fld_TaxProv")->SetCurSelData(in.province);
    // next() reports no result, so a refusal is recognised by the page id staying the same. The
    // wizard is then still open, and a second call with other input can correct the page.
    const int first = wizard->currentId();
    wizard->next();
    if (wizard->currentId() == first)
        return;
    for (const QString &box : in.boxes)
        child<StyledCheckBox>(wizard, box.toLatin1().constData())->click();
    wizard->button(QWizard::FinishButton)->click();
}

} // namespace

// Qt Test runs the private slots in order of declaration and repeats a slot for each row of its
// _data slot. The tests count open returns from zero, so each relies on starting with a window
// that has none. m_main is not declared here but comes from the base.
class TestMainWindowCommands : public WindowTestCase
{
    Q_OBJECT
private slots:
    void initTestCase();

    void newReturnCancelledChangesNothing();
    void newReturnFromTheWizard();
    void jurisdictionOfTheNewReturn_data();
    void jurisdictionOfTheNewReturn();
    void twoOpenReturnsRefuse_data();
    void twoOpenReturnsRefuse();
    void importAsksForAPriorFile();
    void importCancelledRemembersTheFolder();
    void importOpensTheRolledOverReturn();
    void importOfAnUnreadableFile_data();
    void importOfAnUnreadableFile();
    void findWithTwoReturnsOpenRefuses();
    void foundFileOpensAfterTheSearchCloses_data();
    void foundFileOpensAfterTheSearchCloses();
    void backgroundColour_data();
    void backgroundColour();

private:
    // Writes a return under the given name and gives its full path, or an empty string if the file
    // cannot be opened or the document does not serialize.
    QString storedReturn(const QString &name, bool withNote = false);
};

// Qt Test calls this once before the other slots and runs none of them if it fails, so no test
// starts without the plugin.
void TestMainWindowCommands::initTestCase()
{
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
}

QString TestMainWindowCommands::storedReturn(const QString &name, bool withNote)
{
    const QString file = path(name);
    // The name may hold a folder, as in "prior/acme.t24", and QFile does not create folders when
    // it opens a file for writing. mkpath also succeeds when the folder already exists.
    QDir().mkpath(QFileInfo(file).path());
    std::unique_ptr<IndividualTaxData> doc = newPagedReturn(100, QStringLiteral("Prior Co"));
    if (auto *t2 = doc->form<TaxData_T2New>(ENUMTYPE_FORM(1))) {
        // The calendar year 2025 lies inside the range in kRangeText, and so does 2026, the year
        // an import would move on to.
        t2->fld_StartDate.m_date = QDate(2025, 1, 1);
        t2->fld_EndDate.m_date = QDate(2025, 12, 31);
    }
    if (withNote)
        doc->AddTaxNote(0);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    MyDataStream ar(&out);
    // Serialize answers 0 on success. The stream is declared after the file and so is destroyed
    // first; the file then closes as the function returns, and the caller finds it complete on
    // disk.
    return doc->Serialize(ar) == 0 ? file : QString();
}

void TestMainWindowCommands::newReturnCancelledChangesNothing()
{
    // Without this flag the test would also pass if no wizard came up, since no return would be
    // open then either.
    bool shown = false;
    whenModalOfClass("WizardBase", [&](QWidget *wizard) {
        shown = true;
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Create a new tax return"));
        QCOMPARE(wizard->parentWidget(), static_cast<QWidget *>(m_main));
        static_cast<WizardBase *>(wizard)->button(QWizard::CancelButton)->click();
    });
    action(*m_main, "actionNew")->trigger();
    QVERIFY(shown);
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    QVERIFY(!m_main->currentReturnWindow());
}

void TestMainWindowCommands::newReturnFromTheWizard()
{
    // Both numbers are set before the wizard runs because the new return is expected to carry them
    // in fld_920 and fld_925.
    GetTabWndApp()->config.BusinessEFileNum = "E1234";
    GetTabWndApp()->config.RepID = "RP7654321";
    QStringList refusals;
    whenModalOfClass("WizardBase", [&](QWidget *wizard) {
        // Lives only inside the handler, so it records what the wizard says while being filled.
        // The texts are copied to refusals before it is destroyed.
        MsgRecorder messages;
        // A day past the supported range first, then its last day.
        fillWizard(wizard, {"Maple Leaf Holdings Inc.", "123456789", QDate(2026, 6, 2), QDate(2027, 6, 1),
                            int(PROVINCE_ON), {}});
        // Both periods last 365 days and start inside the range, so the end date alone decides: 1
        // June 2027 is refused, 31 May 2027 is accepted.
        fillWizard(wizard, {"Maple Leaf Holdings Inc.", "123456789", QDate(2026, 6, 1), QDate(2027, 5, 31),
                            int(PROVINCE_ON), {"fld_bSch3", "fld_bSch6", "fld_bSch50"}});
        refusals = messageTexts(messages);
    });
    action(*m_main, "actionNew")->trigger();
    // Exactly one text is expected, which also proves that the second attempt raised no message.
    QCOMPARE(refusals, QStringList{QString::fromLatin1(kRangeText)});

    QCOMPARE(m_main->getOpenReturnCount(), 1);
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window);
    QVERIFY(!window->hasReturnFile());
    QCOMPARE(window->getDisplayFileName(), QStringLiteral("Untitled (unsaved)"));
    QVERIFY(m_main->windowTitle().endsWith(QLatin1String("Untitled (unsaved)")));

    IndividualTaxData *doc = window->document();
    auto *t2 = doc->form<TaxData_T2New>(ENUMTYPE_FORM(1));
    QVERIFY(t2);
    QCOMPARE(t2->fld_CorpName2.m_value.m_str, QStringLiteral("Maple Leaf Holdings Inc."));
    QCOMPARE(t2->fld_BN1.m_value.m_str, QStringLiteral("123456789"));
    // Nothing was entered for this field, so 0001 is a default of the new return.
    QCOMPARE(t2->fld_BN2.m_value.m_str, QStringLiteral("0001"));
    QCOMPARE(t2->fld_StartDate.m_date, QDate(2026, 6, 1));
    QCOMPARE(t2->fld_EndDate.m_date, QDate(2027, 5, 31));
    QCOMPARE(t2->fld_HeadOfficeProv.m_value, int(PROVINCE_ON));
    QCOMPARE(t2->fld_BooksLocProv.m_value, int(PROVINCE_ON));
    QCOMPARE(t2->fld_Line750.m_value, int(PROVINCE_ON));
    QCOMPARE(t2->fld_920.m_value.m_str, QStringLiteral("E1234"));
    QCOMPARE(t2->fld_925.m_value.m_str, QStringLiteral("RP7654321"));
    QCOMPARE(t2->fld_ReturnDate.m_date, QDate::currentDate());

    // Schedule 1 always; the ticked schedules, and no others.
    const struct {
        int formType;
        bool present;
    } forms[] = {{2, true}, {4, true}, {18, true}, {8, true}, {7, false}, {12, false}};
    // All rows share one check, so the form number goes into the failure message to tell them
    // apart.
    for (const auto &f : forms)
        QVERIFY2(doc->hasForm(ENUMTYPE_FORM(f.formType)) == f.present, qPrintable(QString::number(f.formType)));
    // Neither schedule was asked for in the wizard input; a new return has both from the start.
    QVERIFY(doc->hasGIFISchedule(GIFI_BALANCE));
    QVERIFY(doc->hasGIFISchedule(GIFI_NONFARM_INCOME));
}

// A single province or territory is also taken as the place of the head office and the books. The
// other three choices name no single place, so those fields stay 0 while fld_Line750 still keeps
// the choice.
void TestMainWindowCommands::jurisdictionOfTheNewReturn_data()
{
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<int>("headOffice"); // where the head office and the books are
    QTest::newRow("a province") << int(PROVINCE_AB) << int(PROVINCE_AB);
    QTest::newRow("the last territory") << int(PROVINCE_YT) << int(PROVINCE_YT);
    QTest::newRow("offshore") << int(PROVINCE_NS_OFFSHORE) << 0;
    QTest::newRow("several") << int(PROVINCE_MULTIPLE) << 0;
    QTest::newRow("outside Canada") << int(PROVINCE_OUTSIDE_CANADA) << 0;
}

void TestMainWindowCommands::jurisdictionOfTheNewReturn()
{
    QFETCH(int, jurisdiction);
    QFETCH(int, headOffice);
    // Skips the wizard window and passes its data straight to CreateFromWizard, with only the
    // jurisdiction set and the other fields at their defaults.
    PpgDataNewReturnBasic data;
    data.fld_TaxProv.m_value = jurisdiction;
    IndividualTaxData doc;
    doc.CreateFromWizard(data);
    auto *t2 = doc.form<TaxData_T2New>(ENUMTYPE_FORM(1));
    QVERIFY(t2);
    QCOMPARE(t2->fld_Line750.m_value, jurisdiction);
    QCOMPARE(t2->fld_HeadOfficeProv.m_value, headOffice);
    QCOMPARE(t2->fld_HeadOfficeMailProv.m_value, headOffice);
    QCOMPARE(t2->fld_BooksLocProv.m_value, headOffice);
}

void TestMainWindowCommands::twoOpenReturnsRefuse_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::newRow("new return") << "actionNew";
    QTest::newRow("import of last year's return") << "actionImport_Last_Year_s_Return";
}

void TestMainWindowCommands::twoOpenReturnsRefuse()
{
    QFETCH(QString, actionName);
    m_main->openReturnFile(storedReturn("one.t26"));
    m_main->openReturnFile(storedReturn("two.t26"));
    // Makes sure the limit is really reached; if a file had failed to open, the refusal below
    // would be tested under the wrong condition.
    QCOMPARE(m_main->getOpenReturnCount(), 2);
    MsgRecorder recorder;
    // An empty answer acts like a cancelled file dialog. The asked list shows whether a dialog was
    // requested at all.
    FileAnswer files{QString()};
    bool wizardShown = false;
    // No wizard is expected. If one does appear, rejecting it keeps the trigger from blocking, and
    // the flag fails the test afterwards.
    whenModalOfClass("WizardBase", [&](QWidget *w) {
        wizardShown = true;
        static_cast<QDialog *>(w)->reject();
    }, 200);
    action(*m_main, actionName.toLatin1().constData())->trigger();
    QCOMPARE(messageTexts(recorder), QStringList{QString::fromLatin1(kMaximumReturns)});
    // Waits longer than the 200 given to the watch, so a wizard that opened late would still be
    // noticed before the flag is read.
    QTest::qWait(250);
    QVERIFY(!wizardShown);
    QVERIFY(files.asked.isEmpty());
    QCOMPARE(m_main->getOpenReturnCount(), 2);
}

void TestMainWindowCommands::importAsksForAPriorFile()
{
    TabWndApp *app = GetTabWndApp();
    QVERIFY(QDir().mkpath(path("lastimport")));
    app->lastImportPath = path("lastimport");
    FileAnswer files{QString()};
    action(*m_main, "actionImport_Last_Year_s_Return")->trigger();
    QCOMPARE(files.asked.size(), 1);
    // The recorded request lists the parent's object name, the caption, the start folder and the
    // filter text, in that order. The folder has to be the one put in lastImportPath.
    QCOMPARE(files.asked[0],
             (QStringList{m_main->objectName(), "Import Return File", path("lastimport"),
                          "*.t24 *.t25 *.t26 Return files (*.t24 *.t25 *.t26);;All files (*.*)"}));
    QCOMPARE(m_main->getOpenReturnCount(), 0);
}

void TestMainWindowCommands::importCancelledRemembersTheFolder()
{
    const QString file = storedReturn("prior/acme.t24");
    // Emptied first, so that the folder found at the end can only come from this import.
    GetTabWndApp()->lastImportPath.Empty();
    FileAnswer files(file);
    bool asked = false;
    whenModalOfClass("DlgImportOption_Info", [&](QWidget *dialog) {
        asked = true;
        static_cast<QDialog *>(dialog)->reject();
    });
    action(*m_main, "actionImport_Last_Year_s_Return")->trigger();
    QVERIFY(asked);
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    // The folder is kept although the options were rejected. The canonical form resolves symbolic
    // links, so the comparison also holds where the temporary folder is reached through one.
    QCOMPARE(GetTabWndApp()->lastImportPath.m_str, QFileInfo(path("prior")).canonicalFilePath());
}

void TestMainWindowCommands::importOpensTheRolledOverReturn()
{
    const QString file = storedReturn("prior/notes.t25", true);
    QMap<QString, bool> shownOptions;
    whenModalOfClass("DlgImportOption_Info", [&](QWidget *dialog) {
        for (const char *box : {"fld_NotChangeTYE", "fld_KeepNotes", "fld_KeepForms", "fld_iCopyData_1"})
            if (auto *b = dialog->findChild<QAbstractButton *>(QLatin1String(box)))
                shownOptions.insert(QLatin1String(box), b->isChecked());
        child<QPushButton>(dialog, "btnImport")->click();
    });
    // Hands the file over directly, so no file dialog comes first and only the options dialog
    // needs a handler.
    m_main->importLastYearReturn(file);
    // Each fallback is the opposite of the expected value, so a box that was not found fails the
    // check: a missing fld_KeepNotes gives false where true is wanted.
    QCOMPARE(shownOptions.value("fld_NotChangeTYE", true), false);
    QCOMPARE(shownOptions.value("fld_KeepNotes", false), true);
    QCOMPARE(shownOptions.value("fld_KeepForms", true), false);
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    Form_Return *window = m_main->currentReturnWindow();
    // The import makes a new document, so the window must not be tied to the prior year's file;
    // saving onto it would overwrite last year's return.
    QVERIFY(!window->hasReturnFile());
    // Notes are kept unless the user says otherwise.
    QCOMPARE(window->findChild<FolderView *>()->notesGroup()->childCount(), 1);
}

void TestMainWindowCommands::importOfAnUnreadableFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("error");
    QTest::newRow("missing") << QByteArray() << int(IndividualTaxData::LOAD_CANNOT_OPEN);
    QTest::newRow("not a return") << QByteArray("plain words, no archive") << int(IndividualTaxData::LOAD_NOT_A_RETURN);
}

void TestMainWindowCommands::importOfAnUnreadableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    const QString file = fileHolding(QStringLiteral("broken.t25"), content);
    MsgRecorder recorder;
    m_main->importLastYearReturn(file);
    // Looks for the text among the recorded ones rather than as the only one, and prints them all,
    // joined by bars, on failure.
    QVERIFY2(messageTexts(recorder).contains(QStringLiteral("Import prior year's return file failed, error = %1").arg(error)),
             qPrintable(messageTexts(recorder).join('|')));
    QCOMPARE(m_main->getOpenReturnCount(), 0);
}

void TestMainWindowCommands::findWithTwoReturnsOpenRefuses()
{
    m_main->openReturnFile(storedReturn("one.t26"));
    bool searched = false;
    // One open return still leaves room for another, so the search has to appear. This also shows
    // that the watch recognises the dialog, which gives its absence in the second half a meaning.
    whenModalOfClass("DlgFindFiles", [&](QWidget *dialog) {
        searched = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Find Return Files"));
        static_cast<QDialog *>(dialog)->reject();
    });
    action(*m_main, "actionFind_Return_Files")->trigger();
    QVERIFY(searched);

    m_main->openReturnFile(storedReturn("two.t26"));
    MsgRecorder recorder;
    // The first half left this true, so it has to be cleared before the second watch.
    searched = false;
    whenModalOfClass("DlgFindFiles", [&](QWidget *dialog) {
        searched = true;
        static_cast<QDialog *>(dialog)->reject();
    }, 200);
    action(*m_main, "actionFind_Return_Files")->trigger();
    QCOMPARE(messageTexts(recorder), QStringList{QStringLiteral("Please close a return file to proceed!")});
    QTest::qWait(250);
    QVERIFY(!searched);
}

void TestMainWindowCommands::foundFileOpensAfterTheSearchCloses_data()
{
    QTest::addColumn<int>("answer"); // Yes opens, No imports
    QTest::addColumn<bool>("imported");
    QTest::newRow("opened") << int(QMessageBox::Yes) << false;
    QTest::newRow("imported") << int(QMessageBox::No) << true;
}

void TestMainWindowCommands::foundFileOpensAfterTheSearchCloses()
{
    QFETCH(int, answer);
    QFETCH(bool, imported);
    const QString found = storedReturn("found/acme.t26");
    CString results;
    // The search results are prepared by hand: one line with the path of the stored return, which
    // the dialog then lists as its first row.
    GetTabWndApp()->getLogFilePath(results, 2);
    {
        // The inner block closes the file, and so flushes it, before the dialog reads it.
        QFile out(results.m_str);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(found.toUtf8() + '\n');
    }
    // Answers the question that follows btnOpen: Yes opens the found file, No imports it.
    MsgRecorder recorder(answer);
    // Starts as true so that the last check fails if the options dialog never runs its handler.
    bool searchOpenAtImport = true;
    whenModalOfClass("DlgFindFiles", [&](QWidget *dialog) {
        auto *list = child<QListView>(dialog, "listView");
        list->setCurrentIndex(list->model()->index(0, 0));
        child<QPushButton>(dialog, "btnOpen")->click();
    });
    if (imported)
        whenModalOfClass("DlgImportOption_Info", [&](QWidget *dialog) {
            searchOpenAtImport = false;
            // Looks through the dialogs still owned by the main window. A search dialog that was
            // merely hidden would count as open, so it must be gone before the import asks its
            // options.
            for (QDialog *open : m_main->findChildren<QDialog *>())
                searchOpenAtImport = searchOpenAtImport || open->inherits("DlgFindFiles");
            child<QPushButton>(dialog, "btnImport")->click();
        });
    m_main->on_actionFindReturnFiles();
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    // An opened return keeps its file, while an imported one is new and has none yet.
    QCOMPARE(m_main->currentReturnWindow()->hasReturnFile(), !imported);
    if (imported)
        QVERIFY(!searchOpenAtImport);
    // Clears the prepared results so that they are not left for a later search.
    QFile::remove(results.m_str);
}

void TestMainWindowCommands::backgroundColour_data()
{
    QTest::addColumn<bool>("returnShown");
    QTest::addColumn<bool>("accept");
    QTest::newRow("welcome page: stored only") << false << true;
    QTest::newRow("return shown: repainted") << true << true;
    QTest::newRow("cancelled") << true << false;
}

void TestMainWindowCommands::backgroundColour()
{
    QFETCH(bool, returnShown);
    QFETCH(bool, accept);
    TabWndApp *app = GetTabWndApp();
    // A known start value, so that the cancelled row can prove the setting was left alone.
    app->config.BKColor = "#c1fffd";
    m_main->openReturnFile(storedReturn("colour.t26"));
    Form_Return *window = m_main->currentReturnWindow();
    // Fetched while the return is shown, because its style sheet is still read after the welcome
    // page has taken its place.
    FolderView *tree = window->findChild<FolderView *>();
    if (!returnShown)
        m_main->actionShowWelcome();
    QColor initial;
    whenModalOfClass("QColorDialog", [&](QWidget *w) {
        auto *dialog = static_cast<QColorDialog *>(w);
        initial = dialog->currentColor();
        QVERIFY(!dialog->parentWidget());
        dialog->setCurrentColor(QColor(0x12, 0x3a, 0xBC));
        accept ? dialog->accept() : dialog->reject();
    });
    action(*m_main, "actionBackground_Color")->trigger();
    // The dialog starts on white even though the stored colour is #c1fffd.
    QCOMPARE(initial, QColor(Qt::white));
    QCOMPARE(app->config.BKColor.m_str, accept ? QStringLiteral("#123abc") : QStringLiteral("#c1fffd"));
    // The stored colour and the painted one are checked apart: with the welcome page shown,
    // #123abc is stored but the tree must not have it.
    QCOMPARE(tree->styleSheet().contains(QLatin1String("#123abc")), returnShown && accept);
    app->config.BKColor = "#c1fffd";
}

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file
// and not in a header.
QUORVIN_ISOLATED_APP_TEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindow_commands.moc"
