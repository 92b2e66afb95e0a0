#include "util/texthelpers.h"

void removeContinuousSpace(CString &text)
{
    const QString &in = text.m_str;
    QString out;
    out.reserve(in.length());
    for (int i = 0; i < in.length(); ++i) {
        out += in.at(i);
        if (in.at(i) == QLatin1Char(' ') && i + 1 < in.length() && in.at(i + 1) == QLatin1Char(' '))
            ++i;
    }
    text.m_str = out;
}
