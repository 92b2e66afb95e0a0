/*
 * Shows the stored preferences for editing and writes them back on Apply. One table pairs each
 * text box with its setting, and both the constructor and on_btnApply_clicked() walk it, so
 * loading and saving cover the same texts. The two check boxes are handled by hand beside it. The
 * folder buttons change only the text boxes.
 */
#include "windows/preferencedlg.h"

#include "ui_preferencedlg.h"

#include "shell/tabwndapp.h"

#include "widgets/msgdialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {

// The maker's help article on the document-signing settings.
const char kSigvaultHelpPage[] = "https://www.quorvin.ca/faq/sigvault";

// Pairs a text box with a setting through pointers to members, so the table can be constant and
// serve any dialog instance. A new text setting needs just one more row.
struct TextSetting
{
    QLineEdit *Ui_PreferenceDlg::*edit;
    CString CT2AppConfig::*setting;
};

// In test mode the EFILER number, password and representative ID are the
// test-mode ones: the settings object already holds those.
const TextSetting kTextSettings[] = {
    {&Ui_PreferenceDlg::edtFolderRetFiles, &CT2AppConfig::RetPath},
    {&Ui_PreferenceDlg::edtFolderPdfFiles, &CT2AppConfig::RetPdfPath},
    {&Ui_PreferenceDlg::edtBusiName, &CT2AppConfig::BusinessName},
    {&Ui_PreferenceDlg::edtStreetAddr, &CT2AppConfig::BusinessAddr},
    {&Ui_PreferenceDlg::edtCity, &CT2AppConfig::BusinessCity},
    {&Ui_PreferenceDlg::edtProv, &CT2AppConfig::BusinessProv},
    {&Ui_PreferenceDlg::edtPostcode, &CT2AppConfig::BusinessPostcode},
    {&Ui_PreferenceDlg::edtPhone, &CT2AppConfig::BusinessPhone},
    {&Ui_PreferenceDlg::edtEFilerID, &CT2AppConfig::BusinessEFileNum},
    {&Ui_PreferenceDlg::edtEFilerPswd, &CT2AppConfig::BusinessEFilePassword},
    {&Ui_PreferenceDlg::edtDiscounterID, &CT2AppConfig::RepID},
    {&Ui_PreferenceDlg::edtUserEmail, &CT2AppConfig::SigvaultEmail},
    {&Ui_PreferenceDlg::edtUserPswd, &CT2AppConfig::SigvaultPswd},
    {&Ui_PreferenceDlg::edtFromEmail, &CT2AppConfig::SigvaultFromEmail},
};

// Returns the running program's own settings, not a copy. The application object must exist before
// the dialog is built, since the pointer is not tested.
CT2AppConfig &settings()
{
    return GetTabWndApp()->config;
}

} // namespace

PreferenceDlg::PreferenceDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui_PreferenceDlg)
{
    ui->setupUi(this);
    setWindowTitle(tr("Preference"));

    const CT2AppConfig &c = settings();
    // The member pointers are applied to this dialog's ui and to the settings; the extra brackets
    // are needed because ->* and .* bind more loosely than a call.
    for (const TextSetting &t : kTextSettings)
        (ui->*t.edit)->setText((c.*t.setting).m_str);
    ui->chkPdfSavedWithRet->setChecked(c.PdfPathSameAsRet != 0);
    ui->chkFilingReport->setChecked(c.FilingReport);
    setLinkLabel(ui->label_30, c.SigvaultServer.m_str, c.SigvaultServer.m_str);
    setLinkLabel(ui->lblHelpLink, QString::fromLatin1(kSigvaultHelpPage), QString::fromLatin1(kSigvaultHelpPage));

    // Chosen here so the dialog opens on this tab whichever one was left current in the form
    // design.
    ui->tabWidget->setCurrentWidget(ui->tabEFiler);
}

PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

// Starts browsing at the folder now in the box.
void PreferenceDlg::chooseFolder(QLineEdit *edit)
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder (need write access)"),
                                                             edit->text(), QFileDialog::ShowDirsOnly);
    // Cancelling gives an empty name, and the box then keeps its text.
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    chooseFolder(ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    chooseFolder(ui->edtFolderPdfFiles);
}

void PreferenceDlg::on_btnApply_clicked()
{
    CT2AppConfig &c = settings();
    for (const TextSetting &t : kTextSettings)
        c.*t.setting = (ui->*t.edit)->text();
    // This setting is a number, not a bool, hence the explicit 1 or 0; the constructor reads any
    // nonzero value as ticked.
    c.PdfPathSameAsRet = ui->chkPdfSavedWithRet->isChecked() ? 1 : 0;
    c.FilingReport = ui->chkFilingReport->isChecked();

    // The filing report needs both login parts. While one is missing, the dialog stays open and
    // writeSettings() is not reached.
    if (c.FilingReport && (c.SigvaultEmail.IsEmpty() || c.SigvaultPswd.IsEmpty())) {
        gMsgInformation(tr("Enter Sigvault login email/password in preference, if filing report is selected."),
                        GetMainWindow());
        return;
    }
    GetTabWndApp()->writeSettings();
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}

void PreferenceDlg::on_btnCheckPoints_clicked()
{
    // Uses the texts as typed, so a login can be tried before it is applied.
    m_accountCheck.check(ui->edtUserEmail->text(), ui->edtUserPswd->text());
}
