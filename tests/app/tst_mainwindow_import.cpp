/*
 * Drives the main window's two routes for importing a filing file as a return: the .cor command,
 * which asks for a file, and the auto-fill command, which offers entries stored in the database.
 * Both routes end in the same prior-year question and the same limit on open returns. Around each
 * test or data row, init() empties the two tables and opens a main window on a shared temporary
 * folder, and cleanup() closes it again. FileAnswer and MsgRecorder objects stand in for the user,
 * so they have to exist before an action is triggered; what they recorded is then compared,
 * together with the returns left open.
 */
#include "windows/mainwindow.h"

#include "apphome.h"
#include "fileanswer.h"
#include "filingtestapp.h"
#include "msgrecorder.h"
#include "returnwindowfixture.h"
#include "sqlpeek.h"

#include "autofill/dlgtddmain.h"
#include "autofill/tddstorage.h"
#include "autofill/tddtaxdataonecorp.h"
#include "document/individualtaxdata.h"
#include "gifi/taxdata_gifi_balance_sch100.h"
#include "shell/tabwndapp.h"
#include "t2/taxdata_t2new.h"
#include "windows/form_return.h"
#include "windows/filedialogseam.h"

#include <QAction>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <memory>

namespace {

using filingtest::writeFile;

const char kMaximumReturns[] =
    "Maximum number of returns are opened already. Please click 'Close' button on top to close a return first!";
const char kPriorYearQuestion[] = "Do you want to import this cor file as prior year data? so you can compare and "
                                  "help with current year data entry.\nChoose 'No' to import it as current data.";

// The code is the reader's own result: the rows below pair -1 with a missing file or a folder, and
// -3 with a file that yields no form.
QString unparsable(int code)
{
    return QStringLiteral("Software cannot parse this .COR file, error code %1.").arg(code);
}

// A filing file of a T2 (business number, name, instalments paid) and its
// balance sheet, as the writer lays it out.
const QByteArray kSmallCorFile = "200\x1D"
                                 "1\r\n"
                                 "001123456789RC0002\r\n"
                                 "002Maple Import Ltd\r\n"
                                 "840500\r\n"
                                 "100\x1D"
                                 "1\r\n"
                                 "3541150000\r\n";

// A null window gives a null form, but the callers use the result unchecked, so they verify the
// window first.
TaxData_T2New *t2Of(Form_Return *window)
{
    return window ? window->document()->form<TaxData_T2New>(ENUMTYPE_FORM(1)) : nullptr;
}

// -1.0 stands for "no such sheet", so a comparison with 0.0 passes only if the sheet exists and
// its land line is zero. Unlike t2Of(), this needs a window that is not null.
double balanceSheetLand(Form_Return *window, ENUMTYPE_GIFI type)
{
    auto *sheet = dynamic_cast<TaxData_GIFI_Balance_Sch100 *>(window->document()->FindGIFISchedule(type, 0, false));
    return sheet ? sheet->fld_3541.m_value : -1.0;
}

// The stored auto-fill entries dialog: the test's own recorder sees it as a
// dialog request.
bool isAutoFillDialog(const MsgRecorder::Entry &entry)
{
    // The class is matched by its recorded name, because the entry is read after the dialog has
    // been answered and keeps no typed pointer here.
    return entry.wasDialog && entry.dialogClass == QLatin1String("DlgTDDMain");
}

// Views the first stored entry of a shown auto-fill dialog; its result.
int viewFirstEntry(QDialog *dialog)
{
    dialog->show();
    auto *table = dialog->findChild<QTableView *>(QStringLiteral("tableView"));
    // An empty table is reported as a rejected dialog, so a test that forgot to store an entry
    // fails on its results and not on a row that is not there.
    if (!table || table->model()->rowCount() == 0)
        return QDialog::Rejected;
    table->selectRow(0);
    // click() runs directly connected slots before it returns, so result() on the next line
    // already reflects the button.
    dialog->findChild<QPushButton *>(QStringLiteral("btnView"))->click();
    return dialog->result();
}

} // namespace

class TestMainWindowImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void importAnswers_data();
    void importAnswers();
    void importResults_data();
    void importResults();
    void thirdReturnRefused_data();
    void thirdReturnRefused();
    void autoFillBusinessNumber_data();
    void autoFillBusinessNumber();
    void autoFillDialogClosed();
    void storedT2EntryImportsAsReturn();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString smallCorFile();
    // A T2 reply part stored as the auto-fill download stores it: its file
    // in the data folder and its row in the database.
    bool storeT2Entry(const QByteArray &cor);

    // One folder serves all rows and also acts as the window's data folder. Files stay in it from
    // row to row, so each test writes what it needs again.
    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it: the folder outlives the window that
    // uses it.
    WindowPerTest m_window;
    // Borrowed from m_window; valid only between init() and cleanup().
    MainWindow *m_main = nullptr;
};

// Runs before every data row as well as every plain test. The tables are emptied first so that the
// auto-fill dialog lists only what the test itself stores; viewFirstEntry() relies on this when it
// takes row 0.
void TestMainWindowImport::init()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(sqlExec("delete from tb_taxdata"));
    QVERIFY(sqlExec("delete from tb_taxpayers"));
    m_main = m_window.open(m_dir.path());
}

void TestMainWindowImport::cleanup()
{
    // Reset here and not in the test that sets it, because a failed QCOMPARE leaves the test
    // function at once and would carry test mode over into the next row.
    GetTabWndApp()->config.MODEDEBUG = false;
    // Cleared before the window goes, so no dangling pointer is left if the next init() stops
    // early.
    m_main = nullptr;
    m_window.close();
}

// An empty path means the file could not be written. In importAnswers() that looks the same as a
// cancelled file dialog, so the row then fails on the missing question.
QString TestMainWindowImport::smallCorFile()
{
    const QString file = path(QStringLiteral("small.cor"));
    return writeFile(file, kSmallCorFile) ? file : QString();
}

