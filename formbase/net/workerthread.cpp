/*
 * Runs a job in up to five steps on its own thread. The cancel flag, mutex and wait condition are
 * shared with callers, so cancel() both ends the loop and wakes a step that is waiting.
 */
#include "net/workerthread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

MyWorkerThread::MyWorkerThread(QObject *parent)
    : QThread(parent)
    , m_bCancel(false)
{
}

MyWorkerThread::~MyWorkerThread()
{
    cancel();
    wait();
}

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_bCancel = true;
    m_waitCond.wakeAll();
}

bool MyWorkerThread::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_bCancel;
}

bool MyWorkerThread::checkStrInStrList(const QString &text, const QStringList &list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void MyWorkerThread::run()
{
    for (int progress = 0; progress < 100; progress += 20) {
        if (isCancelled())
            break;
        doJob();
        emit progressChanged(progress);
    }
    emit finished();
}

void MyWorkerThread::doJob()
{
    // Waiting on the condition lets cancel() end the step at once.
    QMutexLocker lock(&m_mutex);
    // One deadline covers the whole loop, so a spurious wake-up resumes the remaining time instead
    // of starting another 1000 ms.
    const QDeadlineTimer deadline(1000);
    while (!m_bCancel && !deadline.hasExpired())
        m_waitCond.wait(&m_mutex, deadline);
}
