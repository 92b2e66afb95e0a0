/*
 * Drives the welcome page inside a real main window, with recent returns kept in tb_retfile and
 * return files written to a temporary folder. init() empties the table and opens a window, then
 * record() writes files, enters them and shows the page again so that it loads them. The tests
 * address rows as the table shows them, after sorting and filtering, and check what the buttons,
 * keys and page methods do to the open returns, the entries and the files. Dialogs are answered by
 * helper objects that must be in place before the click that opens them.
 */
#include "windows/viewintroduction.h"

#include "apphome.h"
#include "fileanswer.h"
#include "modalwatch.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "sqlpeek.h"
#include "widgetchecks.h"

#include "shell/tabwndapp.h"
#include "windows/form_return.h"
#include "windows/mainwindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char kChooseFirst[] = "Please choose a return file entry first.";

// The recent-return rows of a test: business name and file name.
struct Recent
{
    const char *name;
    const char *file;
};

} // namespace

class TestViewIntroduction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void emptyList();
    void filter_data();
    void filter();
    void clearShowsEveryRow();
    void sortedSelectionActsOnTheShownRow();
    void remove_data();
    void remove();
    void returnKeyOpens();
    void justOpenedComesFirstUnselected();
    void twoReturnsOpenRefuses();
    void folderEntries();
    void buttonsCallTheWindowCommands();
    void screenshot();

private:
    // Makes no folders: a name such as clients/maple.t26 needs clients to be created before a file
    // is written there.
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Records the rows (the files written as returns) and shows them.
    void record(const QList<Recent> &rows);
    void reshow();
    // Business names in the order the table shows them.
    QStringList shownNames() const;
    void selectShownRow(int row);
    template <class W>
    W *w(const char *name) const
    {
        // A missing name ends the run at once with that name in the output, so callers can use the
        // result without a null check.
        W *found = m_page->findChild<W *>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // Declared before m_window, so it is destroyed after it and the files outlast the window that
    // may have them open. The folder serves the whole run, so files of earlier tests stay in it.
    QTemporaryDir m_dir;
    WindowPerTest m_window;
    // Both pointers are borrowed from the window that m_window opens, and are valid only between
    // init() and cleanup().
    MainWindow *m_main = nullptr;
    ViewIntroduction *m_page = nullptr;
};

void TestViewIntroduction::initTestCase()
{
    // Set up once, before the first init() opens a window.
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
}

void TestViewIntroduction::init()
{
    // The entries go before the window opens, so the page starts with an empty list whatever the
    // previous test recorded.
    QVERIFY(sqlExec("delete from tb_retfile"));
    m_main = m_window.open(m_dir.path());
    m_page = m_main->findChild<ViewIntroduction *>();
    QVERIFY(m_page);
    QVERIFY(m_page->isVisible());
}

void TestViewIntroduction::cleanup()
{
    // Cleared first, so that no pointer to the window or its page is left once close() has run.
    m_main = nullptr;
    m_page = nullptr;
    m_window.close();
}

void TestViewIntroduction::record(const QList<Recent> &rows)
{
    for (const Recent &row : rows) {
        const QString file = path(QString::fromLatin1(row.file));
        // A real return file is written, not just an entry, because several tests open it or check
        // whether it is still on disk.
        QVERIFY(writePagedReturn(file, 100, QString::fromLatin1(row.name)));
        GetTabWndApp()->recordReturnFile(QString::fromLatin1(row.name), file);
    }
    reshow();
}

void TestViewIntroduction::reshow()
{
    // An open return can take the place of the welcome page, so it is brought back first. The hide
    // is needed because show() on a visible widget does nothing, and the page would not load its
    // rows again.
    m_main->actionShowWelcome();
    m_page->hide();
    m_page->show();
}

