#ifndef DLGFILINGTERM_H
#define DLGFILINGTERM_H

#include "core/cstring.h"

#include <QDialog>

class QAbstractButton;

namespace Ui {
class DlgFilingTerm;
}

// The terms and conditions of a filing; OK goes on only with the agreement
// box ticked.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    explicit DlgFilingTerm(QWidget *parent);
    ~DlgFilingTerm() override;

    // termsResource: the terms as an HTML body in the program's resources
    // (":/net/net/termcif.txt" for internet filing).
    void initTerms(const QString &agreementText, const CString &link, const CString &title,
                   const char *termsResource);

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::DlgFilingTerm *ui;
};

#endif
