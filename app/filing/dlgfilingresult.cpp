/*
 * Shows the outcome of a filing and lets the user copy it. setResult must run before exec or a
 * copy, because copyText reads the text back from the widgets rather than from stored strings. The
 * copy button and exec both take their text from copyText, so the clipboard and the message sink
 * get the same heading and details.
 */
#include "filing/dlgfilingresult.h"

#include "ui_dlgfilingresult.h"

#include "filing/filingdialoghelpers.h"

#include "widgets/msgdialogs.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QToolTip>
#include <QUrl>

namespace {

// Plain text as HTML: escaped, its line breaks kept.
QString plainToHtml(QString text)
{
    // Pairs become one newline first, so "a\r\nb" ends as a<br>b with no carriage return left
    // over.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Escaping comes before the breaks go in; the other way round, the <br> tags would be escaped
    // too.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

DlgFilingResult::DlgFilingResult(const QString &title, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgFilingResult)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->lblOverview->setTextFormat(Qt::PlainText);
    ui->lblBottom->setTextFormat(Qt::PlainText);
    prepareLinkBrowser(ui->pteDetails);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCopy, &QPushButton::clicked, this, &DlgFilingResult::onCopyClicked);
}

DlgFilingResult::~DlgFilingResult()
{
    delete ui;
}

void DlgFilingResult::setResult(const QString &heading, const QString &text, const QString &linkLabel,
                                const QString &filePath)
{
    m_filePath = filePath;
    ui->lblOverview->setText(heading);
    ui->pteDetails->setHtml(QStringLiteral("<html><body>") + plainToHtml(text) + QStringLiteral("</body></html>"));
    ui->lblBottom->setText(linkLabel);
    setLinkLabel(ui->lblLink, QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded), filePath);
}

QString DlgFilingResult::copyText() const
{
    // The link label and the file path are left out of the copy.
    return ui->lblOverview->text() + QStringLiteral("\n\n") + ui->pteDetails->toPlainText() + QStringLiteral("\n\n");
}

void DlgFilingResult::onCopyClicked()
{
    QGuiApplication::clipboard()->setText(copyText());
    QToolTip::showText(QCursor::pos(), tr("Result copied!"));
}

int DlgFilingResult::exec()
{
    return runMsgDialog(this, QMessageBox::Information, copyText().trimmed(), QMessageBox::Close);
}
