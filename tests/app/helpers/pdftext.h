#ifndef PDFTEXT_H
#define PDFTEXT_H

#include <QString>

// The text of a PDF as poppler's pdftotext reads it (runs of blanks come out
// as one, pages end in a form feed), or a line saying why it could not be
// read.
QString pdfText(const QString &path);

#endif
