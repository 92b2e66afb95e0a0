#ifndef FILINGFILEBYTES_H
#define FILINGFILEBYTES_H

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>

// Opens the file as the filing flows do, lets write fill it (its result in
// *rc), closes it and returns its bytes; a marker text when the file could
// not be opened, closed or read back.
QByteArray writtenFilingFile(const QString &path, const char *mode, const std::function<int(FILE *)> &write, int *rc);
// The file's bytes, or "<missing>".
QByteArray fileBytes(const QString &path);

#endif
