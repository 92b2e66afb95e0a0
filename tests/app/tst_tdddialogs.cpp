/*
 * Tests the auto-fill dialogs with a real database and simulated users: the entry list model, the
 * main dialog, the choice of data to download and the input of a business number. Rows and files
 * are prepared first, then a dialog is shown, clicked and checked through its widgets, its
 * signals, the table contents and the disk. Browser, message boxes and modal dialogs are replaced
 * by recorders or watchers, so that no test waits for a person. init() restores the shared tables
 * and the service key before each test.
 */
#include "autofill/dlgtddentersin.h"
#include "autofill/dlgtddmain.h"
#include "autofill/tdddatachoices.h"
#include "autofill/tdddataentriesmodel.h"
#include "autofill/tdddataoptiondlg.h"
#include "shell/tabwndapp.h"

#include "apphome.h"
#include "modalwatch.h"
#include "msgrecorder.h"
#include "simulatedbrowser.h"
#include "sqlpeek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The number appears in the business number and in the day of the update time, so entry(3, ...)
// gives "BN3" and "2026-01-03 10:00:00". It should be a single digit from 1 to 9 to keep the date
// valid. The entry is allocated on the heap; the tests hand it to the model and do not delete it.
TDDDataEntry *entry(int id, int type, const QString &path = QString())
{
    auto *e = new TDDDataEntry;
    e->id = id;
    e->businessNumber = QStringLiteral("BN%1").arg(id);
    e->updateTime = QStringLiteral("2026-01-0%1 10:00:00").arg(id);
    e->taxYearEnd = QStringLiteral("2024-12-31");
    e->dataType = type;
    e->filePath = path;
    return e;
}

// Consecutive years make the choices distinguishable: choicesWith(2, 1) offers returns for
// 2020-12-31 and 2021-12-31 and one NOA for 2010-12-31 with "ARC0". Keep both counts at ten or
// below, since the index fills a single digit of the year.
TDDDataChoices choicesWith(int returns, int noas)
{
    TDDDataChoices c;
    for (int i = 0; i < returns; ++i)
        c.availableReturns[i] = {CString(QStringLiteral("202%1-12-31").arg(i)), CString("2359"), CString("A"),
                                 CString("2025-01-01")};
    for (int i = 0; i < noas; ++i)
        c.availableNOAs[i] = {CString(QStringLiteral("201%1-12-31").arg(i)), CString(QStringLiteral("ARC%1").arg(i))};
    c.returnCount = returns;
    c.noaCount = noas;
    return c;
}

} // namespace

class TestTddDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void modelHeaders();
    void modelData_data();
    void modelData();
    void modelEditing();

    void emptyListShowsHeaders();
    void listFromDatabase();
    void listNeedsDatabase();
    void secondClickDeselects();
    void viewReturnFileHandsItBack();
    void viewPageOpensIt();
    void viewMissingFile();
    void removeDeletesFileAndRow();
    void newOffersBusinessNumber_data();
    void newOffersBusinessNumber();
    void newWithoutServiceKeyTellsUser();

    void optionDialogFilled_data();
    void optionDialogFilled();
    void optionDialogReadsChoice();
    void enterBusinessNumber();

private:
    QString makeFile(const QString &name);
    int addRow(int type, const QString &time, const QString &path);
    DlgTDDMain *showMain(int databaseAvailable = 1, const CString &bn = CString());
    void clickRow(DlgTDDMain *dialog, int row);
    QTableView *table(DlgTDDMain *dialog) { return dialog->findChild<QTableView *>("tableView"); }

    QTemporaryDir m_dir;
    // Owns the main dialog of the running test. The pointers returned by showMain become invalid
    // with the next showMain or init.
    std::unique_ptr<DlgTDDMain> m_main;
};

void TestTddDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Qt Test calls this before each test and each data row. The old dialog goes first, because it was
// given a pointer to the database whose rows are deleted next.
void TestTddDialogs::init()
{
    m_main.reset();
    QVERIFY(sqlExec("delete from tb_taxdata"));
    QVERIFY(sqlExec("delete from tb_taxpayers"));
    // addRow links its rows to this taxpayer through the id 1, and the list shows the number
    // stored here.
    QVERIFY(sqlExec("insert into tb_taxpayers (id, name, bn) values (1, '', '123456789RC0001')"));
    // Set again each time because newWithoutServiceKeyTellsUser empties it in the shared
    // application.
    GetTabWndApp()->config.TDDServiceKey = "dummy-key-for-tests-0123456789ab";
}

// Files stay in the temporary directory until the test object is destroyed, so each test uses
// names of its own. The 7 is the length of "content"; a short write ends the run.
QString TestTddDialogs::makeFile(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("content") != 7)
        qFatal("cannot write fixture");
    return path;
}

// Binding the values lets a path contain quotes or other special characters without breaking the
// statement.
int TestTddDialogs::addRow(int type, const QString &time, const QString &path)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare("insert into tb_taxdata (uid, create_time, datatype, tye, data1, extfilename) values (1, ?, ?, '', '', ?)");
    q.addBindValue(time);
    q.addBindValue(type);
    q.addBindValue(path);
    if (!q.exec())
        qFatal("cannot add row");
    return q.lastInsertId().toInt();
}

// The dialog is shown without exec(), so control returns to the test at once. It has no parent,
// which leaves m_main as its single owner.
DlgTDDMain *TestTddDialogs::showMain(int databaseAvailable, const CString &bn)
{
    m_main.reset(new DlgTDDMain(databaseAvailable, &GetTabWndApp()->dbManager.database(), bn, nullptr));
    m_main->show();
    return m_main.get();
}

// A real mouse click is sent, because selecting and deselecting depend on how the view treats
// mouse events. The position is in viewport coordinates, so the event has to go to the viewport
// and not to the view, and the dialog must already be shown.
void TestTddDialogs::clickRow(DlgTDDMain *dialog, int row)
{
    QTableView *view = table(dialog);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void TestTddDialogs::modelHeaders()
{
    TDDDataEntriesModel model;
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Business Number", "Update Time", "Tax Year End Date", "Data Type", "File Path"}));
    // Column 5 is one past the end. Together with the vertical header and the tool tip role it has
    // to give an invalid value, not an empty text.
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestTddDialogs::modelData_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "T2 Cor File";
    QTest::newRow("2") << 2 << "T2 Return Balance";
    QTest::newRow("3") << 3 << "Corp. Acct. Balance";
    QTest::newRow("4") << 4 << "BN Data";
    QTest::newRow("10") << 10 << "T2 NOA";
    // A type without a name shows as empty text, while the other columns of the entry are still
    // filled.
    QTest::newRow("unknown") << 5 << "";
}

void TestTddDialogs::modelData()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    TDDDataEntriesModel model;
    model.addEntry(entry(3, type, "/data/x"));
    QCOMPARE(model.rowCount(), 1);
    QStringList row;
    for (int c = 0; c < 5; ++c)
        row << model.data(model.index(0, c)).toString();
    QCOMPARE(row, (QStringList{"BN3", "2026-01-03 10:00:00", "2024-12-31", text, "/data/x"}));
    QCOMPARE(model.data(model.index(0, 3), Qt::EditRole).toString(), text);
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0, 5)).isValid());
}

// Removing position 1 from the ids 1, 2, 3 leaves 1 and 3, so id 3 moves up to position 1.
// Position 7 does not exist: removal is ignored there and a lookup gives null.
void TestTddDialogs::modelEditing()
{
    TDDDataEntriesModel model;
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.addEntry(entry(1, 1));
    model.addEntry(entry(2, 2));
    model.addEntry(entry(3, 3));
    model.removeEntryAt(1);
    QCOMPARE(model.entryAt(1)->id, 3);
    model.removeEntryAt(7);
    QVERIFY(model.entryAt(7) == nullptr);
    QCOMPARE(model.rowCount(), 2);
    model.clearEntries();
    QCOMPARE(model.rowCount(), 0);
    // One signal comes from the single removal and one from clearing the remaining two rows
    // together. The attempt at position 7 must not send any.
    QCOMPARE(removed.count(), 2);
}

