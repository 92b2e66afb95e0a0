/*
 * Drives CImportFromExcelDlg through its widgets, as a user would: paths and column numbers go
 * into the edit boxes, OK or the browse button is clicked, and the outcome is read from the
 * dialog's visibility, result and members. Message boxes are caught by a MsgRecorder, whose
 * entries tell a silent refusal from one that is explained. The CSV file made in initTestCase is
 * shared by the later tests through m_csv, and files for special cases go into the same temporary
 * folder.
 */
#include "msgrecorder.h"
#include "widgets/csvimportdialog.h"

#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The name must match the object name given in the dialog. Otherwise findChild returns null, which
// the callers dereference at once.
QLineEdit *edit(QDialog &dlg, const char *name)
{
    return dlg.findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *button(QDialog &dlg, QDialogButtonBox::StandardButton which)
{
    return dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}
}

class TestCsvImportDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initialState();
    void accept_data();
    void accept();
    void unreadableFile_data();
    void unreadableFile();
    void columnsTakeTwoCharacters();
    void browseThenCancel();

private:
    void pressOk(CImportFromExcelDlg &dlg) { button(dlg, QDialogButtonBox::Ok)->click(); }
    // Deletes the folder and its contents when the test object is destroyed, so m_csv stays usable
    // through the whole run.
    QTemporaryDir m_dir;
    QString m_csv;
};

void TestCsvImportDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_csv = m_dir.filePath(QStringLiteral("gifi.csv"));
    QFile f(m_csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write("1000,2500\n") > 0);
}

void TestCsvImportDialog::initialState()
{
    CImportFromExcelDlg dlg(QStringLiteral("ignored"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import from .csv file"));
    QCOMPARE(dlg.size(), QSize(603, 354));
    QVERIFY(dlg.m_bImport);
    QCOMPARE(dlg.m_nFieldCodeColumn, 0);
    QCOMPARE(dlg.m_nAmountColumn, 0);
    QCOMPARE(edit(dlg, "edtFieldCol")->text(), QStringLiteral("0"));
    QCOMPARE(edit(dlg, "edtAmountCol")->text(), QStringLiteral("0"));
    // The default button is the one Enter triggers, so a stray Enter cancels instead of importing.
    QVERIFY(button(dlg, QDialogButtonBox::Cancel)->isDefault());
    QVERIFY(!button(dlg, QDialogButtonBox::Ok)->isDefault());
    QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("btnBrowse"))->text(), QStringLiteral("Select File ..."));
}

// The messages column separates two kinds of refusal: bad columns or an empty path keep the dialog
// open silently, while a path that leads to no file also brings one message.
void TestCsvImportDialog::accept_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fieldCol");
    QTest::addColumn<QString>("amountCol");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("messages");
    QTest::newRow("columns still 0") << "csv" << "0" << "0" << false << 0;
    // Both numbers are acceptable on their own; the import is refused because code and amount
    // would come from the same column.
    QTest::newRow("same column") << "csv" << "1" << "1" << false << 0;
    QTest::newRow("not a number") << "csv" << "a" << "2" << false << 0;
    QTest::newRow("1 and 2") << "csv" << "1" << "2" << true << 0;
    QTest::newRow("03 reads as 3") << "csv" << "03" << "1" << true << 0;
    QTest::newRow("blanks around the path") << "  csv  " << "2" << "1" << true << 0;
    QTest::newRow("no path") << "" << "1" << "2" << false << 0;
    QTest::newRow("missing file") << "missing" << "1" << "2" << false << 1;
    QTest::newRow("folder") << "folder" << "1" << "2" << false << 1;
}

void TestCsvImportDialog::accept()
{
    QFETCH(QString, path);
    QFETCH(QString, fieldCol);
    QFETCH(QString, amountCol);
    QFETCH(bool, accepted);
    QFETCH(int, messages);
    QString typed = path;
    // The table holds placeholders, replaced here by real paths. "csv" must come first: the path
    // put in for "missing" ends in .csv, and a later "csv" step would expand that ending again.
    typed.replace(QLatin1String("csv"), m_csv)
        .replace(QLatin1String("missing"), m_dir.filePath(QStringLiteral("nothere.csv")))
        .replace(QLatin1String("folder"), m_dir.path());

    MsgRecorder rec;
    CImportFromExcelDlg dlg(QString(), nullptr);
    // The dialog has to be visible before OK is pressed, since still being visible afterwards is
    // what counts as a refusal.
    dlg.show();
    edit(dlg, "lineEdit")->setText(typed);
    edit(dlg, "edtFieldCol")->setText(fieldCol);
    edit(dlg, "edtAmountCol")->setText(amountCol);
    pressOk(dlg);

    QCOMPARE(!dlg.isVisible(), accepted);
    // Holds for refused input too: the path is stored without its outer blanks even when the
    // columns are wrong.
    QCOMPARE(dlg.m_strCSVFilePath.m_str, typed.trimmed());
    QCOMPARE(rec.entries.size(), messages);
    if (messages) {
        QCOMPARE(rec.entries.first().title, QStringLiteral("Import from .csv file"));
        QVERIFY(rec.entries.first().text.contains(typed.trimmed()));
    }
    if (accepted) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The text "03" converts to 3, so a leading zero does not change the column.
        QCOMPARE(dlg.m_nFieldCodeColumn, fieldCol.toInt());
        QCOMPARE(dlg.m_nAmountColumn, amountCol.toInt());
    }
}

