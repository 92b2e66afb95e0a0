/*
 * Declares a dialog that returns the wanted parts as flags, plus a list position for the return
 * and for the notice.
 */
#ifndef TDDDATAOPTIONDLG_H
#define TDDDATAOPTIONDLG_H

#include "core/cstring.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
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

    // Start values, replaced by accept() with the state of the widgets.
    bool getT2Return = true;
    // Position in availableReturns from 0; -1 once accepted with no return offered.
    int t2ReturnIndex = 0;
    bool getT2Balances = true;
    bool getAccountBalances = true;
    bool getBNData = true;
    bool getNOA = true;
    // The same for availableNOAs.
    int noaIndex = 0;

public slots:
    void accept() override;

private:
    static QString itemText(int index, const CString &yearEnd, const CString &detail);
    static void offer(QCheckBox *check, QComboBox *combo, const QStringList &items, bool &wanted, int index);

    Ui::TDDDataOptionDlg *ui;
};

#endif
