#include "windows/buildinfo.h"

QString buildDateText()
{
    // __DATE__ pads a one-digit day with a blank: "Nov  8 2026".
    return QStringLiteral("Build date: %1 %2")
        .arg(QString::fromLatin1(__DATE__).simplified(), QString::fromLatin1(__TIME__));
}

QString buildTag()
{
    return QStringLiteral("20261030");
}
