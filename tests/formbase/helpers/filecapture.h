#ifndef FILECAPTURE_H
#define FILECAPTURE_H

#include <QByteArray>

#include <cstdio>

// A binary scratch file for the writers that take a FILE*; bytes() gives
// everything written so far.
class FileCapture
{
public:
    FileCapture();
    ~FileCapture();
    FileCapture(const FileCapture &) = delete;
    FileCapture &operator=(const FileCapture &) = delete;

    FILE *fp() const { return m_fp; }
    QByteArray bytes() const;

private:
    FILE *m_fp;
};

#endif