void TestCsvImportDialog::unreadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no read permission") << "locked";
    // Not a folder, yet no file to open, as root too.
    QTest::newRow("socket") << "socket";
}

void TestCsvImportDialog::unreadableFile()
{
    QFETCH(QString, kind);
    const QString path = m_dir.filePath(kind + QStringLiteral(".csv"));
    // bind fails if its path already exists, so a leftover has to go first.
    QFile::remove(path);
    int socketFd = -1;
    // QVERIFY and QCOMPARE return from the function when they fail, so the socket is closed by a
    // guard instead of at the end. The capture is by reference because the descriptor is assigned
    // later; -1 means there is nothing to close.
    const auto closeSocket = qScopeGuard([&socketFd] {
        if (socketFd >= 0)
            ::close(socketFd);
    });
    if (kind == QLatin1String("locked")) {
        if (geteuid() == 0)
            QSKIP("permissions do not stop root");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The owner may write but not read, so the file exists and yet cannot be opened for
        // reading.
        QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
    } else {
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        // Strictly less, to leave room for the terminating zero that qstrcpy adds.
        QVERIFY(native.size() < int(sizeof addr.sun_path));
        qstrcpy(addr.sun_path, native.constData());
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        // Binding creates the socket's entry in the file system, which is enough here; nobody has
        // to listen on it.
        QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0);
    }

    MsgRecorder rec;
    CImportFromExcelDlg dlg(QString(), nullptr);
    dlg.show();
    edit(dlg, "lineEdit")->setText(path);
    edit(dlg, "edtFieldCol")->setText(QStringLiteral("1"));
    edit(dlg, "edtAmountCol")->setText(QStringLiteral("2"));
    pressOk(dlg);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The typed 1 and 2 do not reach the members, because the import was refused.
    QCOMPARE(dlg.m_nFieldCodeColumn, 0);
    QCOMPARE(dlg.m_nAmountColumn, 0);
    QCOMPARE(rec.entries.size(), 1);
    QCOMPARE(rec.entries.first().title, QStringLiteral("Import from .csv file"));
    QCOMPARE(rec.entries.first().text, QStringLiteral("The file %1 cannot be read.").arg(path));
}

void TestCsvImportDialog::columnsTakeTwoCharacters()
{
    CImportFromExcelDlg dlg(QString(), nullptr);
    // The box starts with "0", which would use up one of the two characters allowed.
    edit(dlg, "edtFieldCol")->clear();
    QTest::keyClicks(edit(dlg, "edtFieldCol"), QStringLiteral("123"));
    QCOMPARE(edit(dlg, "edtFieldCol")->text(), QStringLiteral("12"));
}

void TestCsvImportDialog::browseThenCancel()
{
    CImportFromExcelDlg dlg(QString(), nullptr);
    dlg.show();

    QStringList filters;
    QString startFolder;
    // Has to be set up before the click, which returns only after the file dialog has closed. The
    // captured locals are alive during that time.
    whenModalShown([&](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        filters = fd->nameFilters();
        startFolder = fd->directory().absolutePath();
        fd->selectFile(m_csv);
        // QFileDialog declares accept as protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog *>(fd)->accept();
    });
    dlg.findChild<QPushButton *>(QStringLiteral("btnBrowse"))->click();
    QCOMPARE(dlg.m_strCSVFilePath.m_str, m_csv);
    QCOMPARE(edit(dlg, "lineEdit")->text(), m_csv);
    QCOMPARE(filters, (QStringList{"CSV/TXT files (*.csv *.txt)", "All files (*)"}));
    QCOMPARE(startFolder, QDir::home().absolutePath());

    whenModalShown([](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); });
    dlg.findChild<QPushButton *>(QStringLiteral("btnBrowse"))->click();
    // Cancelling empties the stored path but leaves the text in the edit box. The OK below
    // succeeds because the path is taken from the box again.
    QVERIFY(dlg.m_strCSVFilePath.IsEmpty());
    QCOMPARE(edit(dlg, "lineEdit")->text(), m_csv);

    edit(dlg, "edtFieldCol")->setText(QStringLiteral("1"));
    edit(dlg, "edtAmountCol")->setText(QStringLiteral("2"));
    pressOk(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.m_strCSVFilePath.m_str, m_csv);
}

QTEST_MAIN(TestCsvImportDialog)
#include "tst_csvimportdialog.moc"
