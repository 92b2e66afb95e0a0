/*
 * Provides the check that output commands make first, a shown return and a usable working folder,
 * and opens the preferences where that folder is set.
 */
#include "windows/mainwindow.h"

#include "filing/filingfile.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "util/filehelpers.h"
#include "widgets/msgdialogs.h"
#include "windows/form_return.h"
#include "windows/preferencedlg.h"

bool MainWindow::ensureWorkingFolder(QWidget *msgParent)
{
    // No application object gives an empty folder name, refused like a folder that cannot be made.
    const CString folder = app ? app->config.RetPdfPath : CString();
    if (!folder.IsEmpty() && makeFolderExists(folder))
        return true;
    AppMsgInformation(cannotWriteWorkingFolderText(folder.m_str), msgParent);
    return false;
}

Form_Return *MainWindow::shownWindowForOutput(QWidget *msgParent)
{
    Form_Return *window = currentReturnWindow();
    // The window is tested first, so with no return shown no folder message appears.
    return window && ensureWorkingFolder(msgParent) ? window : nullptr;
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dialog(this);
    runMsgDialog(&dialog, QMessageBox::NoIcon, dialog.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel);
}