QStringList TestViewIntroduction::shownNames() const
{
    // The view's model is the sort and filter proxy, so the names come in the shown order and
    // without the filtered rows. A table without a model gives an empty list.
    QAbstractItemModel *model = w<QTableView>("tableView")->model();
    QStringList names;
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

void TestViewIntroduction::selectShownRow(int row)
{
    auto *table = w<QTableView>("tableView");
    // The row counts as in shownNames(), not as in the order of recording.
    table->selectRow(row);
}

void TestViewIntroduction::layout()
{
    checkWidgets(*m_page,
                 {
                     {"label", "QLabel", "Select return file to open, or create a new tax return file"},
                     {"label_2", "QLabel", "Enter part or all of business name, number to filter the following entries :"},
                     {"edtFilter", "QLineEdit", nullptr},
                     {"resetFilterButton", "QPushButton", "Clear"},
                     {"tableView", "QTableView", nullptr},
                     {"newButton", "QPushButton", "New Return ..."},
                     {"openButton", "QPushButton", "Open Selected Return"},
                     {"importButton", "QPushButton", "Import Prior Return"},
                     {"prefButton", "QPushButton", "Preference ..."},
                     {"delButton", "QPushButton", "Remove Return"},
                 });
    QCOMPARE(m_page->font().pointSize(), 10);
    QCOMPARE(w<QWidget>("label")->font().pointSize(), 11);
    QCOMPARE(m_page->contextMenuPolicy(), Qt::CustomContextMenu);

    auto *table = w<QTableView>("tableView");
    QVERIFY(!table->verticalHeader()->isVisible());
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(table->isSortingEnabled());
    // No column claims an order the rows are not in.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), -1);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    // The page must translate between shown rows and its own rows.
    // sortedSelectionActsOnTheShownRow() depends on that.
    QVERIFY(qobject_cast<QSortFilterProxyModel *>(table->model()));
    QCOMPARE(table->columnWidth(0), 508);
    QCOMPARE(table->columnWidth(1), 168);
}

void TestViewIntroduction::emptyList()
{
    auto *table = w<QTableView>("tableView");
    QCOMPARE(table->model()->rowCount(), 0);
    QStringList headers;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        headers << table->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Business Name", "Last Open Time", "Return File Path"}));

    MsgRecorder recorder;
    // Without a selection, opening stays silent while removing asks for a choice, so the recorder
    // holds its first entry only after the second click.
    w<QPushButton>("openButton")->click();
    QCOMPARE(recorder.entries.size(), 0);
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    w<QPushButton>("delButton")->click();
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(recorder.entries[0].title, QStringLiteral("Remove Return"));
    QCOMPARE(recorder.entries[0].text, QString::fromLatin1(kChooseFirst));
    QCOMPARE(recorder.entries[0].buttons, QMessageBox::Ok);
}

void TestViewIntroduction::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    // Kept in alphabetical order, since filter() sorts the shown names before it compares them.
    const QStringList all{"Acme Ltd", "Bravo Inc", "Maple Co"};
    // Blanks are typed as they are but do not count as text to search for, otherwise names without
    // three blanks in a row would drop out.
    QTest::newRow("blanks only show every row") << "   " << all;
    // Starts at the second letter, so the match may begin anywhere in the text.
    QTest::newRow("part of a name") << "ravo" << QStringList{"Bravo Inc"};
    // The word occurs in the path of Maple Co and in none of the names, so the row is found
    // through its file path.
    QTest::newRow("part of a folder") << "clients" << QStringList{"Maple Co"};
    QTest::newRow("nothing matches") << "zulu" << QStringList();
}

void TestViewIntroduction::filter()
{
    QFETCH(QString, filter);
    // The folder must exist before record() writes clients/maple.t26 into it.
    QVERIFY(QDir().mkpath(path("clients")));
    record({{"Acme Ltd", "acme.t26"}, {"Bravo Inc", "bravo.t26"}, {"Maple Co", "clients/maple.t26"}});
    QTest::keyClicks(w<QLineEdit>("edtFilter"), filter);
    QStringList names = shownNames();
    // The order of the rows is not under test here, so it is evened out before the comparison.
    names.sort();
    QTEST(names, "shown");
}

void TestViewIntroduction::clearShowsEveryRow()
{
    record({{"Acme Ltd", "acme.t26"}, {"Bravo Inc", "bravo.t26"}});
    w<QLineEdit>("edtFilter")->setText("acme");
    QCOMPARE(shownNames(), QStringList{"Acme Ltd"});
    // The filter stays over a later showing of the page.
    reshow();
    QCOMPARE(shownNames(), QStringList{"Acme Ltd"});
    // One click has to empty the edit and bring both rows back, with no new showing of the page.
    w<QPushButton>("resetFilterButton")->click();
    QVERIFY(w<QLineEdit>("edtFilter")->text().isEmpty());
    QCOMPARE(shownNames().size(), 2);
}

void TestViewIntroduction::sortedSelectionActsOnTheShownRow()
{
    // Recorded out of order on purpose. Once sorted, row 0 is Alpha Ltd, while the first one
    // recorded is Charlie Corp, so a page that mixed up shown and stored rows would act on the
    // wrong return.
    record({{"Charlie Corp", "charlie.t26"}, {"Alpha Ltd", "alpha.t26"}, {"Bravo Inc", "bravo.t26"}});
    auto *table = w<QTableView>("tableView");
    table->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(shownNames(), (QStringList{"Alpha Ltd", "Bravo Inc", "Charlie Corp"}));
    // The order holds over a reload.
    reshow();
    QCOMPARE(shownNames(), (QStringList{"Alpha Ltd", "Bravo Inc", "Charlie Corp"}));

    selectShownRow(0);
    QCOMPARE(m_page->selectedFilePath(), path("alpha.t26"));
    w<QPushButton>("openButton")->click();
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    QString opened;
    m_main->currentReturnWindow()->getReturnFilePath(opened);
    QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("alpha.t26"));

    // Opening the return left the welcome page, so it is shown again before a row is selected.
    reshow();
    selectShownRow(1);
    // Accepts the question without touching its check box. The box starts unticked, so the entry
    // goes while bravo.t26 stays on disk, as checked at the end.
    MsgRecorder recorder(QDialog::Accepted);
    w<QPushButton>("delButton")->click();
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(shownNames(), (QStringList{"Alpha Ltd", "Charlie Corp"}));
    QVERIFY(QFile::exists(path("bravo.t26")));
}

