#ifndef ARCHIVEBUFFER_H
#define ARCHIVEBUFFER_H

#include "core/mydatastream.h"

#include <QBuffer>
#include <QByteArray>

// An archive stream writing into memory.
struct StoreArchive
{
    StoreArchive();
    QByteArray bytes() const { return m_bytes; }

    QByteArray m_bytes;
    QBuffer m_buffer;
    MyDataStream ar;
};

// An archive stream reading the given bytes.
struct LoadArchive
{
    explicit LoadArchive(const QByteArray &bytes);
    qint64 position() const { return m_buffer.pos(); }

    QByteArray m_bytes;
    QBuffer m_buffer;
    MyDataStream ar;
};

// Little-endian bytes of a number, for writing expected archive bytes by hand.
QByteArray le32(qint32 v);
QByteArray le64(qint64 v);

#endif
