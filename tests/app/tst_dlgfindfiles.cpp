/*
 * Tests the search for return files on two levels: the worker thread that walks folders, and the
 * dialog that starts it and lists what it finds. The walk tests go through Walk, which waits for
 * the thread and then delivers its queued events. The dialog tests click the buttons, let the
 * event loop run until isSearching() turns false, and compare the list with the results file. The
 * fixture files are made once, while the results file is removed before each test because the
 * dialog loads it when built.
 */
#include "windows/dlgfindfiles.h"
#include "windows/threadfindfiles.h"

#include "apptestmain.h"
#include "msgrecorder.h"
#include "widgetchecks.h"

#include "shell/tabwndapp.h"

#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Creates missing parent folders as well. A fixture that cannot be written ends the whole run,
// since later results would mean nothing.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
        qFatal("cannot write fixture %s", qPrintable(path));
}

// A file that cannot be opened gives the same empty list as an empty file, so callers cannot tell
// the two apart.
QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList rowsOf(const QStandardItemModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << model.item(r)->text();
    return rows;
}

// Takes the list by value and sorts the copy. The order in which a walk meets files depends on the
// file system, so tests with several hits compare sorted lists.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Runs one walk to its end on a thread of its own and delivers what it
// handed to this thread.
struct Walk
{
    QStandardItemModel model;
    QString status;
    // Holds pointers to the model and the status text. Members are destroyed in reverse order, so
    // both must stay declared above the thread.
    ThreadFindFiles thread{nullptr, &model, &status};
    int finishedCount = 0;

    // With no receiver object given, Qt calls the lambda directly in the emitting thread instead
    // of queuing it. The tests read the count only after run() has waited for the thread.
    Walk() { QObject::connect(&thread, &MyWorkerThread::finished, [this] { ++finishedCount; }); }

    QStringList run(const QStringList &folders, const QStringList &extensions)
    {
        thread.setSearchParams(folders, extensions);
        thread.start();
        // Blocks this thread, so nothing the walk queues for it is handled in the meantime. Past
        // one minute the run is ended, as the thread could not be destroyed while still running.
        if (!thread.wait(60000))
            qFatal("walk did not end");
        // No event loop runs here, so the queued rows have to be delivered by hand; otherwise the
        // model would still be empty when it is read.
        QCoreApplication::sendPostedEvents();
        return rowsOf(model);
    }
};

// The files of the suffix tests, below one root.
const char *const kTreeFiles[] = {
    "a.t26", "B.T26", "c.t25", "d.t24", "e.t23", "f.t22", "g.t21", "h.t26.bak", "t26", "noext",
    "sub/deep/i.t26", ".hidden/j.t26", "sub/k.T25",
};

} // namespace

class TestDlgFindFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QtTest calls this before every test function and again before every data row, whereas
    // initTestCase() runs once.
    void init();

    // The walk.
    void suffixes_data();
    void suffixes();
    void symbolicLinksNotFollowed();
    void excludedFoldersNotWalked();
    void systemFoldersNeverWalked();
    void cancelledBeforeTheFirstFile();
    void sameFileOncePerFolder();

    // The dialog.
    void layout();
    void noOptionWarns();
    void searchFindsReturnFilesAtHome();
    void secondSearchAlsoWalksDrives();
    void stopKeepsAndSavesTheRows();
    void clearThenEmptySearchKeepsTheFile();
    void reopenListsSavedResults();
    void listChangesRefusedWhileSearching();
    void openOrImport_data();
    void openOrImport();
    void openWithoutSelectionDoesNothing();
    void unreadableFileKeepsTheDialog();
    void closingDuringSearchStopsIt();

private:
    QString home() const { return QDir::homePath(); }
    std::unique_ptr<DlgFindFiles> dialog();
    void search(DlgFindFiles &dlg, const char *radio);
    void selectRow(DlgFindFiles &dlg, const QString &path);

    QTemporaryDir m_tree;
    QTemporaryDir m_drive;
    QString m_results;
};

