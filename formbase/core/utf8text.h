#ifndef UTF8TEXT_H
#define UTF8TEXT_H

#include "formbase_global.h"

#include <QByteArray>
#include <QString>

// The UTF-8 bytes of text, stopping before its first U+0000 and cut at the
// last whole character that fits in maxBytes, so a fixed-width slot never
// ends in half a character. A negative maxBytes means no limit.
FORMBASE_EXPORT QByteArray utf8Prefix(const QString &text, int maxBytes = -1);

#endif
