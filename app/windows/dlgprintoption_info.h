#ifndef DLGPRINTOPTION_INFO_H
#define DLGPRINTOPTION_INFO_H

#include <QDialog>

namespace Ui {
class DlgPrintOption_Info;
}

// The options of one print run. The options live for the whole run of the
// program, so the next opening shows what was chosen last; they are not saved.
class DlgPrintOption_Info : public QDialog
{
    Q_OBJECT
public:
    explicit DlgPrintOption_Info(QWidget *parent = nullptr);
    ~DlgPrintOption_Info() override;

    static bool s_bCurrentFormOnly;
    static int s_nClientLetter; // -1 until first taken, then 0 or 1
    static bool s_bInvoice;
    static bool s_bExcludeNote;
    static bool s_bOldGIFI;
    static bool s_bBarcodePrint;
    static bool s_bExcludeLastYearCompare;

private slots:
    void on_btnPrint_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DlgPrintOption_Info *ui;
};

#endif