void TestViewIntroduction::remove_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answer");      // of the entry question
    QTest::addColumn<bool>("alsoDelete"); // the check box
    QTest::addColumn<int>("fileAnswer");  // of the file question, when asked
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("entryGone");
    QTest::addColumn<bool>("fileGone");
    // Both enumerations are turned into int here, because the columns are declared as int and Qt
    // Test checks the type of each value.
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    const int ok = QDialog::Accepted, cancel = QDialog::Rejected;
    // With the box unticked only one question comes, so the answer for the file question is never
    // used.
    QTest::newRow("entry only") << "a.t26" << ok << false << yes << 1 << true << false;
    QTest::newRow("entry and file") << "a.t26" << ok << true << yes << 2 << true << true;
    // Each question decides one thing: the first has already removed the entry when the second is
    // answered with no, which saves only the file.
    QTest::newRow("file kept on the second word") << "a.t26" << ok << true << no << 2 << true << false;
    // The box is ticked, yet cancelling overrides it: no second question, and both entry and file
    // stay.
    QTest::newRow("cancelled") << "a.t26" << cancel << true << yes << 1 << false << false;
    // The content is written just as for a.t26, so the ending makes the difference. The entry
    // goes, but the file is neither asked about nor deleted.
    QTest::newRow("no return file: kept") << "a.txt" << ok << true << yes << 1 << true << false;
}

void TestViewIntroduction::remove()
{
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(bool, alsoDelete);
    QFETCH(int, fileAnswer);
    QFETCH(int, questions);
    QFETCH(bool, entryGone);
    QFETCH(bool, fileGone);
    // Recent holds bare pointers, so the bytes need a variable that lives until record() has
    // returned.
    const QByteArray name = file.toLatin1();
    record({{"Target Co", name.constData()}});
    selectShownRow(0);

    // Gives the answer to the file question. The entry question, a dialog with a check box, is
    // answered by onDialog below.
    MsgRecorder recorder(fileAnswer);
    QString checkText;
    // Starts as true so that the later check passes only if the handler ran and found the box
    // unticked.
    bool startedChecked = true;
    // Runs while the dialog is open, the only time its check box can be read and set. A dialog
    // without one is rejected, so it cannot confirm anything by accident.
    recorder.onDialog = [&](QDialog *dialog) {
        auto *box = dialog->findChild<QCheckBox *>();
        if (!box)
            return int(QDialog::Rejected);
        checkText = box->text();
        startedChecked = box->isChecked();
        box->setChecked(alsoDelete);
        return answer;
    };
    w<QPushButton>("delButton")->click();
    QCOMPARE(recorder.entries.size(), questions);
    QCOMPARE(recorder.entries[0].title, QStringLiteral("Remove file entry from history list"));
    QCOMPARE(recorder.entries[0].text, QStringLiteral("Please confirm to remove the entry of this return file?"));
    QCOMPARE(recorder.entries[0].icon, QMessageBox::Warning);
    QCOMPARE(checkText, QStringLiteral("Also remove the file from hard drive"));
    QVERIFY(!startedChecked);
    QCOMPARE(shownNames().isEmpty(), entryGone);
    // findReturnFile() gives 0 when there is no entry. This looks at the database itself, as the
    // table could hide a row that is still stored.
    QCOMPARE(GetTabWndApp()->dbManager.findReturnFile(path(file)) == 0, entryGone);
    QCOMPARE(QFile::exists(path(file)), !fileGone);
}

void TestViewIntroduction::returnKeyOpens()
{
    record({{"Acme Ltd", "acme.t26"}});
    auto *filterEdit = w<QLineEdit>("edtFilter");
    auto *table = w<QTableView>("tableView");
    selectShownRow(0);
    filterEdit->setFocus();
    // A row is selected, yet the key does nothing while the filter has the focus. The same key
    // opens the return once the table has it.
    QTest::keyClick(filterEdit, Qt::Key_Return);
    QCOMPARE(m_main->getOpenReturnCount(), 0);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(m_main->getOpenReturnCount(), 1);
}

