/*
 * Shows the known return files in a table and turns clicks, keys and menu choices into calls on
 * app and mainWindow. The filter text goes to app, which loads the matching entries, while the
 * proxy between returnFileModel and the table does the sorting. Row numbers in the view therefore
 * differ from model rows once a header is clicked, and each path from a selection to a file maps
 * through the proxy first. The table gets its model on the first show, not in the constructor.
 */
#include "windows/viewintroduction.h"
#include "ui_viewintroduction.h"

#include "platform/platformhelpers.h"
#include "shell/tabwndapp.h"
#include "widgets/msgdialogs.h"
#include "widgets/tableviews.h"
#include "windows/mainwindow.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>

namespace {
// Widths in pixels of columns 0 and 1, applied on the first show; the last column stretches over
// what is left.
const int kNameColumnWidth = 508;
const int kTimeColumnWidth = 168;
} // namespace

ViewIntroduction::ViewIntroduction(TabWndApp *app_, MainWindow *mainWindow_, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ViewIntroduction)
    , mainWindow(mainWindow_)
    , app(app_)
{
    // Must come before any use of ui. It also connects the on_<widget>_<signal> slots by object
    // name, so renaming a widget or such a slot breaks the connection without a compile error.
    ui->setupUi(this);
    ui->prefButton->setIcon(QIcon(QStringLiteral(":/images/images/icon_setting.ico")));
    ui->newButton->setIcon(QIcon(QStringLiteral(":/images/images/icon_blank.ico")));

    QTableView *table = ui->tableView;
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; height:24;}"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSortingEnabled(true);
    // Names and paths are shown as they are, never as markup.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // With this policy a right click arrives as a signal whose position is in this widget's
    // coordinates, which is why ShowContextMenu maps it with its own mapToGlobal.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ViewIntroduction::ShowContextMenu);
}

// Frees the struct of pointers; the widgets themselves are children of the page and go with it.
ViewIntroduction::~ViewIntroduction()
{
    delete ui;
}

void ViewIntroduction::reload(const QString &filter)
{
    if (app)
        app->loadReturnFileEntries(filter);
}

// A model row, not a view row, because returnFileModel and removeReturnFileEntry are indexed by
// it.
int ViewIntroduction::selectedModelRow() const
{
    return selectedSourceRow(ui->tableView, proxy);
}

QString ViewIntroduction::selectedFilePath() const
{
    const int row = selectedModelRow();
    return row < 0 || !app ? QString() : app->returnFileModel.getFilePath(row);
}

// An empty path stays empty instead of going through QFileInfo, so callers can test the result for
// "nothing selected".
QString ViewIntroduction::selectedFolder() const
{
    const QString path = selectedFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// Takes an index of the proxy, not of returnFileModel. An invalid index is accepted and ignored,
// so callers can pass on an empty selection unchecked.
void ViewIntroduction::openProxyRow(const QModelIndex &proxyIndex)
{
    if (!mainWindow || !app || !mainWindow->canOpenMoreReturns() || !proxyIndex.isValid())
        return;
    const QString path = app->returnFileModel.getFilePath(proxy.mapToSource(proxyIndex).row());
    if (!path.isEmpty())
        mainWindow->openReturnFile(path);
}

void ViewIntroduction::on_edtFilter_textChanged(const QString &text)
{
    reload(text);
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    // Clearing a filter that holds text emits textChanged, and that slot does the reload; no
    // second reload is needed here.
    ui->edtFilter->clear();
}

QModelIndex ViewIntroduction::selectedProxyRow() const
{
    // The table has no selection model until showEvent gives it a model, hence the null check.
    const QItemSelectionModel *selection = ui->tableView->selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

void ViewIntroduction::on_openButton_clicked()
{
    openProxyRow(selectedProxyRow());
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex &index)
{
    openProxyRow(index);
}

void ViewIntroduction::on_newButton_clicked()
{
    if (mainWindow)
        mainWindow->actionNewReturn();
}

void ViewIntroduction::on_importButton_clicked()
{
    if (mainWindow)
        mainWindow->on_actionImport_Last_Year_s_Return_triggered();
}

void ViewIntroduction::on_prefButton_clicked()
{
    if (mainWindow)
        mainWindow->on_actionPreference_triggered();
}

void ViewIntroduction::on_delButton_clicked()
{
    const int row = selectedModelRow();
    if (row < 0) {
        showMsgBox(QMessageBox::Information, tr("Remove Return"), tr("Please choose a return file entry first."),
                   QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    // Starts false, so the file on disk is kept unless the dialog sets it.
    bool deleteFile = false;
    if (!COneQOneChkboxDialog::showDialog(tr("Remove file entry from history list"),
                                          tr("Please confirm to remove the entry of this return file?"),
                                          tr("Also remove the file from hard drive"), &deleteFile,
                                          QMessageBox::Warning, this))
        return;
    if (app)
        app->removeReturnFileEntry(row, deleteFile);
}

void ViewIntroduction::ShowContextMenu(const QPoint &pos)
{
    // The position just places the menu: both actions work on the selected row, not on the one
    // under the cursor. exec runs until the menu closes, so the menu can live on the stack.
    QMenu menu(QCoreApplication::translate("ViewIntroduction", "Context menu"), this);
    menu.addAction(tr("Open containing folder"), this, &ViewIntroduction::gotoSelectedFolder);
    menu.addAction(tr("Copy containing folder path"), this, &ViewIntroduction::copySelectedFolder);
    menu.exec(mapToGlobal(pos));
}

void ViewIntroduction::gotoSelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        showInFolder(folder);
}

void ViewIntroduction::copySelectedFolder()
{
    // With no row selected the clipboard keeps what it had.
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        QGuiApplication::clipboard()->setText(folder);
}

void ViewIntroduction::keyPressEvent(QKeyEvent *event)
{
    // Every key that reaches the page is taken; Return on the table opens.
    event->accept();
    if (event->key() != Qt::Key_Return || !ui->tableView->hasFocus())
        return;
    const QModelIndex selected = selectedProxyRow();
    if (selected.isValid())
        openProxyRow(selected);
}

void ViewIntroduction::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Runs on each show, so the list is refreshed with the current filter whenever the page comes
    // back.
    reload(ui->edtFilter->text());
    if (!shownOnce) {
        if (app)
            proxy.setSourceModel(&app->returnFileModel);
        ui->tableView->setModel(&proxy);
        // The loader's order (newest first) until the user clicks a header.
        ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        // Widths can be set only now: before setModel the header has no sections.
        ui->tableView->setColumnWidth(0, kNameColumnWidth);
        ui->tableView->setColumnWidth(1, kTimeColumnWidth);
        shownOnce = true;
        return;
    }
    // Drops the selection made before the reload, which could otherwise rest on a row that now
    // holds another entry.
    ui->tableView->reset();
}

void ViewIntroduction::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
