/*
 * Hands the AT1 and T1135 filing commands to the shown return window; AT1 also needs a writable
 * working folder.
 */
#include "windows/mainwindow.h"

#include "forms/formids.h"
#include "windows/form_return.h"

void MainWindow::on_actionAlberta_AT1_NetFile_triggered()
{
    if (Form_Return *window = shownWindowForOutput(nullptr))
        window->fileAT1NetFile();
}

void MainWindow::on_actionFilingT1135()
{
    if (Form_Return *window = currentReturnWindow())
        window->fileT1135Online(FORM_T1135);
}
