#ifndef FILINGRESULTRECORDER_H
#define FILINGRESULTRECORDER_H

#include "msgrecorder.h"

#include <QList>
#include <QString>
#include <QStringList>

// A result dialog as the user saw it.
struct ShownFilingResult
{
    QString title;
    QString heading;
    QString details;     // as plain text
    QString detailsHtml; // as the browser holds it
    QString linkLabel;
    QString link;        // the link label's rich text
    QString filePath;
};

// Records every message and answers it without a modal loop; the result
// dialogs of the web filings are read while they are up.
class FilingResultRecorder : public MsgRecorder
{
public:
    FilingResultRecorder();

    QList<ShownFilingResult> results;
    // The texts of the plain message boxes, in order.
    QStringList messages() const;
};

// The href of a label's only link; empty when it has none.
QString linkTarget(const QString &richText);
// Number of links in a rich text.
int linkCount(const QString &richText);

#endif
