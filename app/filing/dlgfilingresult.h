#ifndef DLGFILINGRESULT_H
#define DLGFILINGRESULT_H

#include <QDialog>
#include <QString>

namespace Ui {
class DlgFilingResult;
}

// The outcome of a web filing: a heading, the details, and a link to the
// log file that holds the exchange.
class DlgFilingResult : public QDialog
{
    Q_OBJECT
public:
    DlgFilingResult(const QString &title, QWidget *parent);
    ~DlgFilingResult() override;

    // The heading, text and link label are shown as plain text, whatever
    // they hold: they carry the services' texts. Only the link to the file
    // is a link.
    void setResult(const QString &heading, const QString &text, const QString &linkLabel, const QString &filePath);

    QString filePath() const { return m_filePath; }

    // Runs through the message sink, so a test or batch run sees the
    // outcome without a modal loop.
    int exec() override;

public slots:
    void onCopyClicked();

private:
    QString copyText() const;

    Ui::DlgFilingResult *ui;
    QString m_filePath;
};

#endif
