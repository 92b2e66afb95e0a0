// The main window's print and e-signature commands, handed to the shown
// return window.

#include "forms/formids.h"
#include "windows/form_return.h"
#include "windows/mainwindow.h"

void MainWindow::on_actionGenerate_Print_pdf_Files_triggered()
{
    // The message about an unusable folder, if one is needed, gets this window as its parent.
    if (Form_Return *shown = shownWindowForOutput(this))
        shown->printPdfFiles();
}

void MainWindow::on_actionAlberta_AT1_RSI_Print_triggered()
{
    if (Form_Return *shown = shownWindowForOutput(nullptr))
        shown->printAT1RSI();
}

void MainWindow::on_actionSendT183CorpESignature()
{
    if (Form_Return *shown = currentReturnWindow())
        shown->requestT183CorpESignature();
}

void MainWindow::on_actionAttachDoc()
{
    Form_Return *shown = currentReturnWindow();
    if (!shown)
        return;
    // These starting values match no form, so a selection that leaves them unchanged leads to the
    // T2 report.
    int category = -1;
    int formType = 0;
    shown->getSelectedFormItem(&category, &formType, nullptr);
    // The form type counts only together with the FROM_FORM category; every other selection
    // attaches the documents to the T2 report.
    const bool t1135 = category == int(FROM_FORM) && formType == FORM_T1135;
    shown->attachDocumentsToFilingReport(t1135 ? FORM_T1135 : FORM_T2);
}