bool TestMainWindowImport::storeT2Entry(const QByteArray &cor)
{
    // The filing text travels as base64 because it contains the group separator 0x1D, a control
    // character that XML 1.0 does not allow in a document.
    const QByteArray part = "<T2ReturnData><TaxYearEndYearMonthDay>2025-12-31</TaxYearEndYearMonthDay>"
                            "<T2ReturnDataFile>"
        + cor.toBase64() + "</T2ReturnDataFile></T2ReturnData>";
    TiXmlDocument xml;
    xml.Parse(part.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (xml.Error())
        return false;
    QSqlDatabase *db = &GetTabWndApp()->dbManager.database();
    const CString bn("123456789RC0002");
    CString name;
    const int taxpayer = getTaxpayerId(db, bn, name);
    // The reply gets the same folder as the window, which is why storedT2EntryImportsAsReturn()
    // can look for the saved .cor file in m_dir.
    TDDTaxDataOneCorp reply(m_dir.path());
    reply.parseT2ReturnData(xml.RootElement());
    // The order matters: without a valid taxpayer id the && stops before anything is saved. A save
    // counts as successful only when it returns 0.
    return taxpayer > 0 && reply.saveT2ReturnData(db, bn, taxpayer, QString::fromUtf8(part)) == 0;
}

void TestMainWindowImport::importAnswers_data()
{
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("asPriorYear");
    QTest::addRow("Yes: prior-year data") << true << int(QMessageBox::Yes) << 1 << true;
    QTest::addRow("No: current data") << true << int(QMessageBox::No) << 1 << false;
    QTest::addRow("Cancel: nothing opened") << true << int(QMessageBox::Cancel) << 0 << false;
    // The answer is Yes on purpose: if the question were asked after all, a return would open and
    // the count of 0 would fail.
    QTest::addRow("file dialog cancelled: nothing asked") << false << int(QMessageBox::Yes) << 0 << false;
}

void TestMainWindowImport::importAnswers()
{
    QFETCH(bool, fileChosen);
    QFETCH(int, answer);
    QFETCH(int, opened);
    QFETCH(bool, asPriorYear);
    const QString file = smallCorFile();
    // An empty path plays the part of a cancelled file dialog.
    FileAnswer files(fileChosen ? file : QString());
    MsgRecorder recorder(answer);
    m_main->findChild<QAction *>(QStringLiteral("actionImport_from_cor_File"))->trigger();

    // Exactly one request is allowed, and its parent, title, start folder and filter are all
    // compared. This holds for the cancelled row too, since the dialog is asked for in every case.
    QCOMPARE(files.asked, (QList<QStringList>{{m_main->objectName(), "Import from .cor File", m_dir.path(),
                                               ".cor files (*.cor);;All files (*.*)"}}));
    if (fileChosen) {
        QCOMPARE(messageTexts(recorder), QStringList{QString::fromLatin1(kPriorYearQuestion)});
        QCOMPARE(recorder.entries.first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(recorder.entries.first().title, QStringLiteral("Quorvin 2026.2"));
    } else {
        QVERIFY(recorder.entries.isEmpty());
    }
    QCOMPARE(m_main->getOpenReturnCount(), opened);
    // The remaining checks look inside a return, so the rows that open none end here.
    if (!opened) {
        QCOMPARE(m_main->currentReturnWindow(), nullptr);
        return;
    }
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window);
    // The import must not count as the return's own file, even though it was read from one.
    QVERIFY(!window->hasReturnFile());
    QCOMPARE(t2Of(window)->fld_CorpName2.m_value.m_str, QStringLiteral("Maple Import Ltd"));
    QCOMPARE(t2Of(window)->fld_Line840.m_value, 500.0);
    // Only the statements move to last year's copies; the T2 is this year's.
    QCOMPARE(balanceSheetLand(window, GIFI_BALANCE_PRIORYEAR), asPriorYear ? 150000.0 : 0.0);
    // With Yes the amount sits in the prior-year sheet and the current one holds 0; with No it is
    // the other way round. Because a missing sheet would give -1, both sheets have to exist in
    // either case.
    QCOMPARE(balanceSheetLand(window, GIFI_BALANCE), asPriorYear ? 0.0 : 150000.0);
}

// Calls importCorFile() without the file dialog and pins its return codes: 0 for a return shown,
// 120 for a question answered with Cancel or closed, 111 for a file that gives no return. The
// message list also fixes the order, so a row with the question alone proves that no error report
// followed.
void TestMainWindowImport::importResults_data()
{
    QTest::addColumn<QString>("name"); // empty: a folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    const QString question = QString::fromLatin1(kPriorYearQuestion);
    QTest::addRow("shown") << "small.cor" << kSmallCorFile << int(QMessageBox::No) << 0 << QStringList{question};
    QTest::addRow("cancelled") << "small.cor" << kSmallCorFile << int(QMessageBox::Cancel) << 120
                               << QStringList{question};
    // NoButton stands for closing the question without choosing; it has to count as Cancel and not
    // as No.
    QTest::addRow("question closed") << "small.cor" << kSmallCorFile << int(QMessageBox::NoButton) << 120
                                     << QStringList{question};
    QTest::addRow("no such file") << "missing.cor" << QByteArray() << int(QMessageBox::No) << 111
                                  << QStringList{unparsable(-1)};
    // The empty name makes importResults() pass the temporary folder itself as the file.
    QTest::addRow("a folder") << QString() << QByteArray() << int(QMessageBox::No) << 111
                              << QStringList{unparsable(-1)};
    QTest::addRow("not a filing file: nothing asked")
        << "letter.cor" << QByteArray("Dear client,\nhere it is.\n") << int(QMessageBox::No) << 111
        << QStringList{unparsable(-3)};
    // This file has the layout of a filing file, so the question comes first, and only afterwards
    // does it turn out that nothing can be kept. The literal is split after \x1D because a hex
    // escape swallows all hex digits that follow, here the 1.
    QTest::addRow("only forms this program does not keep: no empty return")
        << "unknown.cor" << QByteArray("999\x1D" "1\r\n840999\r\n") << int(QMessageBox::No) << 111
        << QStringList{question, unparsable(-3)};
}

void TestMainWindowImport::importResults()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    QString file = m_dir.path();
    if (!name.isEmpty()) {
        file = path(name);
        // The path is built but the file is left out, so the import meets a name that does not
        // exist.
        if (name != QLatin1String("missing.cor"))
            QVERIFY(writeFile(file, bytes));
    }
    MsgRecorder recorder(answer);
    QCOMPARE(m_main->importCorFile(file), result);
    QCOMPARE(messageTexts(recorder), messages);
    if (result == MainWindow::IMPORT_UNPARSABLE) {
        // The report is the last entry: it stands alone when the file is refused outright and
        // follows the question otherwise.
        const MsgRecorder::Entry &report = recorder.entries.last();
        QCOMPARE(report.icon, QMessageBox::Information);
        QCOMPARE(report.title, QStringLiteral("Quorvin 2026.2"));
    }
    QCOMPARE(m_main->getOpenReturnCount(), result == 0 ? 1 : 0);
}

