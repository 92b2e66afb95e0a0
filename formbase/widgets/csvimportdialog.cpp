/*
 * Lets the user choose a CSV file and two column numbers and checks them before the dialog can
 * close with success. Browsing only fills in the path edit; accept() reads all the edits again, so
 * a typed path counts as much as a chosen one. The results stay in public members, which are fit
 * for an import only after an accepted run.
 */
#include "widgets/csvimportdialog.h"

#include "platform/platformhelpers.h"
#include "ui_csvimportdialog.h"
#include "widgets/msgdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

CImportFromExcelDlg::CImportFromExcelDlg(const QString &, QWidget *parent)
    : QDialog(parent), ui(new Ui::CImportFromExcelDlg)
{
    ui->setupUi(this);
    // The starting value 0 is shown but accept() refuses it, so both columns have to be entered.
    ui->edtFieldCol->setText(QString::number(m_nFieldCodeColumn));
    ui->edtAmountCol->setText(QString::number(m_nAmountColumn));
    // With Cancel as the default button, pressing Enter in an edit does not start an import.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(false);
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setDefault(true);
}

CImportFromExcelDlg::~CImportFromExcelDlg()
{
    delete ui;
}

// Connected by its name through setupUi(), so the button and this slot must be renamed together.
void CImportFromExcelDlg::on_btnBrowse_clicked()
{
    const QString filter = fileDialogFilter(QStringLiteral("CSV/TXT files"),
                                            {QStringLiteral("*.csv"), QStringLiteral("*.txt")})
                           + QStringLiteral(";;") + allFilesDialogFilter();
    const QString path = QFileDialog::getOpenFileName(this, tr("Import CSV File"), QDir::homePath(), filter);
    // Cancelling the file picker returns an empty path. The text in the edit then stays, and
    // accept() takes the path from there.
    m_strCSVFilePath = path;
    if (!path.isEmpty())
        ui->lineEdit->setText(path);
}

// A folder or an unreadable file would import nothing and look like success.
bool CImportFromExcelDlg::checkFile(const QString &path)
{
    // The tests go from general to specific so that the message names the real cause. The last one
    // opens the file for reading as a trial, and it is closed again on leaving the branch.
    const QFileInfo info(path);
    QString problem;
    if (!info.exists())
        problem = tr("The file %1 does not exist.");
    else if (info.isDir())
        problem = tr("%1 is a folder. Please choose a .csv or .txt file.");
    else if (QFile file(path); !file.open(QIODevice::ReadOnly))
        problem = tr("The file %1 cannot be read.");
    if (problem.isEmpty())
        return true;
    showMsgBox(QMessageBox::Warning, windowTitle(), problem.arg(path), QMessageBox::Ok,
               QMessageBox::NoButton, this);
    return false;
}

// Each refusal returns without calling QDialog::accept(), which keeps the dialog open for a
// correction.
void CImportFromExcelDlg::accept()
{
    m_strCSVFilePath = ui->lineEdit->text().trimmed();
    if (m_strCSVFilePath.IsEmpty() || !checkFile(m_strCSVFilePath))
        return;
    m_nFieldCodeColumn = ui->edtFieldCol->text().toInt();
    m_nAmountColumn = ui->edtAmountCol->text().toInt();
    // toInt() gives 0 for text that is not a number, so "B" is refused like 0. Columns 1 and 3
    // pass; 2 and 2 do not.
    if (m_nFieldCodeColumn > 0 && m_nAmountColumn > 0 && m_nFieldCodeColumn != m_nAmountColumn)
        QDialog::accept();
}