void TestDlgFindFiles::initTestCase()
{
    QVERIFY(m_tree.isValid());
    for (const char *name : kTreeFiles)
        touch(m_tree.filePath(name));
    QVERIFY(m_drive.isValid());
    touch(m_drive.filePath("elsewhere/w.t26"));

    // These go into the home folder of the test process. The exact counts in
    // searchFindsReturnFilesAtHome() hold only if no other .t26 file lies there.
    touch(home() + "/Documents/quorvin/x.t26");
    touch(home() + "/.local/share/Quorvin_v2023_2/y.t26");
    touch(home() + "/z.t25");
}

void TestDlgFindFiles::init()
{
    // Lies inside the walked tree, but its .txt suffix keeps it out of the suffix tests.
    m_results = QDir(m_tree.path()).filePath("results.txt");
    QFile::remove(m_results);
}

void TestDlgFindFiles::suffixes_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QStringList>("found");
    // "B.T26" shows that case is ignored, and ".hidden" that hidden folders are entered.
    // "h.t26.bak" is left out because its last suffix is bak, and "t26" because it has no suffix
    // at all.
    QTest::newRow("current year") << QStringList{"t26"}
                                  << QStringList{"a.t26", "B.T26", "sub/deep/i.t26", ".hidden/j.t26"};
    QTest::newRow("last year") << QStringList{"t25"} << QStringList{"c.t25", "sub/k.T25"};
    // Several suffixes are looked for in one walk; "g.t21" stays out.
    QTest::newRow("older files") << QStringList{"t24", "t23", "t22"} << QStringList{"d.t24", "e.t23", "f.t22"};
}

void TestDlgFindFiles::suffixes()
{
    QFETCH(QStringList, extensions);
    QFETCH(QStringList, found);
    QStringList expected;
    for (const QString &name : found)
        expected << QDir::toNativeSeparators(m_tree.filePath(name));
    Walk walk;
    QCOMPARE(sorted(walk.run({m_tree.path()}, extensions)), sorted(expected));
    QCOMPARE(walk.finishedCount, 1);
    // After the walk the status still names the folder the walk was given, not a subfolder. For
    // the older files it reads "search t24,t23,t22 from" and that path.
    QCOMPARE(walk.status, "search " + extensions.join(',') + " from " + m_tree.path());
}

void TestDlgFindFiles::symbolicLinksNotFollowed()
{
    QTemporaryDir root;
    touch(root.filePath("real/r.t26"));
    QVERIFY(QFile::link(root.filePath("real"), root.filePath("linked")));
    QVERIFY(QFile::link(root.filePath("real/r.t26"), root.filePath("alias.t26")));
    // Points back to the root. A walk that followed it would come upon r.t26 again below each
    // round of the loop.
    QVERIFY(QFile::link(root.path(), root.filePath("real/loop")));
    Walk walk;
    // Exactly one hit: neither the linked folder, the linked file nor the loop may add another.
    QCOMPARE(walk.run({root.path()}, {"t26"}), QStringList{QDir::toNativeSeparators(root.filePath("real/r.t26"))});
    // A root that is a link is not walked either.
    Walk viaLink;
    QCOMPARE(viaLink.run({root.filePath("linked")}, {"t26"}), QStringList());
}

void TestDlgFindFiles::excludedFoldersNotWalked()
{
    QTemporaryDir root;
    touch(root.filePath("proc/1/p.t26"));
    touch(root.filePath("sys/s.t26"));
    // Shares its first letters with the excluded "sys", so the exclusion has to compare whole
    // folder names and not just the start of the path.
    touch(root.filePath("system/kept.t26"));
    touch(root.filePath("kept.t26"));
    Walk walk;
    walk.thread.setExcludedFolders({root.filePath("proc"), root.filePath("sys")});
    // The second root lies below an excluded folder. Naming it directly must not get around the
    // exclusion.
    QCOMPARE(sorted(walk.run({root.path(), root.filePath("proc/1")}, {"t26"})),
             sorted({QDir::toNativeSeparators(root.filePath("system/kept.t26")),
                     QDir::toNativeSeparators(root.filePath("kept.t26"))}));
}

