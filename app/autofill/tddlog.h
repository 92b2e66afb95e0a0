#ifndef TDDLOG_H
#define TDDLOG_H

#include <QFile>
#include <QString>

// An auto-fill log (kind 0 the client's, 1 the callback server's) in the
// run folder, opened for appending. Lines from several threads never mix
// within one write. Secrets are masked by the callers.
class TddLog
{
public:
    explicit TddLog(int kind);
    ~TddLog();
    TddLog(const TddLog &) = delete;
    TddLog &operator=(const TddLog &) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    // Written and flushed at once; nothing when the log could not be opened.
    void write(const QString &text);

private:
    QFile m_file;
};

#endif
