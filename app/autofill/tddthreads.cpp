/*
 * Runs the steps of an auto-fill download on worker threads and keeps a mutex-guarded list of the
 * workers that were started. startTddThread registers a worker before it runs, run() calls the
 * concrete class's job on the shared service, and the destructor waits and unregisters. At
 * shutdown waitForTddThreads waits for the listed workers and deletes them.
 */
#include "autofill/tddthreads.h"

#include "autofill/tddwebservice.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>

namespace {

QMutex g_threadsMutex;
QList<QPointer<TddWorkerThread>> g_threads;

void forget(TddWorkerThread *thread)
{
    QMutexLocker lock(&g_threadsMutex);
    // Goes backwards so that removeAt does not shift entries still to be visited; entries of
    // deleted threads are dropped on the way.
    for (int i = g_threads.size() - 1; i >= 0; --i)
        if (!g_threads.at(i) || g_threads.at(i) == thread)
            g_threads.removeAt(i);
}

} // namespace

TddWorkerThread::TddWorkerThread(TddWebService *service, QObject *parent) : QThread(parent), m_service(service) {}

TddWorkerThread::~TddWorkerThread()
{
    wait();
    forget(this);
}

void TddWorkerThread::run()
{
    try {
        if (m_service)
            job();
    } catch (...) {
        // The step publishes nothing more.
    }
}

void ThreadTDDGetWebAuth::job()
{
    // An earlier download's authorisation may still be running.
    if (!m_service->trySetBusy())
        return;
    try {
        if (m_service->StageRequest() == 0)
            m_service->makeAuthorizeUrl();
    } catch (...) {
        // Without this a throw would leave the flag set, and later sign-ins would return at once.
        m_service->clearBusy();
        throw;
    }
    m_service->clearBusy();
}

void ThreadTDDGetData::job()
{
    m_service->getAccessAndChoices();
}

ThreadTDDGetData2::ThreadTDDGetData2(TddWebService *service, QObject *parent, bool getT2Return, int t2ReturnIndex,
                                     bool getT2Balances, bool getAccountBalances, bool getBNData, bool getNOA,
                                     int noaIndex)
    : TddWorkerThread(service, parent),
      m_getT2Return(getT2Return),
      m_t2ReturnIndex(t2ReturnIndex),
      m_getT2Balances(getT2Balances),
      m_getAccountBalances(getAccountBalances),
      m_getBNData(getBNData),
      m_getNOA(getNOA),
      m_noaIndex(noaIndex)
{
}

// The base destructor waits too, but by then this class's members and job() are gone.
ThreadTDDGetData2::~ThreadTDDGetData2()
{
    // run() reads the members below.
    wait();
}

void ThreadTDDGetData2::job()
{
    m_service->GetCorporationData(m_getT2Return, m_t2ReturnIndex, m_getT2Balances, m_getAccountBalances,
                                  m_getBNData, m_getNOA, m_noaIndex);
}

void startTddThread(TddWorkerThread *thread)
{
    {
        QMutexLocker lock(&g_threadsMutex);
        g_threads.append(thread);
    }
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void waitForTddThreads()
{
    // Works on a copy, because each deleted thread calls forget(), which locks the same mutex.
    QList<QPointer<TddWorkerThread>> threads;
    {
        QMutexLocker lock(&g_threadsMutex);
        threads = g_threads;
    }
    for (const QPointer<TddWorkerThread> &thread : threads)
        if (thread)
            thread->wait();
    // A thread that deleted itself meanwhile reads as null here, and deleting null does nothing.
    for (const QPointer<TddWorkerThread> &thread : threads)
        delete thread.data();
}

int runningTddThreads()
{
    QMutexLocker lock(&g_threadsMutex);
    int n = 0;
    for (const QPointer<TddWorkerThread> &thread : g_threads)
        if (thread)
            ++n;
    return n;
}