void TestDlgFindFiles::systemFoldersNeverWalked()
{
    QCOMPARE(ThreadFindFiles::systemFolders(), QStringList({"/proc", "/sys", "/dev", "/run"}));
    // A return file in a memory file system under /dev stays unseen.
    QTemporaryDir shm(QStringLiteral("/dev/shm/quorvin-test-XXXXXX"));
    // Where /dev/shm is missing or not writable, the test goes on without this file and checks the
    // remaining folders.
    if (shm.isValid())
        touch(shm.filePath("hidden.t26"));
    Walk walk;
    QElapsedTimer clock;
    clock.start();
    // Includes folders below the system folders, such as /sys/kernel and /dev/shm, which must be
    // refused just like their parents.
    QCOMPARE(walk.run({"/proc", "/sys/kernel", "/dev", "/run", "/dev/shm"}, {"t26"}), QStringList());
    // Catches a walk that goes through these trees and merely happens to find nothing.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(walk.finishedCount, 1);
}

void TestDlgFindFiles::cancelledBeforeTheFirstFile()
{
    Walk walk;
    // Cancelled before it is started: start() must not undo this, and the end must still be
    // reported once.
    walk.thread.cancel();
    QCOMPARE(walk.run({m_tree.path()}, {"t26"}), QStringList());
    QCOMPARE(walk.finishedCount, 1);
}

void TestDlgFindFiles::sameFileOncePerFolder()
{
    Walk walk;
    const QString deep = QDir::toNativeSeparators(m_tree.filePath("sub/deep/i.t26"));
    // "sub/deep" lies within "sub", so i.t26 is listed once for each of the two roots. The folder
    // that does not exist is passed over without ending the walk.
    QCOMPARE(walk.run({m_tree.filePath("sub"), m_tree.filePath("sub/deep"), m_tree.filePath("missing")}, {"t26"}),
             QStringList({deep, deep}));
}

std::unique_ptr<DlgFindFiles> TestDlgFindFiles::dialog()
{
    // The dialog lists saved results as it is built, so a test that needs some must write
    // m_results before calling this.
    auto dlg = std::make_unique<DlgFindFiles>(QStringLiteral("Find Return Files"), m_results, nullptr);
    // Stands for the platform's drives.
    dlg->setDriveRoots({m_drive.path()});
    return dlg;
}

void TestDlgFindFiles::search(DlgFindFiles &dlg, const char *radio)
{
    dlg.findChild<QRadioButton *>(radio)->click();
    dlg.findChild<QPushButton *>("btnSearch")->click();
    // Must hold straight after the click, before any event is handled.
    QVERIFY(dlg.isSearching());
    // The macro keeps handling events while it waits, which lets the rows and the end of the
    // search reach the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isSearching(), 60000);
}

void TestDlgFindFiles::selectRow(DlgFindFiles &dlg, const QString &path)
{
    auto *view = dlg.findChild<QListView *>("listView");
    // Looks for the whole path and stops at the first hit, which is enough where a file is listed
    // more than once.
    const QModelIndexList hits = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, path, 1,
                                                      Qt::MatchExactly);
    QVERIFY(!hits.isEmpty());
    view->setCurrentIndex(hits.first());
}

