#include "windows/preferencedlg.h"

#include "filingresultrecorder.h"
#include "filingtestapp.h"
#include "sigvaultfixture.h"
#include "sqlpeek.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace filingtest;

namespace {

// Compared word for word with the recorded messages, so a change to the dialog's wording must be
// repeated here.
const QString kRefused = QStringLiteral("Enter Sigvault login email/password in preference, if filing report is selected.");

// Each text field and its setting.
struct FieldSetting
{
    // Qt object name of the line edit, as edit() looks it up.
    const char *edit;
    // A pointer to member, so one loop can write and read any of these settings through
    // c.*f.setting.
    CString CT2AppConfig::*setting;
};

// showsTheSettings() walks this table twice, once to fill the settings and once to compare the
// widgets. A new text field is covered there as soon as it has a row here.
const FieldSetting kFields[] = {
    {"edtFolderRetFiles", &CT2AppConfig::RetPath},
    {"edtFolderPdfFiles", &CT2AppConfig::RetPdfPath},
    {"edtBusiName", &CT2AppConfig::BusinessName},
    {"edtStreetAddr", &CT2AppConfig::BusinessAddr},
    {"edtCity", &CT2AppConfig::BusinessCity},
    {"edtProv", &CT2AppConfig::BusinessProv},
    {"edtPostcode", &CT2AppConfig::BusinessPostcode},
    {"edtPhone", &CT2AppConfig::BusinessPhone},
    {"edtEFilerID", &CT2AppConfig::BusinessEFileNum},
    {"edtEFilerPswd", &CT2AppConfig::BusinessEFilePassword},
    {"edtDiscounterID", &CT2AppConfig::RepID},
    {"edtUserEmail", &CT2AppConfig::SigvaultEmail},
    {"edtUserPswd", &CT2AppConfig::SigvaultPswd},
    {"edtFromEmail", &CT2AppConfig::SigvaultFromEmail},
};

// Ends the whole run through qFatal when the name is unknown, so callers can dereference the
// result without a check. A renamed widget therefore shows up by name instead of as a null pointer
// crash.
QLineEdit *edit(PreferenceDlg &dlg, const char *name)
{
    auto *e = dlg.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!e)
        qFatal("no %s", name);
    return e;
}

// Returns the live settings object, not a copy: what a test assigns here is what the dialog works
// with, and what Apply stores is visible through the same reference.
CT2AppConfig &settings()
{
    return GetTabWndApp()->config;
}

// Takes the last of the values stored under the name. A missing value and a stored empty one both
// come back as an empty string, so callers that need a stored value check for content.
QString lastValue(const QString &name)
{
    const QStringList values = configValues(name);
    return values.isEmpty() ? QString() : values.last();
}

} // namespace

class TestPreferenceDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opensWithTheDefaultFolders();
    void showsTheSettings();
    void applySavesPasswordsProtected();
    void filingReportNeedsTheLogin_data();
    void filingReportNeedsTheLogin();
    void cancelChangesNothing();
    void testModeCredentials();
    void folderChooser_data();
    void folderChooser();
    void checkPointsSendsWhatIsTyped();

private:
    std::unique_ptr<PreferenceDlg> dialog();

    // Shared by the whole run; init() brings it back to its starting state between tests and
    // between data rows.
    SigvaultFixture m_fx;
};

void TestPreferenceDlg::initTestCase()
{
    QString error;
    QVERIFY2(m_fx.setUp(&error), qPrintable(error));
}

void TestPreferenceDlg::init()
{
    // The reset comes first, then test mode is switched off explicitly, because
    // testModeCredentials() switches it on and a failed check there would return before switching
    // it off again.
    m_fx.reset();
    settings().MODEDEBUG = false;
}

// Builds a new dialog for each call and hands ownership to the test. It is shown with show(),
// which returns at once, so the test can go on to type and click, and isVisible() tells whether a
// button closed it.
std::unique_ptr<PreferenceDlg> TestPreferenceDlg::dialog()
{
    auto dlg = std::make_unique<PreferenceDlg>(nullptr);
    dlg->show();
    return dlg;
}

void TestPreferenceDlg::opensWithTheDefaultFolders()
{
    // Nothing was saved yet: both folders are the data folder's "data".
    auto dlg = dialog();
    const QString data = QDir::toNativeSeparators(GetTabWndApp()->dataFolder.m_str + "/data");
    QCOMPARE(edit(*dlg, "edtFolderRetFiles")->text(), data);
    QCOMPARE(edit(*dlg, "edtFolderPdfFiles")->text(), data);
}

