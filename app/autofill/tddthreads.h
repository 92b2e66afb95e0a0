#ifndef TDDTHREADS_H
#define TDDTHREADS_H

#include <QThread>

class TddWebService;

// A worker of one auto-fill step. It has no parent: a dialog may close while
// a request is still out, and the thread then finishes on its own and
// deletes itself (startTddThread). The service outlives every thread.
class TddWorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit TddWorkerThread(TddWebService *service, QObject *parent = nullptr);
    ~TddWorkerThread() override;

protected:
    void run() final;
    virtual void job() = 0;

    TddWebService *m_service;
};

// Stage request, then the sign-in address.
class ThreadTDDGetWebAuth : public TddWorkerThread
{
    Q_OBJECT
public:
    using TddWorkerThread::TddWorkerThread;

protected:
    void job() override;
};

// Data access token and data choices.
class ThreadTDDGetData : public TddWorkerThread
{
    Q_OBJECT
public:
    using TddWorkerThread::TddWorkerThread;

protected:
    void job() override;
};

// The GetCorporationData request with the user's choice.
class ThreadTDDGetData2 : public TddWorkerThread
{
    Q_OBJECT
public:
    ThreadTDDGetData2(TddWebService *service, QObject *parent, bool getT2Return, int t2ReturnIndex,
                      bool getT2Balances, bool getAccountBalances, bool getBNData, bool getNOA, int noaIndex);
    ~ThreadTDDGetData2() override;

protected:
    void job() override;

private:
    bool m_getT2Return;
    int m_t2ReturnIndex;
    bool m_getT2Balances;
    bool m_getAccountBalances;
    bool m_getBNData;
    bool m_getNOA;
    int m_noaIndex;
};

// Starts the thread at the caller's priority; it deletes itself when done.
void startTddThread(TddWorkerThread *thread);
// Waits for every thread still running and deletes them (at shutdown).
void waitForTddThreads();
// Threads started and not yet deleted.
int runningTddThreads();

#endif
