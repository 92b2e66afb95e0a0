/*
 * Copies each web filing result dialog into a plain struct when the recorder is handed it, so
 * tests can check the texts after the dialog is gone. The free functions pick links out of the
 * stored rich text.
 */
#include "filingresultrecorder.h"

#include "filing/dlgfilingresult.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>

FilingResultRecorder::FilingResultRecorder()
    : MsgRecorder(QMessageBox::Ok)
{
    onDialog = [this](QDialog *dialog) {
        // Other dialogs are accepted too, but leave no entry in results.
        if (auto *shown = qobject_cast<DlgFilingResult *>(dialog)) {
            ShownFilingResult r;
            r.title = shown->windowTitle();
            r.heading = shown->findChild<QLabel *>("lblOverview")->text();
            auto *details = shown->findChild<QTextBrowser *>("pteDetails");
            r.details = details->toPlainText();
            r.detailsHtml = details->toHtml();
            r.linkLabel = shown->findChild<QLabel *>("lblBottom")->text();
            r.link = shown->findChild<QLabel *>("lblLink")->text();
            r.filePath = shown->filePath();
            results << r;
        }
        return int(QDialog::Accepted);
    };
}

QStringList FilingResultRecorder::messages() const
{
    QStringList texts;
    for (const Entry &e : entries) {
        if (!e.wasDialog)
            texts << e.text;
    }
    return texts;
}

QString linkTarget(const QString &richText)
{
    // Matches only when href is the sole attribute: <a href="a.pdf"> gives a.pdf, while a tag that
    // also has a class gives an empty string.
    const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\">"));
    const QRegularExpressionMatch m = href.match(richText);
    return m.hasMatch() ? m.captured(1) : QString();
}

int linkCount(const QString &richText)
{
    // The blank after the a keeps tags such as <abbr> out of the count.
    return richText.count(QRegularExpression(QStringLiteral("<a\\s"), QRegularExpression::CaseInsensitiveOption));
}
