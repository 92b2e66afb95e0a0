#ifndef DLGCHANGEFORMORDER_H
#define DLGCHANGEFORMORDER_H

#include <QDialog>
#include <QVector>

class IndividualTaxData;
struct STRUCT_TAXFORM_ENTRY;

namespace Ui {
class DlgChangeFormOrder;
}

// Reorders the forms of a return; the summary forms keep their places.
class DlgChangeFormOrder : public QDialog
{
    Q_OBJECT
public:
    // The return is not owned and must outlive the dialog.
    DlgChangeFormOrder(IndividualTaxData *doc, QWidget *parent = nullptr);
    ~DlgChangeFormOrder() override;

private slots:
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_buttonBox_accepted();

private:
    void moveCurrentRow(int by);

    Ui::DlgChangeFormOrder *ui;
    IndividualTaxData *m_pDoc;
    // The listed entries, in the order of the list's rows.
    QVector<STRUCT_TAXFORM_ENTRY *> m_entries;
    int m_count = 0;
};

#endif
