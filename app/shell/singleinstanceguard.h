#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QString>

#include <memory>

#ifdef Q_OS_WIN
#include <QSharedMemory>
#else
class QLockFile;
#endif

class QObject;

// Lets only one interactive copy of the program run per user. On Windows an
// 8-byte shared-memory segment; elsewhere a lock file in the per-user run
// folder, which a crashed copy does not leave locked.
class SingleInstanceGuard
{
public:
    // folder: where the lock file goes; empty means the application's run folder.
    SingleInstanceGuard(const QString &key, QObject *parent, const QString &folder = QString());
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    bool isAnotherRunning();
    bool tryToRun();
    void release();

    // "%1 is already running!" with the product title.
    static void showAlreadyRunningMessage();

    QString key;
    QString sharedMemKey;
#ifdef Q_OS_WIN
    QSharedMemory sharedMem;
#else
    QString lockFilePath() const { return m_lockPath; }

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
#endif
};

#endif
