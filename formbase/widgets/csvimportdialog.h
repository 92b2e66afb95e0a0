#ifndef CSVIMPORTDIALOG_H
#define CSVIMPORTDIALOG_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <QDialog>

namespace Ui {
class CImportFromExcelDlg;
}

// Asks for a CSV file and the 1-based columns of the GIFI code and the
// amount; the page reads the members after an accepted run and imports.
class FORMBASE_EXPORT CImportFromExcelDlg : public QDialog
{
    Q_OBJECT
public:
    // The title is not used: the window title is fixed by the layout.
    CImportFromExcelDlg(const QString &title, QWidget *parent);
    ~CImportFromExcelDlg() override;

    bool m_bImport = true;
    CString m_strCSVFilePath;
    int m_nFieldCodeColumn = 0;
    int m_nAmountColumn = 0;

private slots:
    void on_btnBrowse_clicked();
    void accept() override;

private:
    bool checkFile(const QString &path);

    Ui::CImportFromExcelDlg *ui;
};

#endif
