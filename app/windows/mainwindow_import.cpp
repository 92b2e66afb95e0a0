#include "windows/mainwindow.h"

#include "autofill/dlgtddmain.h"
#include "document/corimport.h"
#include "document/individualtaxdata.h"
#include "filing/corfilereader.h"
#include "forms/formids.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"
#include "widgets/msgdialogs.h"
#include "windows/form_return.h"
#include "windows/filedialogseam.h"

#include <memory>

namespace {

// Offered by the auto-fill command in test mode with no return shown: the
// CRA's certification environment answers for test corporations only.
const char kCertificationTestBusinessNumber[] = "123456782RC0001";

const int kFullBusinessNumberField = 102;

void reportUnparsableCorFile(int code)
{
    showMsgBox(QMessageBox::Information, productTitle(),
               MainWindow::tr("Software cannot parse this .COR file, error code %1.").arg(code));
}

// The shown return's business number; a T2 without its nine digits gives
// only the program account part, which is no number to offer.
CString shownBusinessNumber(Form_Return *window)
{
    const QString number = window->formItemText(FORM_T2, kFullBusinessNumberField);
    return number.startsWith(QLatin1String("RC")) ? CString() : CString(number);
}

} // namespace

int MainWindow::importCorFile(const QString &path)
{
    T2FileInfoStruct info;
    int code = ReadCorFile(path.toUtf8().constData(), info);
    // A file without a single record is no filing file: nothing to ask about.
    if (code == COR_READ_OK && info.forms.empty())
        code = COR_IMPORT_NOTHING_KNOWN;
    if (code != COR_READ_OK) {
        reportUnparsableCorFile(code);
        return IMPORT_UNPARSABLE;
    }

    const int answer = AppQuestionBox(
        tr("Do you want to import this cor file as prior year data? so you can compare and help with current year "
           "data entry.\nChoose 'No' to import it as current data."),
        this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return IMPORT_CANCELLED;

    {
        WaitCursorScope wait;
        std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
        if (doc->FillFromCorFile(answer == QMessageBox::Yes, info, nullptr) > 0) {
            addReturnView(nullptr, doc.release());
            return IMPORT_SHOWN;
        }
    }
    // Records of forms this program does not keep only: never an empty return.
    reportUnparsableCorFile(COR_IMPORT_NOTHING_KNOWN);
    return IMPORT_UNPARSABLE;
}

void MainWindow::on_actionImport_from_cor_File_triggered()
{
    if (!canOpenMoreReturns())
        return;
    const QString start = app ? app->config.RetPath.m_str : QString();
    const QString path =
        askOpenFileName(this, tr("Import from .cor File"), start, tr(".cor files (*.cor);;All files (*.*)"));
    if (!path.isEmpty())
        importCorFile(path);
}

void MainWindow::on_actionAuto_Fill_AFR_triggered()
{
    CString businessNumber;
    if (Form_Return *window = currentReturnWindow())
        businessNumber = shownBusinessNumber(window);
    else if (app && app->config.MODEDEBUG)
        businessNumber = CString(kCertificationTestBusinessNumber);

    DlgTDDMain dialog(1, app ? &app->dbManager.database() : nullptr, businessNumber, this);
    // Through the message sink, so the batch mode and tests run it without a
    // modal loop of their own.
    const int result = runMsgDialog(&dialog, QMessageBox::NoIcon, businessNumber.qstr(), QMessageBox::NoButton);
    if (result != QDialog::Accepted || dialog.importFilePath.isEmpty())
        return;
    if (!canOpenMoreReturns())
        return;
    importCorFile(dialog.importFilePath);
}
