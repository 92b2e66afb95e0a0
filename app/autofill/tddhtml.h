#ifndef TDDHTML_H
#define TDDHTML_H

#include "core/cstring.h"

#include <QString>

// Pieces of the auto-fill pages. Every value and label is escaped for HTML:
// the values come from the CRA service.

// "label: value<br>"; nothing for an empty value.
void appendHtmlLine(QString &html, const CString &value, const char *label);
// One table row of label and value; nothing for an empty value.
void appendHtmlRow(QString &html, const CString &value, const char *label);
QString htmlText(const CString &value);

#endif