void TestDlgFindFiles::layout()
{
    auto dlg = dialog();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Find Return Files"));
    QCOMPARE(dlg->font().pointSize(), 12);
    checkWidgets(*dlg, {
                           {"label001", "QLabel",
                            "First please choose which tax year's return file to search in the computer:"},
                           {"radLastYear", "QRadioButton", ".t25 (Previous)"},
                           {"radCurYear", "QRadioButton", ".t26 (Current)"},
                           {"radPriorYears", "QRadioButton", "Older files"},
                           {"label", "QLabel", "Next, please click search button to begin the search process"},
                           {"btnSearch", "QPushButton", "Search"},
                           {"btnStop", "QPushButton", "Stop"},
                           {"btnClear", "QPushButton", "Clear Result"},
                           {"lblSearching", "QLabel", ""},
                           {"label_2", "QLabel", "Files Found, choose a file then select button \"Import\" or \"Open\""},
                           {"listView", "QListView", nullptr},
                           {"btnOpen", "QPushButton", "Open/Import the Selected Return File"},
                           {"btnClose", "QPushButton", "Close"},
                       });
    QVERIFY(dlg->findChild<QLabel *>("lblSearching")->wordWrap());
    auto *group = dlg->findChild<QButtonGroup *>("grpSearchOption");
    QVERIFY(group->exclusive());
    // The order matters: each button's position here is the group id expected for it, 0 for the
    // previous year, 1 for the current one and 2 for older files.
    const char *const radios[] = {"radLastYear", "radCurYear", "radPriorYears"};
    for (int id = 0; id < 3; ++id)
        QCOMPARE(group->id(dlg->findChild<QRadioButton *>(radios[id])), id);
    dlg->findChild<QRadioButton *>("radLastYear")->click();
    dlg->findChild<QRadioButton *>("radPriorYears")->click();
    QCOMPARE(group->checkedId(), 2);
    QVERIFY(!dlg->findChild<QRadioButton *>("radLastYear")->isChecked());
}

