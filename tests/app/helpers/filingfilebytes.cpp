/*
 * Runs a writer through the program's own open and close calls, then reads the result back as
 * bytes.
 */
#include "filingfilebytes.h"

#include "filing/filingfile.h"

#include <QFile>

QByteArray writtenFilingFile(const QString &path, const char *mode, const std::function<int(FILE *)> &write, int *rc)
{
    FILE *file = openFilingFile(CString(path), mode);
    // *rc keeps the caller's value when the open fails.
    if (!file)
        return "<not opened>";
    *rc = write(file);
    if (closeFilingFile(file) != FILING_FILE_OK)
        return "<not closed>";
    return fileBytes(path);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