void TestTddDialogs::emptyListShowsHeaders()
{
    DlgTDDMain *main = showMain();
    QCOMPARE(table(main)->model()->rowCount(), 0);
    QCOMPARE(table(main)->model()->columnCount(), 5);
    QCOMPARE(table(main)->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("File Path"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Auto Fill Tax Data"));
}

// The entry with the later time is listed first, although it was added second. The type number is
// shown as text, and the business number is taken from the taxpayer's row.
void TestTddDialogs::listFromDatabase()
{
    addRow(2, "2026-01-01 08:00:00", "/a.html");
    addRow(1, "2026-02-01 08:00:00", "/b.cor");
    DlgTDDMain *main = showMain();
    const QAbstractItemModel *model = table(main)->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("T2 Cor File"));
    QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("/a.html"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("123456789RC0001"));
    QCOMPARE(table(main)->columnWidth(0), 120);
    QCOMPARE(table(main)->columnWidth(3), 100);
}

// With the database marked as unavailable the list stays empty although the table has a row, and
// deleting a record reports -1.
void TestTddDialogs::listNeedsDatabase()
{
    addRow(2, "2026-01-01 08:00:00", "/a.html");
    DlgTDDMain *main = showMain(0);
    QCOMPARE(table(main)->model()->rowCount(), 0);
    QCOMPARE(main->deleteEntryRecord(1), -1);
}

// A second click on the selected row clears the selection, so the buttons have nothing to act on:
// no page opens, no message appears, and both row and file remain.
void TestTddDialogs::secondClickDeselects()
{
    addRow(2, "2026-01-01 08:00:00", makeFile("kept.html"));
    DlgTDDMain *main = showMain();
    clickRow(main, 0);
    QCOMPARE(table(main)->selectionModel()->selectedRows().size(), 1);
    clickRow(main, 0);
    QVERIFY(table(main)->selectionModel()->selectedRows().isEmpty());

    SimulatedBrowser browser;
    MsgRecorder messages;
    main->findChild<QPushButton *>("btnView")->click();
    main->findChild<QPushButton *>("btnRemove")->click();
    QVERIFY(browser.opened.isEmpty());
    QVERIFY(messages.entries.isEmpty());
    QCOMPARE(table(main)->model()->rowCount(), 1);
    QVERIFY(QFile::exists(m_dir.filePath("kept.html")));
    // A third click selects again.
    clickRow(main, 0);
    QCOMPARE(table(main)->selectionModel()->selectedRows().size(), 1);
}

// A return file is not opened for viewing. The dialog accepts and hides, and the path reaches the
// caller in two ways, through importFilePath and through a single corFileChosen signal.
void TestTddDialogs::viewReturnFileHandsItBack()
{
    const QString cor = makeFile("T2return_X.COR");
    addRow(1, "2026-01-01 08:00:00", cor);
    DlgTDDMain *main = showMain();
    QSignalSpy chosen(main, &DlgTDDMain::corFileChosen);
    clickRow(main, 0);
    main->findChild<QPushButton *>("btnView")->click();
    QCOMPARE(main->result(), int(QDialog::Accepted));
    QVERIFY(!main->isVisible());
    QCOMPARE(main->importFilePath, cor);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toString(), cor);
}

void TestTddDialogs::viewPageOpensIt()
{
    // The blank and the # are there on purpose: in a URL built by plain joining, the part after #
    // would become a fragment and the file would not be found. Converting back with toLocalFile
    // shows that the whole name survived.
    const QString page = makeFile("page #1.html");
    addRow(4, "2026-01-01 08:00:00", page);
    DlgTDDMain *main = showMain();
    SimulatedBrowser browser;
    clickRow(main, 0);
    main->findChild<QPushButton *>("btnView")->click();
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first(), QUrl::fromLocalFile(page));
    QCOMPARE(browser.opened.first().toLocalFile(), page);
    QVERIFY(main->isVisible());
    QVERIFY(main->importFilePath.isEmpty());
}