void TestDlgFindFiles::noOptionWarns()
{
    auto dlg = dialog();
    // Set up before the click, so that the warning is caught here and can be compared.
    MsgRecorder messages;
    dlg->findChild<QPushButton *>("btnSearch")->click();
    QVERIFY(!dlg->isSearching());
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries[0].title, QStringLiteral("Warning"));
    QCOMPARE(messages.entries[0].text, QStringLiteral("Please choose search file option first!"));
    QCOMPARE(messages.entries[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.entries[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestDlgFindFiles::searchFindsReturnFilesAtHome()
{
    auto dlg = dialog();
    search(*dlg, "radCurYear");
    const QString x = QDir::toNativeSeparators(home() + "/Documents/quorvin/x.t26");
    const QString y = QDir::toNativeSeparators(home() + "/.local/share/Quorvin_v2023_2/y.t26");
    const QStringList rows = rowsOf(*qobject_cast<QStandardItemModel *>(dlg->findChild<QListView *>("listView")->model()));
    // Once per listed folder that holds it: the documents folder and home;
    // the earlier version's folder, home and the data folders' parent.
    QCOMPARE(rows.count(x), 2);
    QCOMPARE(rows.count(y), 3);
    // Two plus three rows and nothing else, so neither z.t25 nor the file on the drive was listed
    // by this first search.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(dlg->findChild<QLabel *>("lblSearching")->text(), QStringLiteral("search stopped"));
    // The results file holds the same rows in the same order, one to a line.
    QCOMPARE(readLines(m_results), rows);
}

void TestDlgFindFiles::secondSearchAlsoWalksDrives()
{
    auto dlg = dialog();
    auto *model = qobject_cast<QStandardItemModel *>(dlg->findChild<QListView *>("listView")->model());
    const QString onDrive = QDir::toNativeSeparators(m_drive.filePath("elsewhere/w.t26"));
    // How often the drive's file must be listed after each search: not after the first, once after
    // the second, and still once after the third.
    const QList<int> expected = {0, 1, 1};
    for (int n = 0; n < expected.size(); ++n) {
        search(*dlg, "radCurYear");
        QCOMPARE(rowsOf(*model).count(onDrive), expected[n]);
    }
}

void TestDlgFindFiles::stopKeepsAndSavesTheRows()
{
    auto dlg = dialog();
    dlg->findChild<QRadioButton *>("radCurYear")->click();
    dlg->findChild<QPushButton *>("btnSearch")->click();
    // Comes right after the start with no events handled in between. How much was found by then
    // varies from run to run, so the checks below only compare the list with the file.
    dlg->findChild<QPushButton *>("btnStop")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isSearching(), 60000);
    QCOMPARE(dlg->findChild<QLabel *>("lblSearching")->text(), QStringLiteral("search stopped"));
    const QStringList rows =
        rowsOf(*qobject_cast<QStandardItemModel *>(dlg->findChild<QListView *>("listView")->model()));
    // A search that finds nothing leaves the results file alone, so there is only something to
    // compare when rows exist.
    if (!rows.isEmpty())
        QCOMPARE(readLines(m_results), rows);
    // Stopped, the next search still runs in full.
    search(*dlg, "radCurYear");
    // The files at home alone give five lines. The check asks for at least that many, since this
    // is the dialog's second search and the drive's file may be listed too.
    QVERIFY(readLines(m_results).size() >= 5);
}

void TestDlgFindFiles::clearThenEmptySearchKeepsTheFile()
{
    auto dlg = dialog();
    search(*dlg, "radCurYear");
    const QStringList saved = readLines(m_results);
    QVERIFY(!saved.isEmpty());
    dlg->findChild<QPushButton *>("btnClear")->click();
    auto *view = dlg->findChild<QListView *>("listView");
    QCOMPARE(view->model()->rowCount(), 0);
    // Clear empties the list on screen but not the saved file.
    QCOMPARE(readLines(m_results), saved);
    // Nothing of the older years lies in this home.
    search(*dlg, "radPriorYears");
    QCOMPARE(view->model()->rowCount(), 0);
    // A search without hits must not overwrite the earlier results with an empty file.
    QCOMPARE(readLines(m_results), saved);
}

void TestDlgFindFiles::reopenListsSavedResults()
{
    QFile f(m_results);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    // Blanks around a line are trimmed. The empty line and the three-character "abc" are dropped,
    // while "/x.t" with four characters is kept, which leaves three rows.
    f.write("  /data/a.t26  \nabc\n\n/x.t\n/data/b.t25\n");
    f.close();
    auto dlg = dialog();
    auto *model = qobject_cast<QStandardItemModel *>(dlg->findChild<QListView *>("listView")->model());
    QCOMPARE(rowsOf(*model), QStringList({"/data/a.t26", "/x.t", "/data/b.t25"}));
    QVERIFY(!model->item(0)->isEditable());
    // Loading the same file again reports three lines once more.
    QCOMPARE(dlg->loadResults(), 3);
}

void TestDlgFindFiles::listChangesRefusedWhileSearching()
{
    auto dlg = dialog();
    search(*dlg, "radCurYear");
    auto *view = dlg->findChild<QListView *>("listView");
    const int rows = view->model()->rowCount();
    // A row is made current so that the refusal of Open below comes from the running search and
    // not from a missing selection.
    view->setCurrentIndex(view->model()->index(0, 0));
    QSignalSpy opened(dlg.get(), &DlgFindFiles::openReturnRequested);
    MsgRecorder messages(QMessageBox::Yes);
    // Until its end reaches the dialog, the search counts as running.
    dlg->findChild<QPushButton *>("btnSearch")->click();
    dlg->findChild<QPushButton *>("btnClear")->click();
    dlg->findChild<QPushButton *>("btnOpen")->click();
    // One message each for Clear and Open; starting the search raises none.
    QCOMPARE(messages.entries.size(), 2);
    for (const MsgRecorder::Entry &e : qAsConst(messages.entries))
        QCOMPARE(e.text, QStringLiteral("Please stop the search process first"));
    QVERIFY(view->model()->rowCount() >= rows);
    // The recorder would have answered Yes, so an Open that got as far as its question would have
    // sent the signal.
    QCOMPARE(opened.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isSearching(), 60000);
}

void TestDlgFindFiles::openOrImport_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes opens") << int(QMessageBox::Yes) << true;
    QTest::newRow("No imports") << int(QMessageBox::No) << false;
}

void TestDlgFindFiles::openOrImport()
{
    QFETCH(int, answer);
    QFETCH(bool, open);
    auto dlg = dialog();
    search(*dlg, "radCurYear");
    const QString x = QDir::toNativeSeparators(home() + "/Documents/quorvin/x.t26");
    selectRow(*dlg, x);
    dlg->show();
    QSignalSpy opened(dlg.get(), &DlgFindFiles::openReturnRequested);
    QSignalSpy imported(dlg.get(), &DlgFindFiles::importReturnRequested);
    // Answers the question with the button from the data row: Yes must lead to the open signal, No
    // to the import signal.
    MsgRecorder messages(answer);
    dlg->findChild<QPushButton *>("btnOpen")->click();
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries[0].text,
             QStringLiteral("Do you want to open this file?\n'Yes' to open, 'No' means to import this return file."));
    QCOMPARE(opened.size(), open ? 1 : 0);
    QCOMPARE(imported.size(), open ? 0 : 1);
    // Takes the first argument of the first emission, which is the chosen path in either case.
    QCOMPARE((open ? opened : imported).first().first().toString(), x);
    QVERIFY(!dlg->isVisible());
}