void TestPreferenceDlg::showsTheSettings()
{
    CT2AppConfig &c = settings();
    // Every field gets its own text, for example "edtCity value" for the city, so two widgets
    // wired to each other's setting would fail the comparison below.
    for (const FieldSetting &f : kFields)
        c.*f.setting = QStringLiteral("%1 value").arg(QString::fromLatin1(f.edit));
    c.PdfPathSameAsRet = 1;
    c.FilingReport = false;

    auto dlg = dialog();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Preference"));
    auto *tabs = dlg->findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabEFiler"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Tax preparer info."));
    for (const FieldSetting &f : kFields)
        QCOMPARE(edit(*dlg, f.edit)->text(), QStringLiteral("%1 value").arg(QString::fromLatin1(f.edit)));
    QVERIFY(dlg->findChild<QCheckBox *>("chkPdfSavedWithRet")->isChecked());
    QVERIFY(!dlg->findChild<QCheckBox *>("chkFilingReport")->isChecked());
    // PasswordEchoOnEdit shows characters while they are typed and masks them otherwise; text()
    // still returns the real value, which is why the loop above can compare password fields too.
    QCOMPARE(edit(*dlg, "edtEFilerPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(edit(*dlg, "edtUserPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
}

void TestPreferenceDlg::applySavesPasswordsProtected()
{
    auto dlg = dialog();
    const QString folder = QDir::toNativeSeparators(homeFolder() + "/returns");
    edit(*dlg, "edtFolderRetFiles")->setText(folder);
    // The name and both passwords contain characters with a special meaning in markup, such as &
    // and <, so they must survive being stored and read back unchanged.
    edit(*dlg, "edtBusiName")->setText("Smith & <Co> Tax");
    edit(*dlg, "edtPostcode")->setText("odd code"); // stored as typed
    edit(*dlg, "edtEFilerID")->setText("A1234");
    edit(*dlg, "edtEFilerPswd")->setText("EfPw#<7>");
    edit(*dlg, "edtUserPswd")->setText("SvPw#&9");
    dlg->findChild<QCheckBox *>("chkPdfSavedWithRet")->setChecked(false);
    dlg->findChild<QPushButton *>("btnApply")->click();

    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QVERIFY(!dlg->isVisible());
    CT2AppConfig &c = settings();
    QCOMPARE(c.RetPath.m_str, folder);
    QCOMPARE(c.BusinessPostcode.m_str, QStringLiteral("odd code"));
    QCOMPARE(c.PdfPathSameAsRet, 0);
    QCOMPARE(lastValue("BusinessName"), QStringLiteral("Smith & <Co> Tax"));
    QCOMPARE(lastValue("BusinessEFileNum"), QStringLiteral("A1234"));

    // Both passwords share the fragment "Pw#" (EfPw#<7> and SvPw#&9), so one search detects either
    // of them in readable form. The emptiness check comes first, since an empty value would pass
    // that search without proving anything.
    for (const char *name : {"BusinessEFilePassword", "SigvaultPswd"}) {
        const QString stored = lastValue(QString::fromLatin1(name));
        QVERIFY2(!stored.isEmpty(), name);
        QVERIFY2(!stored.contains("Pw#"), qPrintable(stored));
    }
    // Looks beyond the two settings: no file under the home folder may contain either password as
    // typed.
    QCOMPARE(filesContaining(homeFolder(), "EfPw#<7>"), QStringList());
    QCOMPARE(filesContaining(homeFolder(), "SvPw#&9"), QStringList());

    // Both are emptied in memory first, so the values compared below can only come from the
    // stored, protected form.
    c.BusinessEFilePassword.Empty();
    c.SigvaultPswd.Empty();
    GetTabWndApp()->readSettings();
    QCOMPARE(c.BusinessEFilePassword.m_str, QStringLiteral("EfPw#<7>"));
    QCOMPARE(c.SigvaultPswd.m_str, QStringLiteral("SvPw#&9"));
}

void TestPreferenceDlg::filingReportNeedsTheLogin_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("refused");
    // With reports on, either half of the login missing is enough for a refusal; with reports off,
    // an empty login is accepted.
    QTest::newRow("reports on, no password") << true << "a@b.ca" << "" << true;
    QTest::newRow("reports on, no e-mail") << true << "" << "pw" << true;
    QTest::newRow("reports on, login given") << true << "a@b.ca" << "pw" << false;
    QTest::newRow("reports off, no login") << false << "" << "" << false;
}

