/*
 * Runs the commands that make a new return, import last year's, search for return files and set
 * the background colour. The first two check the limit on open returns before asking for input,
 * build a document and pass it to addReturnView without a file. The search only notes the user's
 * choice and then uses the same open and import paths.
 */
#include "windows/mainwindow.h"
#include "ui_mainwindow.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"
#include "windows/dlgfindfiles.h"
#include "windows/dlgimportoption_info.h"
#include "windows/filedialogseam.h"
#include "windows/form_return.h"
#include "windows/newreturnwizard.h"
#include "windows/ppgdatanewreturnbasic.h"

#include <QColorDialog>
#include <QFileInfo>

#include <memory>

void MainWindow::actionNewReturn()
{
    if (!canOpenMoreReturns())
        return;
    PpgDataNewReturnBasic data;
    if (!runNewReturnWizard(data, this))
        return;
    WaitCursorScope wait;
    auto *doc = new IndividualTaxData;
    doc->CreateFromWizard(data);
    // The new window takes the document over, so it is not deleted here. The wait cursor object
    // lives until the method ends and so covers this step too.
    addReturnView(nullptr, doc);
}

void MainWindow::on_actionImport_Last_Year_s_Return_triggered()
{
    if (!canOpenMoreReturns())
        return;
    CString start;
    if (app)
        app->getDefaultImportPath(start);
    const QString path =
        askOpenFileName(this, tr("Import Return File"), start.m_str,
                        tr("*.t24 *.t25 *.t26 Return files (*.t24 *.t25 *.t26);;All files (*.*)"));
    if (!path.isEmpty())
        importLastYearReturn(path);
}

// Does not check the limit on open returns, so callers must do that first. The document is freed
// on each early return.
void MainWindow::importLastYearReturn(const QString &path)
{
    int error = 0;
    std::unique_ptr<IndividualTaxData> doc(OpenReturnFile(path, &error));
    if (!doc || error != IndividualTaxData::LOAD_OK) {
        AppMsgInformation(tr("Import prior year's return file failed, error = %1").arg(error));
        return;
    }
    // The folder is remembered even if the user then cancels the options dialog.
    if (app)
        app->lastImportPath = QFileInfo(path).canonicalPath();
    STRUCT_IMPORT_LASTYEAR_PARAM options;
    options.bNotChangeTYE = false;
    options.bKeepNotes = true;
    options.bKeepForms = false;
    options.keepCurrentValues = false;
    DlgImportOption_Info dialog(&options, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    doc->ImportLastYear(options);
    // release() hands the document to the new window. The null file keeps the rolled-over return
    // from being tied to last year's file.
    addReturnView(nullptr, doc.release());
}

void MainWindow::on_actionFindReturnFiles()
{
    // With two returns open there is no room for another, so the search is not started.
    if (openReturnCount > 1) {
        AppMsgInformation(tr("Please close a return file to proceed!"), this);
        return;
    }
    CString resultsFile;
    if (app)
        app->getLogFilePath(resultsFile, 2);
    // The chosen file is opened once the search dialog has closed, so that
    // no return window or import question comes up behind it.
    QString chosen;
    bool importChosen = false;
    {
        DlgFindFiles dialog(tr("Find Return Files"), resultsFile.m_str, this);
        // The lambdas write to locals declared outside the dialog's block, which therefore outlive
        // it. If several requests arrive, the last one wins.
        connect(&dialog, &DlgFindFiles::openReturnRequested, this, [&](const QString &path) {
            chosen = path;
            importChosen = false;
        });
        connect(&dialog, &DlgFindFiles::importReturnRequested, this, [&](const QString &path) {
            chosen = path;
            importChosen = true;
        });
        dialog.exec();
    }
    if (chosen.isEmpty())
        return;
    // openReturnFile checks the limit itself, while importLastYearReturn relies on the check made
    // here.
    if (!importChosen)
        openReturnFile(chosen);
    else if (canOpenMoreReturns())
        importLastYearReturn(chosen);
}

void MainWindow::on_actionBackground_Color_triggered()
{
    QColorDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored as text in the form #rrggbb, so pure red becomes #ff0000.
    if (app)
        app->config.BKColor = dialog.selectedColor().name();
    // Other open returns take the colour when their pages are next built.
    if (openReturnCount > 0)
        if (Form_Return *window = currentReturnWindow())
            window->applyColorTheme();
}
