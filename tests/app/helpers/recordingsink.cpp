/*
 * Guards both lists with one mutex, so steps may publish from worker threads while the test reads.
 */
#include "recordingsink.h"

#include <QMutexLocker>

void RecordingSink::setProgressStep(int code)
{
    QMutexLocker lock(&m_mutex);
    m_codes.append(code);
}

void RecordingSink::setProgressFailure(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_failures.append(text);
    // A failure also enters the code list, which shows where among the steps it happened.
    m_codes.append(TddWebService::kProgressError);
}

QList<int> RecordingSink::codes() const
{
    QMutexLocker lock(&m_mutex);
    // Returns a copy, so the caller can go through it without the lock.
    return m_codes;
}

QStringList RecordingSink::failures() const
{
    QMutexLocker lock(&m_mutex);
    return m_failures;
}

void RecordingSink::clear()
{
    QMutexLocker lock(&m_mutex);
    m_codes.clear();
    m_failures.clear();
}
