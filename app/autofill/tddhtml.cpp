/*
 * Joins labels and values into lines or table rows, with both escaped and only the tags added as
 * markup.
 */
#include "autofill/tddhtml.h"

QString htmlText(const CString &value)
{
    return value.qstr().toHtmlEscaped();
}

void appendHtmlLine(QString &html, const CString &value, const char *label)
{
    // An empty value drops its label too, so no bare label appears.
    if (value.IsEmpty())
        return;
    html += QString::fromUtf8(label).toHtmlEscaped() + QStringLiteral(": ") + htmlText(value)
            + QStringLiteral("<br>\n");
}

void appendHtmlRow(QString &html, const CString &value, const char *label)
{
    if (value.IsEmpty())
        return;
    html += QStringLiteral("<tr><td>") + QString::fromUtf8(label).toHtmlEscaped() + QStringLiteral("</td><td>")
            + htmlText(value) + QStringLiteral("</td></tr>\n");
}
