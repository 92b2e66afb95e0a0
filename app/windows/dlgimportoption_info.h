#ifndef DLGIMPORTOPTION_INFO_H
#define DLGIMPORTOPTION_INFO_H

#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;

namespace Ui {
class DlgImportOption_Info;
}

// The options of the import of last year's return: shows the caller's
// flags and writes them back only when the user presses "Import Return".
class DlgImportOption_Info : public QDialog
{
    Q_OBJECT
public:
    // The options are not owned and must outlive the dialog.
    DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent = nullptr);
    ~DlgImportOption_Info() override;

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    STRUCT_IMPORT_LASTYEAR_PARAM *m_pOptions;
    Ui::DlgImportOption_Info *ui;
};

#endif
