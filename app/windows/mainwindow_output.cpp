#include "windows/mainwindow.h"

#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "util/filehelpers.h"
#include "widgets/msgdialogs.h"
#include "windows/preferencedlg.h"

#include <QDir>

bool MainWindow::ensureWorkingFolder(QWidget *msgParent)
{
    const CString folder = app ? app->config.RetPdfPath : CString();
    if (!folder.IsEmpty() && makeFolderExists(folder))
        return true;
    AppMsgInformation(tr("Quorvin cannot write to the working folder (%1). Please allow write access to software "
                         "from system settings. (e.g. Controlled folder access, Anti-virus settings, System "
                         "preference)")
                          .arg(QDir::toNativeSeparators(folder.m_str)),
                      msgParent);
    return false;
}

void MainWindow::on_actionPreference_triggered()
{
    PreferenceDlg dialog(this);
    runMsgDialog(&dialog, QMessageBox::NoIcon, dialog.windowTitle(), QMessageBox::Ok | QMessageBox::Cancel);
}
