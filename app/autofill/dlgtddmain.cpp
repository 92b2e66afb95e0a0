/*
 * Lists the stored auto-fill entries in a table and acts on the selected one. The entries live in
 * m_model and the view shows them through m_proxy, so the New, View and Remove handlers first turn
 * the selected view row back into a model row. Showing the dialog fills the model and a download
 * that saved records fills it again, while a removal takes out just the one row.
 */
#include "autofill/dlgtddmain.h"
#include "ui_dlgtddmain.h"

#include "autofill/dlgtddentersin.h"
#include "autofill/dlgtddprogresswait.h"
#include "autofill/tddstorage.h"
#include "autofill/tddtaxdataonecorp.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "widgets/msgdialogs.h"
#include "widgets/tableviews.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QUrl>

DlgTDDMain::DlgTDDMain(int databaseAvailable, QSqlDatabase *db, const CString &businessNumber, QWidget *parent)
    : QDialog(parent), m_businessNumber(businessNumber), m_db(db), m_databaseAvailable(databaseAvailable),
      ui(new Ui::DlgTDDMain)
{
    ui->setupUi(this);
    m_proxy.setFilterKeyColumn(2);
    connect(ui->tableView, &QTableView::clicked, this, &DlgTDDMain::onTableViewClicked);
}

DlgTDDMain::~DlgTDDMain()
{
    delete ui;
}

int DlgTDDMain::loadEntries()
{
    return databaseAvailable() ? loadTaxDataEntries(m_db, m_model) : 0;
}

bool DlgTDDMain::findEntryFile(int id, CString &businessNumber, CString &filePath)
{
    return databaseAvailable() && findTaxDataEntryFile(m_db, id, businessNumber, filePath);
}

int DlgTDDMain::deleteEntryRecord(int id)
{
    if (!databaseAvailable())
        return -1;
    return deleteTaxDataEntry(m_db, id);
}

void DlgTDDMain::reloadEntries()
{
    m_model.clearEntries();
    // A row number kept from the old list would make the first click on that row of the new list
    // clear the selection instead of setting it.
    m_lastClickedRow = -1;
    if (m_databaseAvailable == 1)
        loadEntries();
}

void DlgTDDMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    reloadEntries();
    m_proxy.setSourceModel(&m_model);
    ui->tableView->setModel(&m_proxy);
    const int widths[] = {120, 140, 90, 100, 270};
    for (int column = 0; column < 5; ++column)
        ui->tableView->setColumnWidth(column, widths[column]);
}

int DlgTDDMain::selectedRow() const
{
    return selectedSourceRow(ui->tableView, m_proxy);
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnNew_clicked()
{
    // With no selection selectedRow() gives -1 and entryAt() gives null, so the number used last
    // stays the suggestion.
    if (const TDDDataEntry *entry = m_model.entryAt(selectedRow()))
        m_businessNumber = entry->businessNumber;

    const TabWndApp *app = GetTabWndApp();
    // A configured data file takes the place of the download, so the service key is demanded only
    // without one.
    const bool fromFile = app && !app->config.TDDDataFile.IsEmpty();
    if (!fromFile && !TddWebService::hasServiceKey()) {
        AppMsgInformation(TddWebService::missingServiceKeyText(), this);
        return;
    }

    DlgTDDEnterSin enter(m_businessNumber, this);
    if (enter.exec() != QDialog::Accepted)
        return;
    m_businessNumber = enter.businessNumber;

    DlgTDDProgressWait progress(1, enter.businessNumber.qstr(), this);
    progress.exec();
    // recordsSaved tells whether the table is out of date; the result of exec() does not, because
    // the progress dialog ends by closing itself after a success too.
    if (progress.recordsSaved)
        reloadEntries();
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry *entry = m_model.entryAt(selectedRow());
    if (!entry)
        return;
    CString businessNumber;
    CString path;
    // Without a database the path stays empty, which the test below catches together with a file
    // gone from the disk.
    findEntryFile(entry->id, businessNumber, path);
    const QFileInfo file(path.qstr());
    if (path.IsEmpty() || !file.exists()) {
        gMsgInformation(tr("cannot find the file!"), this);
        return;
    }
    // The path is stored before the signal and accept(), so the caller finds it by either route.
    // Other file types open in the program the desktop has for them.
    if (file.suffix().compare(QLatin1String("cor"), Qt::CaseInsensitive) == 0) {
        importFilePath = path.qstr();
        emit corFileChosen(importFilePath);
        accept();
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void DlgTDDMain::on_btnRemove_clicked()
{
    const int row = selectedRow();
    const TDDDataEntry *entry = m_model.entryAt(row);
    if (!entry)
        return;
    // The id has to be read before removeEntryAt(), which frees the entry.
    deleteEntryRecord(entry->id);
    m_model.removeEntryAt(row);
    m_lastClickedRow = -1;
}

void DlgTDDMain::onTableViewClicked(const QModelIndex &index)
{
    const int row = index.row();
    // The view has already selected the clicked row when this runs, so a selection alone does not
    // mean a second click; the remembered row does. Clicking row 3 twice stores 3 and then clears
    // the selection and stores -1, so a third click selects it again.
    if (selectedRow() >= 0 && row == m_lastClickedRow) {
        ui->tableView->clearSelection();
        ui->tableView->setCurrentIndex(QModelIndex());
        m_lastClickedRow = -1;
        return;
    }
    m_lastClickedRow = row;
}