void TestPreferenceDlg::filingReportNeedsTheLogin()
{
    QFETCH(bool, report);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, refused);

    // The row's tag makes the name unique, for example "Name reports off, no login", so a value
    // left in the store by an earlier row cannot pass for this row's.
    const QString name = QStringLiteral("Name %1").arg(QTest::currentDataTag());
    // Taken before Apply, to prove later that a refused Apply wrote nothing to the store.
    const QStringList savedNames = configValues("BusinessName");
    FilingResultRecorder msgs;
    auto dlg = dialog();
    edit(*dlg, "edtBusiName")->setText(name);
    edit(*dlg, "edtUserEmail")->setText(email);
    edit(*dlg, "edtUserPswd")->setText(password);
    dlg->findChild<QCheckBox *>("chkFilingReport")->setChecked(report);
    dlg->findChild<QPushButton *>("btnApply")->click();

    // Either way the settings in memory hold what was typed.
    QCOMPARE(settings().BusinessName.m_str, name);
    QCOMPARE(settings().FilingReport, report);
    if (!refused) {
        QCOMPARE(msgs.messages(), QStringList());
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QCOMPARE(lastValue("BusinessName"), name);
        return;
    }
    // A refusal gives exactly one message, leaves the dialog open for correction and leaves the
    // stored names as they were, although the settings in memory have already changed.
    QCOMPARE(msgs.messages(), QStringList{kRefused});
    QVERIFY(dlg->isVisible());
    QCOMPARE(configValues("BusinessName"), savedNames);

    // Completing the login in the same dialog and applying again must now succeed and store the
    // name from the first attempt.
    edit(*dlg, "edtUserEmail")->setText("a@b.ca");
    edit(*dlg, "edtUserPswd")->setText("pw");
    dlg->findChild<QPushButton *>("btnApply")->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(lastValue("BusinessName"), name);
}

void TestPreferenceDlg::cancelChangesNothing()
{
    settings().BusinessCity = "Ottawa";
    // Puts a known city in the store, so that both the settings in memory and the stored list have
    // something to be compared with after Cancel.
    GetTabWndApp()->writeSettings();
    const QStringList saved = configValues("BusinessCity");

    auto dlg = dialog();
    edit(*dlg, "edtCity")->setText("Calgary");
    edit(*dlg, "edtEFilerPswd")->setText("never saved");
    dlg->findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(settings().BusinessCity.m_str, QStringLiteral("Ottawa"));
    QCOMPARE(configValues("BusinessCity"), saved);
    QCOMPARE(filesContaining(homeFolder(), "never saved"), QStringList());
}

void TestPreferenceDlg::testModeCredentials()
{
    CT2AppConfig &c = settings();
    c.BusinessEFileNum = "PROD1";
    c.BusinessEFilePassword = "ProdPw1";
    c.RepID = "PR1";
    // Written while test mode is still off, so these values land under the plain names. The test
    // values below are set in memory only, and reach the store through Apply.
    GetTabWndApp()->writeSettings();

    c.MODEDEBUG = true;
    c.BusinessEFileNum = "TEST1";
    c.BusinessEFilePassword = "TestPw1";
    c.RepID = "TR1";
    auto dlg = dialog();
    QCOMPARE(edit(*dlg, "edtEFilerID")->text(), QStringLiteral("TEST1"));
    QCOMPARE(edit(*dlg, "edtDiscounterID")->text(), QStringLiteral("TR1"));
    edit(*dlg, "edtEFilerID")->setText("TEST2");
    edit(*dlg, "edtEFilerPswd")->setText("TestPw2");
    edit(*dlg, "edtDiscounterID")->setText("TR2");
    dlg->findChild<QPushButton *>("btnApply")->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));

    // In test mode Apply writes to the names ending in "Dbg"; the plain names must still hold the
    // values written before.
    QCOMPARE(lastValue("BusinessEFileNumDbg"), QStringLiteral("TEST2"));
    QCOMPARE(lastValue("RepIDDbg"), QStringLiteral("TR2"));
    QCOMPARE(lastValue("BusinessEFileNum"), QStringLiteral("PROD1"));
    QCOMPARE(lastValue("RepID"), QStringLiteral("PR1"));

    // Which password readSettings() loads depends on MODEDEBUG: TestPw2 while it is on, ProdPw1
    // once it is off. Emptying the field first keeps the typed value from satisfying the first
    // comparison.
    c.BusinessEFilePassword.Empty();
    GetTabWndApp()->readSettings();
    QCOMPARE(c.BusinessEFilePassword.m_str, QStringLiteral("TestPw2"));
    c.MODEDEBUG = false;
    GetTabWndApp()->readSettings();
    QCOMPARE(c.BusinessEFileNum.m_str, QStringLiteral("PROD1"));
    QCOMPARE(c.BusinessEFilePassword.m_str, QStringLiteral("ProdPw1"));
}

