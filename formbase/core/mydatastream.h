#ifndef MYDATASTREAM_H
#define MYDATASTREAM_H

#include "formbase_global.h"

#include <QDataStream>

class QIODevice;

// The little-endian archive stream. Numbers go through m_stream's operators
// (int 4 bytes, double 8 bytes); the stream stores when its device is
// writable and loads otherwise.
class FORMBASE_EXPORT MyDataStream
{
public:
    explicit MyDataStream(QIODevice *device);

    bool IsLoading() const;
    bool IsStoring() const;

    // Raw bytes; the number moved, -1 on error.
    int Read(char *buffer, int n);
    int Write(const char *buffer, int n);

    // Bytes still to be read on the device; 0 without one.
    qint64 BytesLeft() const;

    // True once a read ran past the end or met damaged data.
    bool HasReadError() const;
    bool HasWriteError() const;
    // Marks the data as damaged; later reads still run but the error stays.
    void SetReadError();

    // True when count items of bytesEach bytes can still be read. A length or
    // count taken from a file is checked with this before anything is
    // allocated for it; a count that does not fit marks a read error.
    bool CanRead(qint64 count, qint64 bytesEach = 1);

    QDataStream m_stream;
};

#endif
