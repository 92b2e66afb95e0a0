/*
 * Wraps a QDataStream over a device so that numbers and raw bytes share one position and one error
 * status, and lets sizes found in the data be checked before use.
 */
#include "core/mydatastream.h"

#include <QIODevice>

MyDataStream::MyDataStream(QIODevice *device)
    : m_stream(device)
{
    // QDataStream is big-endian unless told otherwise.
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

bool MyDataStream::IsLoading() const
{
    const QIODevice *dev = m_stream.device();
    return dev && dev->isReadable();
}

bool MyDataStream::IsStoring() const
{
    const QIODevice *dev = m_stream.device();
    return dev && dev->isWritable();
}

int MyDataStream::Read(char *buffer, int n)
{
    if (!buffer || n < 0)
        return -1;
    return m_stream.readRawData(buffer, n);
}

int MyDataStream::Write(const char *buffer, int n)
{
    if (!buffer || n < 0)
        return -1;
    return m_stream.writeRawData(buffer, n);
}

qint64 MyDataStream::BytesLeft() const
{
    const QIODevice *dev = m_stream.device();
    return dev ? qMax<qint64>(0, dev->bytesAvailable()) : 0;
}

bool MyDataStream::HasReadError() const
{
    const QDataStream::Status s = m_stream.status();
    return s == QDataStream::ReadPastEnd || s == QDataStream::ReadCorruptData;
}

bool MyDataStream::HasWriteError() const
{
    return m_stream.status() == QDataStream::WriteFailed;
}

void MyDataStream::SetReadError()
{
    // QDataStream keeps the first error it was given, so this does not replace an earlier one.
    m_stream.setStatus(QDataStream::ReadCorruptData);
}

bool MyDataStream::CanRead(qint64 count, qint64 bytesEach)
{
    // Dividing avoids an overflow in count times bytesEach: with 100 bytes left, 12 items of 8 fit
    // and 13 do not.
    if (count >= 0 && bytesEach >= 0 && (bytesEach == 0 || count <= BytesLeft() / bytesEach))
        return true;
    SetReadError();
    return false;
}
