#include "windows/mainwindow.h"

#include "forms/formids.h"
#include "windows/form_return.h"

void MainWindow::on_actionAlberta_AT1_NetFile_triggered()
{
    Form_Return *window = currentReturnWindow();
    if (!window || !ensureWorkingFolder(nullptr))
        return;
    window->fileAT1NetFile();
}

void MainWindow::on_actionFilingT1135()
{
    if (Form_Return *window = currentReturnWindow())
        window->fileT1135Online(FORM_T1135);
}
