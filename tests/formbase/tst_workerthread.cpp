/*
 * Runs a worker thread and checks which progress values and finished signals it gives after a full
 * run, after a cancel at different moments and after destruction. The real step blocks until
 * cancelled, so the subclasses either replace it with an empty one or announce that it has begun,
 * which lets a test cancel at a known point. Where a thread was started, the spies are read after
 * it has ended.
 */
#include "net/workerthread.h"
#include "spyargs.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Test workers stop their thread in their own destructor, before their
// overrides go away.
class StoppingWorker : public MyWorkerThread
{
public:
    using MyWorkerThread::MyWorkerThread;
    ~StoppingWorker() override
    {
        // cancel has to come first: the base step ends only on a cancel, so wait alone could block
        // forever.
        cancel();
        wait();
    }
};

// Steps that do no work, so a full run is quick.
class QuickWorker : public StoppingWorker
{
protected:
    void doJob() override {}
};

// Tells the test when a step has begun, then runs the base step, which
// waits until cancelled.
class SignallingWorker : public StoppingWorker
{
public:
    QSemaphore stepEntered;

protected:
    void doJob() override
    {
        // Released before the blocking base step; after it, the test would not learn of the step
        // until it was over.
        stepEntered.release();
        MyWorkerThread::doJob();
    }
};

} // namespace

class TestWorkerThread : public QObject
{
    Q_OBJECT
private slots:
    void fullRunReportsZeroToEighty();
    void cancelledBeforeStart();
    void cancelledDuringFirstStep();
    void destroyWhileRunningCancelsAndWaits();
    void destroyNeverStarted();
    void cancelFromManyThreads();
    void checkStrInStrList_data();
    void checkStrInStrList();
};

void TestWorkerThread::fullRunReportsZeroToEighty()
{
    QuickWorker worker;
    QSignalSpy progress(&worker, &MyWorkerThread::progressChanged);
    QSignalSpy finished(&worker, &MyWorkerThread::finished);
    QSignalSpy threadFinished(&worker, &QThread::finished);
    worker.start();
    QVERIFY(worker.wait(10000));
    // 80 is the last value: the end of the run is told by the signal, not by a 100.
    QCOMPARE(firstIntArgs(progress), (QList<int>{0, 20, 40, 60, 80}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(threadFinished.count(), 1);
}

void TestWorkerThread::cancelledBeforeStart()
{
    QuickWorker worker;
    QSignalSpy progress(&worker, &MyWorkerThread::progressChanged);
    QSignalSpy finished(&worker, &MyWorkerThread::finished);
    // The request must outlast start; the run then reports no progress but still emits finished
    // once.
    worker.cancel();
    worker.start();
    QVERIFY(worker.wait(10000));
    QCOMPARE(progress.count(), 0);
    QCOMPARE(finished.count(), 1);
}

void TestWorkerThread::cancelledDuringFirstStep()
{
    SignallingWorker worker;
    QSignalSpy progress(&worker, &MyWorkerThread::progressChanged);
    QSignalSpy finished(&worker, &MyWorkerThread::finished);
    worker.start();
    QVERIFY(worker.stepEntered.tryAcquire(1, 10000));
    worker.cancel();
    QVERIFY(worker.wait(10000));
    QCOMPARE(firstIntArgs(progress), QList<int>{0});
    QCOMPARE(finished.count(), 1);
    // The one permit was taken above, so 0 left means that no second step began after the cancel.
    QCOMPARE(worker.stepEntered.available(), 0);
}

void TestWorkerThread::destroyWhileRunningCancelsAndWaits()
{
    // The base step waits until cancelled, so only the destructor ends it.
    auto *worker = new MyWorkerThread;
    QSignalSpy finished(worker, &MyWorkerThread::finished);
    QSignalSpy progress(worker, &MyWorkerThread::progressChanged);
    worker->start();
    QTRY_VERIFY(worker->isRunning());
    delete worker;
    QCOMPARE(finished.count(), 1);
    // isRunning can be true before the first step reports its 0, so the delete may come early
    // enough for no progress at all.
    QVERIFY(progress.count() <= 1);
}

void TestWorkerThread::destroyNeverStarted()
{
    QSignalSpy *finished = nullptr;
    {
        MyWorkerThread worker;
        // On the heap so that it can be created inside the worker's scope and still be read after
        // the worker is destroyed.
        finished = new QSignalSpy(&worker, &MyWorkerThread::finished);
    }
    QCOMPARE(finished->count(), 0);
    delete finished;
}

void TestWorkerThread::cancelFromManyThreads()
{
    SignallingWorker worker;
    QSignalSpy finished(&worker, &MyWorkerThread::finished);
    worker.start();
    QVERIFY(worker.stepEntered.tryAcquire(1, 10000));
    QList<QThread *> cancellers;
    for (int i = 0; i < 4; ++i)
        cancellers << QThread::create([&worker] { worker.cancel(); });
    for (QThread *t : cancellers)
        t->start();
    for (QThread *t : cancellers) {
        // A QThread must have ended before it is deleted, and the lambdas refer to worker, so they
        // are joined while it still exists.
        QVERIFY(t->wait(10000));
        delete t;
    }
    QVERIFY(worker.wait(10000));
    QCOMPARE(finished.count(), 1);
}

void TestWorkerThread::checkStrInStrList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("found");
    QTest::newRow("case ignored") << "Abc" << QStringList{"x", "abc"} << false << true;
    QTest::newRow("case kept") << "Abc" << QStringList{"x", "abc"} << true << false;
    QTest::newRow("exact") << "Abc" << QStringList{"Abc"} << true << true;
    QTest::newRow("empty list") << "Abc" << QStringList{} << false << false;
}

void TestWorkerThread::checkStrInStrList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, found);
    QCOMPARE(MyWorkerThread::checkStrInStrList(text, list, caseSensitive), found);
}

QTEST_GUILESS_MAIN(TestWorkerThread)
#include "tst_workerthread.moc"