// The existence check applies to return files too: the user is told, the dialog stays open and the
// entry remains in the list.
void TestTddDialogs::viewMissingFile()
{
    addRow(1, "2026-01-01 08:00:00", m_dir.filePath("gone.cor"));
    DlgTDDMain *main = showMain();
    MsgRecorder messages;
    clickRow(main, 0);
    main->findChild<QPushButton *>("btnView")->click();
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries.first().text, QStringLiteral("cannot find the file!"));
    QVERIFY(main->isVisible());
    QCOMPARE(table(main)->model()->rowCount(), 1);
}

void TestTddDialogs::removeDeletesFileAndRow()
{
    const QString first = makeFile("first.html");
    const QString second = makeFile("second.html");
    addRow(2, "2026-01-01 08:00:00", first);
    addRow(3, "2026-01-02 08:00:00", second);
    DlgTDDMain *main = showMain();
    // Row 1 is the older entry, as the later one is listed on top; clicking it therefore removes
    // "first" and not "second".
    clickRow(main, 1);
    main->findChild<QPushButton *>("btnRemove")->click();
    QCOMPARE(table(main)->model()->rowCount(), 1);
    QCOMPARE(table(main)->model()->index(0, 4).data().toString(), second);
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(second));
    // The database is queried directly to show that the record is gone and not just the line on
    // screen. The taxpayer it belonged to has to stay.
    QCOMPARE(sqlColumn("select extfilename from tb_taxdata"), QStringList{second});
    QCOMPARE(sqlColumn("select count(*) from tb_taxpayers"), QStringList{"1"});
}

// A selected entry takes precedence over the number of the current return, which is passed to the
// dialog's constructor.
void TestTddDialogs::newOffersBusinessNumber_data()
{
    QTest::addColumn<bool>("selectRow");
    QTest::addColumn<QString>("offered");
    QTest::newRow("the current return's number") << false << "888888888RC0001";
    QTest::newRow("the selected entry's number") << true << "123456789RC0001";
}

