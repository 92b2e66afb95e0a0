#ifndef SUPPORTUPLOADDIALOG_H
#define SUPPORTUPLOADDIALOG_H

#include "formbase_global.h"

#include <QDialog>

namespace Ui {
class DlgSendFileForHelp;
}

// Collects the e-mail address and short message sent with a file to the
// support team; the caller reads both after the dialog is accepted.
class FORMBASE_EXPORT DlgSendFileForHelp : public QDialog
{
    Q_OBJECT
public:
    DlgSendFileForHelp(const char *utf8Title, QWidget *parent);
    ~DlgSendFileForHelp() override;

    QString m_strEmail;
    QString m_strMessage;
    QString m_strTitle;

public slots:
    void accept() override;

private:
    Ui::DlgSendFileForHelp *ui;
};

#endif
