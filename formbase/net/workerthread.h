#ifndef WORKERTHREAD_H
#define WORKERTHREAD_H

#include "formbase_global.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// Base of the cancellable worker threads: run() does the job in steps,
// reports progress and ends with one finished(). Destroying the object
// cancels it and waits for the thread.
//
// A subclass whose run() or doJob() reads its own members must also call
// cancel() and wait() in its own destructor: those members are gone by the
// time this destructor waits.
class FORMBASE_EXPORT MyWorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit MyWorkerThread(QObject *parent = nullptr);
    ~MyWorkerThread() override;

    // Any thread, any number of times; the flag stays set.
    void cancel();

    static bool checkStrInStrList(const QString &text, const QStringList &list, bool caseSensitive);

signals:
    void progressChanged(int progress);
    // Emitted by run() once, also after a cancel; QThread's own signal of
    // the same name is still emitted when the thread ends.
    void finished();

protected:
    void run() override;
    // One step; the base waits 1000 ms or until cancelled.
    virtual void doJob();
    // Reads the flag under m_mutex.
    bool isCancelled() const;

    mutable QMutex m_mutex;
    QWaitCondition m_waitCond;
    bool m_bCancel; // guarded by m_mutex
};

#endif