void TestTddDialogs::newOffersBusinessNumber()
{
    QFETCH(bool, selectRow);
    QFETCH(QString, offered);
    addRow(2, "2026-01-01 08:00:00", "/a.html");
    DlgTDDMain *main = showMain(1, CString("888888888RC0001"));
    if (selectRow)
        clickRow(main, 0);
    QString shown;
    QString title;
    // The watcher has to be set before the click, because the click does not return until the
    // modal dialog is closed. It notes what is displayed, then cancels, which must leave the main
    // dialog open.
    whenModalOfClass("DlgTDDEnterSin", [&](QWidget *d) {
        shown = d->findChild<QLineEdit *>("edtBN01")->text();
        title = d->windowTitle();
        d->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    main->findChild<QPushButton *>("btnNew")->click();
    QCOMPARE(shown, offered);
    QCOMPARE(title, QStringLiteral("Dialog"));
    QVERIFY(main->isVisible());
}

void TestTddDialogs::newWithoutServiceKeyTellsUser()
{
    GetTabWndApp()->config.TDDServiceKey.Empty();
    DlgTDDMain *main = showMain();
    MsgRecorder messages;
    bool asked = false;
    whenModalOfClass("DlgTDDEnterSin", [&](QWidget *d) {
        asked = true;
        d->close();
    }, 500);
    main->findChild<QPushButton *>("btnNew")->click();
    // The event loop keeps running for longer than the 500 given to the watcher, so a dialog that
    // opened late would still be noticed before asked is checked.
    QTest::qWait(700);
    QVERIFY(!asked);
    QCOMPARE(messages.entries.size(), 1);
    QVERIFY(messages.entries.first().text.startsWith("Auto-fill is not available"));
}

void TestTddDialogs::optionDialogFilled_data()
{
    QTest::addColumn<int>("returns");
    QTest::addColumn<int>("noas");
    QTest::newRow("nothing offered") << 0 << 0;
    QTest::newRow("two returns, one NOA") << 2 << 1;
}

void TestTddDialogs::optionDialogFilled()
{
    QFETCH(int, returns);
    QFETCH(int, noas);
    TDDDataOptionDlg dialog(choicesWith(returns, noas), nullptr);
    auto *chkReturn = dialog.findChild<QCheckBox *>("chkT2ReturnFile");
    auto *cmbReturns = dialog.findChild<QComboBox *>("cmbT2Returns");
    auto *chkNoa = dialog.findChild<QCheckBox *>("chkGetNOA");
    auto *cmbNoas = dialog.findChild<QComboBox *>("cmbNOAs");
    // A group with nothing to offer is disabled and unchecked; with something to offer it is
    // enabled and checked in advance. The three remaining boxes do not depend on the offer and
    // start checked.
    QCOMPARE(chkReturn->isEnabled(), returns > 0);
    QCOMPARE(chkReturn->isChecked(), returns > 0);
    QCOMPARE(cmbReturns->isEnabled(), returns > 0);
    QCOMPARE(chkNoa->isEnabled(), noas > 0);
    QCOMPARE(chkNoa->isChecked(), noas > 0);
    QCOMPARE(cmbNoas->isEnabled(), noas > 0);
    for (const char *name : {"chkT2BalData", "chkAcctBalanceData", "chkBNData"})
        QVERIFY2(dialog.findChild<QCheckBox *>(name)->isChecked(), name);
    QCOMPARE(dialog.getT2Return, returns > 0);
    QCOMPARE(dialog.getNOA, noas > 0);
    QCOMPARE(cmbReturns->count(), returns);
    if (returns == 2) {
        // The entries are numbered from 1 while the index starts at 0, so the return at index 1
        // reads "2: Year End:2021-12-31 2359".
        QCOMPARE(cmbReturns->itemText(0), QStringLiteral("1: Year End:2020-12-31 2359"));
        QCOMPARE(cmbReturns->itemText(1), QStringLiteral("2: Year End:2021-12-31 2359"));
        QCOMPARE(cmbNoas->itemText(0), QStringLiteral("1: Year End:2010-12-31 ARC0"));
        QCOMPARE(cmbReturns->currentIndex(), 0);
    }
}

void TestTddDialogs::optionDialogReadsChoice()
{
    TDDDataOptionDlg dialog(choicesWith(3, 2), nullptr);
    dialog.findChild<QComboBox *>("cmbT2Returns")->setCurrentIndex(2);
    dialog.findChild<QComboBox *>("cmbNOAs")->setCurrentIndex(1);
    // All boxes are cleared before one is set again, so each flag checked below reflects its own
    // box and not the initial state.
    for (const char *name : {"chkT2ReturnFile", "chkT2BalData", "chkAcctBalanceData", "chkBNData", "chkGetNOA"})
        dialog.findChild<QCheckBox *>(name)->setChecked(false);
    dialog.findChild<QCheckBox *>("chkAcctBalanceData")->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.getT2Return && !dialog.getT2Balances && dialog.getAccountBalances && !dialog.getBNData
            && !dialog.getNOA);
    // The indexes are taken over even though the matching boxes are unchecked; the flags alone
    // tell whether the data is wanted.
    QCOMPARE(dialog.t2ReturnIndex, 2);
    QCOMPARE(dialog.noaIndex, 1);

    // An empty combo box has the current index -1, and accept() passes that on, so a caller can
    // recognise that there was nothing to choose.
    TDDDataOptionDlg empty(choicesWith(0, 0), nullptr);
    empty.accept();
    QCOMPARE(empty.t2ReturnIndex, -1);
    QCOMPARE(empty.noaIndex, -1);
}

// The dialog takes over the text as typed and does not test its form, so a caller must be ready
// for something that is not a business number.
void TestTddDialogs::enterBusinessNumber()
{
    DlgTDDEnterSin dialog(CString("111"), nullptr);
    QCOMPARE(dialog.findChild<QLineEdit *>("edtBN01")->text(), QStringLiteral("111"));
    dialog.findChild<QLineEdit *>("edtBN01")->setText("not checked");
    dialog.accept();
    QCOMPARE(dialog.businessNumber.qstr(), QStringLiteral("not checked"));
}

// Supplies the main function for this test program. The application object and an open default
// connection have to be ready before the slots run, since init() executes SQL straight away.
QUORVIN_ISOLATED_APP_TEST_MAIN(TestTddDialogs)

#include "tst_tdddialogs.moc"
