#ifndef DLGTDDMAIN_H
#define DLGTDDMAIN_H

#include "autofill/tdddataentriesmodel.h"
#include "core/cstring.h"

#include <QDialog>
#include <QSortFilterProxyModel>
#include <QString>

class QModelIndex;
class QSqlDatabase;

namespace Ui {
class DlgTDDMain;
}

// The stored auto-fill data: fetch new data, view a page, hand a return file
// back for import, remove an entry.
//
// A return file chosen with View/Import ends the dialog accepted with its
// path in importFilePath (also sent with corFileChosen); the caller reads
// it as a return.
class DlgTDDMain : public QDialog
{
    Q_OBJECT
public:
    DlgTDDMain(int databaseAvailable, QSqlDatabase *db, const CString &businessNumber, QWidget *parent);
    ~DlgTDDMain() override;

    int loadEntries();
    bool findEntryFile(int id, CString &businessNumber, CString &filePath);
    // 1 deleted, 0 not deleted, -1 without a database.
    int deleteEntryRecord(int id);

    QString importFilePath;

signals:
    void corFileChosen(const QString &path);

private slots:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();
    void onTableViewClicked(const QModelIndex &index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reloadEntries();
    // The model row of the first selected row, -1 for none.
    int selectedRow() const;
    bool databaseAvailable() const { return m_databaseAvailable == 1 && m_db; }

    TDDDataEntriesModel m_model;
    QSortFilterProxyModel m_proxy;
    CString m_businessNumber;
    QSqlDatabase *m_db;
    int m_lastClickedRow = -1;
    int m_databaseAvailable;
    Ui::DlgTDDMain *ui;
};

#endif
