/*
 * Claims a key for this copy of the program and tells whether another copy holds it. tryToRun asks
 * isAnotherRunning first, then takes the shared-memory segment or file lock, which is held until
 * release or the destructor.
 */
#include "shell/singleinstanceguard.h"

#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"

#include "widgets/msgdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <QLockFile>
#endif

namespace {

QString keyWithSuffix(const QString &key)
{
    return QString::fromLatin1(key.toUtf8() + "_blmr");
}

#ifndef Q_OS_WIN
QString defaultLockFolder()
{
    if (TabWndApp *app = GetTabWndApp()) {
        if (!app->runFolder.IsEmpty())
            return app->runFolder.m_str;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/run");
}

// A lock is held for as long as its process lives, however long that is.
void noAgeLimit(QLockFile &lock)
{
    // By default QLockFile treats a lock older than 30 seconds as stale even if its owner still
    // runs; zero switches that off.
    lock.setStaleLockTime(0);
}
#endif

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key_, QObject *parent, const QString &folder)
    : key(key_)
    , sharedMemKey(keyWithSuffix(key_))
#ifdef Q_OS_WIN
    , sharedMem(sharedMemKey, parent)
#endif
{
#ifndef Q_OS_WIN
    Q_UNUSED(parent);
    const QString dir = folder.isEmpty() ? defaultLockFolder() : folder;
    // QLockFile does not create missing folders.
    QDir().mkpath(dir);
    m_lockPath = QDir(dir).filePath(sharedMemKey + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    noAgeLimit(*m_lock);
#else
    Q_UNUSED(folder);
#endif
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::isAnotherRunning()
{
#ifdef Q_OS_WIN
    // An attached segment is this copy's own claim, so it does not count as another.
    if (sharedMem.isAttached())
        return false;
    if (sharedMem.attach(QSharedMemory::ReadOnly)) {
        sharedMem.detach();
        return true;
    }
    return false;
#else
    if (m_lock->isLocked())
        return false;
    QLockFile probe(m_lockPath);
    // The age limit belongs to the object that looks at the lock, so the probe needs the same
    // setting as m_lock.
    noAgeLimit(probe);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return true;
#endif
}

bool SingleInstanceGuard::tryToRun()
{
    // The answer can be outdated a moment later. The claim below settles it, since create and
    // tryLock both fail when another copy came first.
    if (isAnotherRunning())
        return false;
#ifdef Q_OS_WIN
    return sharedMem.create(8, QSharedMemory::ReadWrite);
#else
    return m_lock->isLocked() || m_lock->tryLock(0);
#endif
}

void SingleInstanceGuard::release()
{
#ifdef Q_OS_WIN
    if (sharedMem.isAttached())
        sharedMem.detach();
#else
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
#endif
}

void SingleInstanceGuard::showAlreadyRunningMessage()
{
    AppMsgInformation(QCoreApplication::translate("SingleInstanceGuard", "%1 is already running!")
                          .arg(productTitle()));
}
