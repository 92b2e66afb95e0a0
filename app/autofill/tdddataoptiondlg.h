#ifndef TDDDATAOPTIONDLG_H
#define TDDDATAOPTIONDLG_H

#include <QDialog>

struct TDDDataChoices;

namespace Ui {
class TDDDataOptionDlg;
}

// The parts to fetch, chosen from what the service offers.
class TDDDataOptionDlg : public QDialog
{
    Q_OBJECT
public:
    TDDDataOptionDlg(const TDDDataChoices &choices, QWidget *parent);
    ~TDDDataOptionDlg() override;

    bool getT2Return = true;
    int t2ReturnIndex = 0;
    bool getT2Balances = true;
    bool getAccountBalances = true;
    bool getBNData = true;
    bool getNOA = true;
    int noaIndex = 0;

public slots:
    void accept() override;

private:
    Ui::TDDDataOptionDlg *ui;
};

#endif
