/*
 * Tests that one key admits one holder at a time, both inside a process and between two. The
 * executable plays both parts: with --hold and a folder it takes the guard and waits, otherwise it
 * runs the tests. Parent and child talk through pipes: a line on stdout gives the outcome, and the
 * end of stdin tells the child to leave. Guards built in the tests share a temporary folder that
 * is renewed for every test.
 */
#include "shell/singleinstanceguard.h"

#include "msgrecorder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char kKey[] = "Quorvin 2026.2";

// Another copy of the program: holds the guard until its input closes.
int holdGuard(const QString &folder)
{
    // A local, so the guard lives through the read loop below and is destroyed on return.
    SingleInstanceGuard guard(QString::fromLatin1(kKey), nullptr, folder);
    std::printf(guard.tryToRun() ? "held\n" : "refused\n");
    // Output to a pipe is buffered; unflushed, the line would stay here while the child blocks on
    // stdin, and startHolder would time out.
    std::fflush(stdout);
    char buf[16];
    while (std::fread(buf, 1, sizeof buf, stdin) > 0) {
    }
    return 0;
}

} // namespace

class TestSingleInstanceGuard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keyAndLockFile();
    void secondGuardRefused();
    void otherProcess_data();
    void otherProcess();
    void refusalMessage();

private:
    bool startHolder(QProcess &holder);
    QTemporaryDir *m_dir = nullptr;
};

void TestSingleInstanceGuard::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void TestSingleInstanceGuard::cleanup()
{
    delete m_dir;
}

// On true the child is still running and holding the guard; the caller has to end it.
bool TestSingleInstanceGuard::startHolder(QProcess &holder)
{
    holder.start(QCoreApplication::applicationFilePath(), {"--hold", m_dir->path()});
    if (!holder.waitForStarted(10000))
        return false;
    while (holder.canReadLine() || holder.waitForReadyRead(10000)) {
        const QByteArray line = holder.readLine().trimmed();
        if (!line.isEmpty())
            return line == "held";
    }
    return false;
}

void TestSingleInstanceGuard::keyAndLockFile()
{
    SingleInstanceGuard guard(QString::fromLatin1(kKey), nullptr, m_dir->path());
    QCOMPARE(guard.key, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(guard.sharedMemKey, QStringLiteral("Quorvin 2026.2_blmr"));
#ifndef Q_OS_WIN
    QCOMPARE(QFileInfo(guard.lockFilePath()).dir().path(), QDir(m_dir->path()).path());
    QVERIFY(guard.lockFilePath().contains("Quorvin 2026.2_blmr"));
#endif
}

void TestSingleInstanceGuard::secondGuardRefused()
{
    // On the heap so that reset() can release it halfway through the test.
    auto first = std::make_unique<SingleInstanceGuard>(QString::fromLatin1(kKey), nullptr, m_dir->path());
    QVERIFY(!first->isAnotherRunning());
    QVERIFY(first->tryToRun());
    SingleInstanceGuard second(QString::fromLatin1(kKey), nullptr, m_dir->path());
    QVERIFY(second.isAnotherRunning());
    QVERIFY(!second.tryToRun());

    SingleInstanceGuard otherKey(QStringLiteral("Other product"), nullptr, m_dir->path());
    QVERIFY(otherKey.tryToRun());

    first.reset();
    // The earlier refusal does not stick: the same object succeeds once the first is gone.
    QVERIFY(!second.isAnotherRunning());
    QVERIFY(second.tryToRun());
}

void TestSingleInstanceGuard::otherProcess_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("first copy ends") << false;
    QTest::newRow("first copy crashes") << true;
}

void TestSingleInstanceGuard::otherProcess()
{
    QFETCH(bool, crash);
    QProcess holder;
    QVERIFY(startHolder(holder));
    {
        SingleInstanceGuard guard(QString::fromLatin1(kKey), nullptr, m_dir->path());
        QVERIFY(guard.isAnotherRunning());
        QVERIFY(!guard.tryToRun());
    }
    // kill() ends the child without running destructors; closing its stdin lets holdGuard return
    // and destroy the guard normally.
    if (crash)
        holder.kill();
    else
        holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));

    SingleInstanceGuard guard(QString::fromLatin1(kKey), nullptr, m_dir->path());
    QVERIFY(guard.tryToRun());
}

void TestSingleInstanceGuard::refusalMessage()
{
    MsgRecorder rec;
    SingleInstanceGuard::showAlreadyRunningMessage();
    QCOMPARE(rec.entries.size(), 1);
    QCOMPARE(rec.entries.first().text, QStringLiteral("Quorvin 2026.2 is already running!"));
    QCOMPARE(rec.entries.first().title, QStringLiteral("Quorvin 2026.2"));
    QCOMPARE(rec.entries.first().icon, QMessageBox::Information);
}

int main(int argc, char **argv)
{
    // Must come before the test setup, as the child needs no GUI application.
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        return holdGuard(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestSingleInstanceGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstanceguard.moc"
