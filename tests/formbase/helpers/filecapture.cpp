/*
 * Collects what is written through a FILE* in a temporary file closed with the object; reading it
 * back leaves the position at the end, so writing can go on.
 */
#include "filecapture.h"

FileCapture::FileCapture()
    : m_fp(std::tmpfile())
{
}

FileCapture::~FileCapture()
{
    if (m_fp)
        std::fclose(m_fp);
}

QByteArray FileCapture::bytes() const
{
    if (!m_fp)
        return QByteArray();
    std::fflush(m_fp);
    const long end = std::ftell(m_fp);
    QByteArray out(int(end), '\0');
    std::rewind(m_fp);
    const size_t got = std::fread(out.data(), 1, size_t(end), m_fp);
    out.truncate(int(got));
    std::fseek(m_fp, 0, SEEK_END);
    return out;
}
