#ifndef ADDTAXFORMDLG_H
#define ADDTAXFORMDLG_H

#include "forms/formregistry.h"

#include <QDialog>

namespace Ui {
class AddTaxFormDlg;
}

// Picks one form to add to the open return, by a quick button or from the
// filtered list of every federal and provincial form. Only chooses: the
// return window adds the form.
class AddTaxFormDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AddTaxFormDlg(QWidget *parent = nullptr);
    ~AddTaxFormDlg() override;

    // The form chosen; 0 when the dialog was not accepted or the first
    // entry, "Choose a Form Type", was current.
    int getSelectedFormType() const;

    // Set by the GIFI Schedule 101 button; read by the caller after exec().
    bool m_bOpeningBalance = false;

private slots:
    void on_edtFilter_textChanged(const QString &text);
    void on_btnClear_clicked();
    void on_btnAddSch101();
    void on_btnAddSch3();
    void on_btnAddSch4();
    void on_btnAddSch7();
    void on_btnAddSch8();
    void on_btnAddSch23();
    void on_btnAddSch50();

private:
    void loadTaxForms();
    void chooseAndAccept(ENUMTYPE_FORM form);

    Ui::AddTaxFormDlg *ui;
    bool m_bQuickChoice = false;
    ENUMTYPE_FORM m_quickForm = ENUMTYPE_FORM_NONE;
};

#endif