void TestMainWindowImport::thirdReturnRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("messages");
    const QString refused = QString::fromLatin1(kMaximumReturns);
    QTest::addRow("import from a .cor file: refused before the file is asked for")
        << "actionImport_from_cor_File" << QStringList{refused};
    // The stored entries may still be looked at; the import is refused.
    QTest::addRow("auto-fill import: refused once an entry is chosen")
        << "actionAuto_Fill_AFR" << QStringList{"123456789RC0002", refused};
}

void TestMainWindowImport::thirdReturnRefused()
{
    QFETCH(QString, command);
    QFETCH(QStringList, messages);
    const QString file = smallCorFile();
    // Stored for both rows, although only the auto-fill command reads it.
    QVERIFY(storeT2Entry(kSmallCorFile));
    {
        // The inner scope ends this recorder before the next one is created, which keeps the two
        // questions of the preparation out of the entries compared below.
        MsgRecorder answers(QMessageBox::No);
        QCOMPARE(m_main->importCorFile(file), 0);
        // The same file opened again counts as a second return, so one small file is enough to
        // reach the limit.
        QCOMPARE(m_main->importCorFile(file), 0);
    }
    const QList<Form_Return *> open = m_main->returnWindows();
    // A usable file is held ready, so a command that did ask would get one; the empty list of
    // requests shows that none asked.
    FileAnswer files(file);
    MsgRecorder recorder(QMessageBox::No);
    recorder.onDialog = viewFirstEntry;
    m_main->findChild<QAction *>(command)->trigger();
    QVERIFY(files.asked.isEmpty());
    // In the auto-fill row the first text belongs to the dialog, not to a message: it is the
    // business number of the return on screen, which the dialog is opened with.
    QCOMPARE(messageTexts(recorder), messages);
    // Comparing the window pointers shows more than a count would: neither open return was closed
    // or replaced.
    QCOMPARE(m_main->returnWindows(), open);
}

// A return on screen decides the number offered, even if it has none. Test mode matters only on
// the welcome page, and the last row switches it on to prove that the certification number does
// not fill the gap.
void TestMainWindowImport::autoFillBusinessNumber_data()
{
    QTest::addColumn<QByteArray>("shownReturn"); // empty: the welcome page
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("offered");
    QTest::addRow("welcome page") << QByteArray() << false << QString();
    QTest::addRow("welcome page, test mode: the certification-test number") << QByteArray() << true
                                                                           << "123456782RC0001";
    QTest::addRow("return shown: its business number") << kSmallCorFile << false << "123456789RC0002";
    QTest::addRow("return shown in test mode: still its own") << kSmallCorFile << true << "123456789RC0002";
    QTest::addRow("return without a business number: none")
        << QByteArray("200\x1D" "1\r\n002No Number Ltd\r\n") << true << QString();
}

