#ifndef DLGSIGVAULTAFTERPRINT_H
#define DLGSIGVAULTAFTERPRINT_H

#include <QDialog>
#include <QString>

namespace Ui {
class DlgSigvaultAfterPrint;
}

// Shown after a print: links to the printed file and takes the taxpayer's
// e-mail address for an e-delivery or, for the T183 Corp alone, an
// e-signature request. The caller sends on acceptance.
class DlgSigvaultAfterPrint : public QDialog
{
    Q_OBJECT
public:
    DlgSigvaultAfterPrint(bool eDelivery, const QString &link, const QString &email, QWidget *parent = nullptr);
    ~DlgSigvaultAfterPrint() override;

    // The initial address; after an accepted close, the one typed, trimmed.
    const QString &email() const { return m_email; }
    bool isEDelivery() const { return m_eDelivery; }

public slots:
    // Closes only with a well-formed address; otherwise stays open.
    void accept() override;

private:
    QString m_email;
    Ui::DlgSigvaultAfterPrint *ui;
    int m_eDelivery;
};

#endif