void TestViewIntroduction::justOpenedComesFirstUnselected()
{
    record({{"Older Ltd", "older.t26"}, {"Newer Inc", "newer.t26"}});
    // Gives both entries the same old time. Otherwise they would lie almost together and the order
    // after opening would prove little.
    QVERIFY(sqlExec("update tb_retfile set open_time='2025-01-01 10:00:00'"));
    reshow();
    // Selected before the return is opened, to show that the selection does not survive the reload
    // and point at a row that has moved.
    selectShownRow(0);
    m_main->openReturnFile(path("older.t26"));
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    reshow();
    QCOMPARE(shownNames().first(), QStringLiteral("Older Ltd"));
    QVERIFY(m_page->selectedFilePath().isEmpty());
}

void TestViewIntroduction::twoReturnsOpenRefuses()
{
    record({{"One Ltd", "one.t26"}, {"Two Ltd", "two.t26"}, {"Three Ltd", "three.t26"}});
    m_main->openReturnFile(path("one.t26"));
    m_main->openReturnFile(path("two.t26"));
    reshow();
    // Opening returns changes the order of the rows, so the third one is looked up instead of
    // assumed.
    const int three = shownNames().indexOf(QStringLiteral("Three Ltd"));
    selectShownRow(three);
    MsgRecorder recorder;
    w<QPushButton>("openButton")->click();
    auto *table = w<QTableView>("tableView");
    // The signal is sent directly, with an index of the shown model. Button and double click must
    // both be refused, which is why the same text is expected twice.
    emit table->doubleClicked(table->model()->index(three, 0));
    const QString refused = QStringLiteral("Maximum number of returns are opened already. Please click 'Close' "
                                           "button on top to close a return first!");
    QCOMPARE(messageTexts(recorder), (QStringList{refused, refused}));
    QCOMPARE(m_main->getOpenReturnCount(), 2);
}

void TestViewIntroduction::folderEntries()
{
    QVERIFY(QDir().mkpath(path("clients")));
    record({{"Maple Co", "clients/maple.t26"}});
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A marker text: if it is still there afterwards, the calls without a selection left the
    // clipboard alone.
    clipboard->setText(QStringLiteral("before"));
    m_page->copySelectedFolder();
    // Called only while nothing is selected, so the test does not get as far as opening a folder
    // on the desktop.
    m_page->gotoSelectedFolder();
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    selectShownRow(0);
    m_page->copySelectedFolder();
    // Expects the folder alone, as an absolute path without the file name.
    QCOMPARE(clipboard->text(), QFileInfo(path("clients/maple.t26")).absolutePath());
}

void TestViewIntroduction::buttonsCallTheWindowCommands()
{
    {
        // The recorder lives in its own block, so it is gone before the wizard and the file dialog
        // are handled by other helpers.
        MsgRecorder recorder(QDialog::Rejected);
        w<QPushButton>("prefButton")->click();
        QCOMPARE(recorder.entries.size(), 1);
        QCOMPARE(recorder.entries[0].dialogClass, QStringLiteral("PreferenceDlg"));
    }
    bool wizardShown = false;
    // Set up before the click, because a modal dialog blocks click() until it is closed. Without
    // the reject() the test would wait there.
    whenModalOfClass("WizardBase", [&](QWidget *wizard) {
        wizardShown = true;
        static_cast<QDialog *>(wizard)->reject();
    });
    w<QPushButton>("newButton")->click();
    QVERIFY(wizardShown);
    // An empty name stands for a cancelled file dialog, so nothing is imported and no return is
    // open at the end.
    FileAnswer files{QString()};
    w<QPushButton>("importButton")->click();
    QCOMPARE(files.asked.size(), 1);
    // value() gives an empty text if the list is too short, so a missing title fails the
    // comparison instead of reading past the end.
    QCOMPARE(files.asked[0].value(1), QStringLiteral("Import Return File"));
    QCOMPARE(m_main->getOpenReturnCount(), 0);
}

void TestViewIntroduction::screenshot()
{
    record({{"Maple Leaf Holdings Inc.", "maple.t26"}, {"Prairie Grain Co-op", "prairie.t26"}});
    selectShownRow(1);
    // Lets pending layout and paint events run, so the picture shows the selected row and the
    // final sizes.
    QCoreApplication::processEvents();
    const QImage image = m_main->grab().toImage();
    QVERIFY(!image.isNull());
    // Saved in the build folder, not in m_dir, so the picture is still there after the run. It is
    // compared with nothing: the test only requires that it can be taken and saved.
    const QString file = QStringLiteral(TEST_BINARY_DIR "/welcomepage.png");
    QVERIFY(image.save(file));
    qInfo("screenshot: %s", qPrintable(file));
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestViewIntroduction)
#include "tst_viewintroduction.moc"