void TestDlgFindFiles::openWithoutSelectionDoesNothing()
{
    auto dlg = dialog();
    search(*dlg, "radCurYear");
    dlg->show();
    QSignalSpy opened(dlg.get(), &DlgFindFiles::openReturnRequested);
    QSignalSpy imported(dlg.get(), &DlgFindFiles::importReturnRequested);
    MsgRecorder messages;
    dlg->findChild<QPushButton *>("btnOpen")->click();
    // Not even the question may appear when no row is selected.
    QCOMPARE(messages.entries.size(), 0);
    QCOMPARE(opened.size() + imported.size(), 0);
    QVERIFY(dlg->isVisible());
}

void TestDlgFindFiles::unreadableFileKeepsTheDialog()
{
    const QString gone = QDir::toNativeSeparators(m_tree.filePath("gone.t26"));
    // A folder with a matching suffix. It exists, so checking for existence alone would not be
    // enough to refuse it.
    const QString folder = QDir::toNativeSeparators(m_tree.filePath("sub.t26"));
    QVERIFY(QDir().mkpath(folder));
    // Both paths are put into the saved results because a walk would list neither: one does not
    // exist and the other is not a file.
    QFile f(m_results);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write((gone + "\n" + folder + "\n").toUtf8());
    f.close();
    auto dlg = dialog();
    dlg->show();
    QSignalSpy opened(dlg.get(), &DlgFindFiles::openReturnRequested);
    QSignalSpy imported(dlg.get(), &DlgFindFiles::importReturnRequested);
    for (const QString &path : {gone, folder}) {
        // Made anew for each path, so the count starts at zero. The prepared Yes would open the
        // file if the dialog asked instead of refusing.
        MsgRecorder messages(QMessageBox::Yes);
        selectRow(*dlg, path);
        dlg->findChild<QPushButton *>("btnOpen")->click();
        QCOMPARE(messages.entries.size(), 1);
        QCOMPARE(messages.entries[0].text, QStringLiteral("cannot read this file"));
        QVERIFY(dlg->isVisible());
    }
    QCOMPARE(opened.size() + imported.size(), 0);
}

void TestDlgFindFiles::closingDuringSearchStopsIt()
{
    // Covers both ways out of a running search: destroying the dialog directly, and pressing Close
    // before it is destroyed.
    for (const char *how : {"destroy", "close"}) {
        auto dlg = dialog();
        dlg->show();
        dlg->findChild<QRadioButton *>("radCurYear")->click();
        dlg->findChild<QPushButton *>("btnSearch")->click();
        QVERIFY(dlg->isSearching());
        // Wrapped in QByteArray to compare the characters; two plain C strings would be compared
        // by address.
        if (QByteArray(how) == "close")
            dlg->findChild<QPushButton *>("btnClose")->click();
        QVERIFY(!dlg->isVisible() || QByteArray(how) == "destroy");
        // The search may still be running here, so the destructor has to cope with it. Afterwards
        // the file may hold some rows or none, and the loop below only demands that each line is a
        // complete .t26 path.
        dlg.reset();
        // Whatever it had found is kept.
        for (const QString &line : readLines(m_results))
            QVERIFY2(line.endsWith(".t26"), qPrintable(line));
    }
}

QUORVIN_APP_TEST_MAIN(TestDlgFindFiles)

#include "tst_dlgfindfiles.moc"
