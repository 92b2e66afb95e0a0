/*
 * Searches folders for files with given extensions on a worker thread. run() walks the folders in
 * turn, and walk() publishes each match and, now and then, the current path. The model and status
 * text are changed through queued calls on the thread this object belongs to, never directly from
 * the search. Folders, extensions and exclusions are read without a lock, so set them before
 * starting the thread.
 */
#include "windows/threadfindfiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {
const qint64 kReportIntervalMs = 5000;

// Brings paths to one comparable form: "/proc/../sys/" becomes "/sys". It works on the text and
// does not resolve symbolic links.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
}
} // namespace

ThreadFindFiles::ThreadFindFiles(QObject *parent, QStandardItemModel *model, QString *statusText)
    : MyWorkerThread(parent)
    , model(model)
    , statusText(statusText)
    , m_excluded(systemFolders())
{
}

ThreadFindFiles::~ThreadFindFiles()
{
    // run() reads this class's members, which are gone once the base waits.
    cancel();
    wait();
}

QStringList ThreadFindFiles::systemFolders()
{
    return {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run")};
}

void ThreadFindFiles::setSearchParams(const QStringList &folderList, const QStringList &extensionList)
{
    folders = folderList;
    extensions = extensionList;
}

// Replaces the whole list, the default system folders included; pass systemFolders() along to keep
// them out of the search.
void ThreadFindFiles::setExcludedFolders(const QStringList &excluded)
{
    m_excluded.clear();
    for (const QString &folder : excluded)
        m_excluded << cleanAbsolute(folder);
}

bool ThreadFindFiles::isExcluded(const QString &path) const
{
    const QString clean = cleanAbsolute(path);
    for (const QString &folder : m_excluded) {
        // The added slash limits the match to whole folder names: "/dev" excludes "/dev/shm" but
        // not "/develop".
        if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool ThreadFindFiles::hasExtension(const QString &suffix) const
{
    // A suffix has no leading dot, so the extensions must be given without one; "a.tar.gz" is
    // tested as "gz".
    return extensions.contains(suffix, Qt::CaseInsensitive);
}

void ThreadFindFiles::publishStatus(const QString &text)
{
    // The pointer is copied for the later call, so the string must still exist when that call
    // runs. Calls still queued when this object is destroyed are dropped.
    QString *target = statusText;
    QMetaObject::invokeMethod(
        this, [target, text] { *target = text; }, Qt::QueuedConnection);
}

void ThreadFindFiles::publishFile(const QString &path)
{
    QStandardItemModel *target = model;
    QMetaObject::invokeMethod(
        this,
        [target, path] {
            // Created inside the queued call, so item and model are handled on the same thread;
            // appendRow() passes ownership to the model.
            auto *item = new QStandardItem(path);
            item->setEditable(false);
            target->appendRow(item);
        },
        Qt::QueuedConnection);
}

void ThreadFindFiles::reportProgressWhenDue(const QString &path)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Limits reports to one per interval: after 4999 ms nothing is sent, at 5000 ms the path and 5
    // seconds are.
    if (now - m_lastReportMs < kReportIntervalMs)
        return;
    publishStatus(QStringLiteral("looking ") + path);
    m_seconds = int((now - m_startMs) / 1000);
    emit progressChanged(m_seconds);
    m_lastReportMs = now;
}

void ThreadFindFiles::run()
{
    m_startMs = QDateTime::currentMSecsSinceEpoch();
    // Starting the interval now keeps the first path report from replacing the search text at
    // once.
    m_lastReportMs = m_startMs;
    m_seconds = 0;
    const QString status = QStringLiteral("search ") + extensions.join(QLatin1Char(',')) + QStringLiteral(" from ")
                           + folders.join(QLatin1Char(','));
    for (const QString &folder : qAsConst(folders)) {
        publishStatus(status);
        emit progressChanged(m_seconds);
        // False means cancelled, which ends the whole search; an excluded folder returns true and
        // the next one follows.
        if (!walk(folder))
            break;
    }
    emit finished();
}

// Depth first, symbolic links neither listed nor followed. False once
// cancelled; the flag is read before every entry.
bool ThreadFindFiles::walk(const QString &root)
{
    if (isExcluded(root) || QFileInfo(root).isSymLink())
        return !isCancelled();
    // A list of folders still to visit replaces recursion, so deep trees do not use up the
    // thread's stack.
    QStringList pending{root};
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        // Hidden and system entries are asked for explicitly, as the iterator would otherwise
        // leave them out.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            if (isCancelled())
                return false;
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isSymLink())
                continue;
            if (info.isDir()) {
                // Checked before queuing, so nothing below an excluded folder is read.
                if (!isExcluded(info.filePath()))
                    pending << info.filePath();
                continue;
            }
            if (!info.isFile())
                continue;
            if (hasExtension(info.suffix()))
                publishFile(QDir::toNativeSeparators(info.absoluteFilePath()));
            // Reached for every regular file, matching or not, so progress continues through
            // folders without matches.
            reportProgressWhenDue(info.filePath());
        }
    }
    return !isCancelled();
}
