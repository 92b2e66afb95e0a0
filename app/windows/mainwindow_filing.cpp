/*
 * Starts validation and T2 internet filing on the shown return, doing nothing when no window is
 * available.
 */
#include "windows/mainwindow.h"

#include "windows/form_return.h"

void MainWindow::on_actionValidateReturn()
{
    if (Form_Return *window = currentReturnWindow())
        window->validateReturn(1, true, false);
}

void MainWindow::on_actionT2Cor()
{
    if (Form_Return *window = shownWindowForOutput(nullptr))
        window->fileT2Internet();
}
