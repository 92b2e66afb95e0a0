#include "windows/mainwindow.h"
#include "ui_mainwindow.h"

#include "windows/form_return.h"

// Their slot names carry no signal, so the layout cannot connect them.
void MainWindow::connectFilingCommands()
{
    connect(ui->actionValidate_Return, &QAction::triggered, this, &MainWindow::on_actionValidateReturn);
    connect(ui->actionT2Cor, &QAction::triggered, this, &MainWindow::on_actionT2Cor);
}

void MainWindow::on_actionValidateReturn()
{
    if (Form_Return *window = currentReturnWindow())
        window->validateReturn(1, true, false);
}

void MainWindow::on_actionT2Cor()
{
    Form_Return *window = currentReturnWindow();
    if (window && ensureWorkingFolder(nullptr))
        window->fileT2Internet();
}