void TestPreferenceDlg::folderChooser_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("return files") << "btnBrowseRetFilesFolder" << "edtFolderRetFiles";
    QTest::newRow("pdf files") << "btnBrowsePdfFilesFolder" << "edtFolderPdfFiles";
}

void TestPreferenceDlg::folderChooser()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    const QString start = homeFolder() + "/start";
    const QString chosen = homeFolder() + "/chosen folder";
    QVERIFY(QDir().mkpath(start));
    QVERIFY(QDir().mkpath(chosen));

    auto dlg = dialog();
    QLineEdit *folder = edit(*dlg, field.toLatin1().constData());
    folder->setText(QDir::toNativeSeparators(start));

    QString caption;
    QString shownStart;
    // The handler has to be in place before the click, because the chooser runs modally inside it
    // and has to be closed from there. The first pass cancels, and the field must keep its text.
    whenModalShown([&](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        caption = fd->windowTitle();
        shownStart = fd->directory().absolutePath();
        static_cast<QDialog *>(fd)->reject();
    });
    dlg->findChild<QPushButton *>(button)->click();
    // Both strings start empty and are filled by the handler, so these comparisons also prove that
    // the chooser appeared.
    QCOMPARE(caption, QStringLiteral("Select Folder (need write access)"));
    QCOMPARE(shownStart, QDir(start).absolutePath());
    QCOMPARE(folder->text(), QDir::toNativeSeparators(start));

    whenModalShown([&](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        fd->setDirectory(chosen);
        // QFileDialog declares accept() as protected, so the call goes through the QDialog base,
        // where it is public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog *>(fd)->accept();
    });
    dlg->findChild<QPushButton *>(button)->click();
    QCOMPARE(folder->text(), QDir::toNativeSeparators(chosen));
}

void TestPreferenceDlg::checkPointsSendsWhatIsTyped()
{
    // Saved values differ from the typed ones, so the request shows which of the two the check
    // uses.
    settings().SigvaultEmail = "saved@exemple.ca";
    settings().SigvaultPswd = "saved";
    FilingResultRecorder msgs;
    auto dlg = dialog();
    edit(*dlg, "edtUserEmail")->setText(SigvaultFixture::kEmail);
    edit(*dlg, "edtUserPswd")->setText(SigvaultFixture::kPassword);
    auto *check = dlg->findChild<QPushButton *>("btnCheckPoints");
    check->click();

    QCOMPARE(msgs.messages(), QStringList{QStringLiteral("Your account has %1 points available (%2).")
                                              .arg(SigvaultFixture::kPoints)
                                              .arg(m_fx.standIn.baseUrl())});
    QCOMPARE(m_fx.standIn.calls().size(), 1);
    QCOMPARE(m_fx.standIn.calls().first().path, QByteArray("/api/user/verify"));
    QCOMPARE(m_fx.standIn.calls().first().field("email"), SigvaultFixture::kEmail);
    QCOMPARE(m_fx.standIn.calls().first().field("password"), SigvaultFixture::kPassword);
    // Checking saves nothing.
    QCOMPARE(settings().SigvaultEmail.m_str, QStringLiteral("saved@exemple.ca"));

    // One dialog sends three checks at most.
    for (int i = 0; i < 3; ++i)
        check->click();
    QCOMPARE(m_fx.standIn.calls().size(), SigvaultAccountCheck::kMaxChecks);
    QCOMPARE(msgs.messages().size(), SigvaultAccountCheck::kMaxChecks);
}

int main(int argc, char **argv)
{
    return runFilingTest<TestPreferenceDlg>(argc, argv);
}

#include "tst_preferencedlg.moc"