void TestMainWindowImport::autoFillBusinessNumber()
{
    QFETCH(QByteArray, shownReturn);
    QFETCH(bool, testMode);
    QFETCH(QString, offered);
    if (!shownReturn.isEmpty()) {
        const QString file = path(QStringLiteral("shown.cor"));
        QVERIFY(writeFile(file, shownReturn));
        // Lives only for this import, so its question is not among the entries counted for the
        // dialog.
        MsgRecorder answers(QMessageBox::No);
        QCOMPARE(m_main->importCorFile(file), 0);
    }
    // Set after the import, so it affects only the auto-fill command; cleanup() takes it back.
    GetTabWndApp()->config.MODEDEBUG = testMode;
    MsgRecorder recorder(QMessageBox::Cancel);
    QWidget *parent = nullptr;
    // The parent is noted inside the hook, while the dialog is sure to exist. Rejecting it without
    // showing it is enough, because only the way it was opened is tested.
    recorder.onDialog = [&parent](QDialog *dialog) {
        parent = dialog->parentWidget();
        return int(QDialog::Rejected);
    };
    m_main->findChild<QAction *>(QStringLiteral("actionAuto_Fill_AFR"))->trigger();
    QCOMPARE(recorder.entries.size(), 1);
    QVERIFY(isAutoFillDialog(recorder.entries.first()));
    QCOMPARE(recorder.entries.first().text, offered);
    QCOMPARE(parent, m_main);
}

// Differs from viewFirstEntry() only in the button: the row is selected but btnClose is pressed. A
// single recorded entry, the dialog itself, means that the prior-year question was never reached.
void TestMainWindowImport::autoFillDialogClosed()
{
    QVERIFY(storeT2Entry(kSmallCorFile));
    MsgRecorder recorder(QMessageBox::No);
    // Closed with an entry selected: nothing imported.
    recorder.onDialog = [](QDialog *dialog) {
        dialog->show();
        dialog->findChild<QTableView *>(QStringLiteral("tableView"))->selectRow(0);
        dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        return dialog->result();
    };
    m_main->findChild<QAction *>(QStringLiteral("actionAuto_Fill_AFR"))->trigger();
    QCOMPARE(recorder.entries.size(), 1);
    QCOMPARE(m_main->getOpenReturnCount(), 0);
}

void TestMainWindowImport::storedT2EntryImportsAsReturn()
{
    QVERIFY(storeT2Entry(kSmallCorFile));
    // The stored name is made up of the business number and the tax year end from the reply part.
    const QString stored = path(QStringLiteral("T2return_123456789RC0002_2025-12-31.cor"));
    QVERIFY(QFile::exists(stored));
    MsgRecorder recorder(QMessageBox::No);
    QString chosen;
    recorder.onDialog = [&chosen](QDialog *dialog) {
        // The button has to be pressed first, since the path is read as the outcome of choosing an
        // entry. It is copied inside the hook because the dialog need not outlive it.
        const int result = viewFirstEntry(dialog);
        chosen = static_cast<DlgTDDMain *>(dialog)->importFilePath;
        return result;
    };
    m_main->findChild<QAction *>(QStringLiteral("actionAuto_Fill_AFR"))->trigger();

    QCOMPARE(chosen, stored);
    // First the dialog, then the prior-year question: a stored entry goes through the same
    // question as a file picked by hand.
    QCOMPARE(recorder.entries.size(), 2);
    QVERIFY(isAutoFillDialog(recorder.entries.at(0)));
    QCOMPARE(recorder.entries.at(1).text, QString::fromLatin1(kPriorYearQuestion));
    QCOMPARE(m_main->getOpenReturnCount(), 1);
    Form_Return *window = m_main->currentReturnWindow();
    QVERIFY(window);
    QVERIFY(!window->hasReturnFile());
    QCOMPARE(t2Of(window)->fld_CorpName2.m_value.m_str, QStringLiteral("Maple Import Ltd"));
    CString bn;
    window->getFormDataByFieldNum(1, 102, bn, nullptr);
    QCOMPARE(bn.m_str, QStringLiteral("123456789RC0002"));
    QCOMPARE(t2Of(window)->fld_Line840.m_value, 500.0);
    QCOMPARE(balanceSheetLand(window, GIFI_BALANCE), 150000.0);
}

QUORVIN_ISOLATED_APP_TEST_MAIN(TestMainWindowImport)
#include "tst_mainwindow_import.moc"
