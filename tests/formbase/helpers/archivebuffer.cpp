/*
 * Gives tests in-memory archives for storing and loading, and builds the little-endian bytes of
 * integers.
 */
#include "archivebuffer.h"

StoreArchive::StoreArchive()
    : m_buffer(&m_bytes)
    , ar(&m_buffer)
{
    m_buffer.open(QIODevice::WriteOnly);
}

LoadArchive::LoadArchive(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_buffer(&m_bytes)
    , ar(&m_buffer)
{
    m_buffer.open(QIODevice::ReadOnly);
}

QByteArray le32(qint32 v)
{
    QByteArray out(4, '\0');
    // The lowest byte goes first: 0x01020304 gives 04 03 02 01, and -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i)
        out[i] = char(quint32(v) >> (8 * i));
    return out;
}

QByteArray le64(qint64 v)
{
    QByteArray out(8, '\0');
    for (int i = 0; i < 8; ++i)
        out[i] = char(quint64(v) >> (8 * i));
    return out;
}
