#ifndef THREADFINDFILES_H
#define THREADFINDFILES_H

#include "net/workerthread.h"

#include <QStringList>

class QStandardItemModel;

// Walks folders for files with the given suffixes. What it finds and its
// status text reach the model and the text through queued calls on the
// thread the object lives on, in the order the walk produces them; the
// walk itself never touches either.
class ThreadFindFiles : public MyWorkerThread
{
    Q_OBJECT
public:
    // model and statusText belong to the caller and must outlive the calls
    // still queued when this object is destroyed (its destruction drops them).
    ThreadFindFiles(QObject *parent, QStandardItemModel *model, QString *statusText);
    ~ThreadFindFiles() override;

    void setSearchParams(const QStringList &folders, const QStringList &extensions);

    // Pseudo and device file systems: never walked, whatever folder the
    // search starts from.
    static QStringList systemFolders();
    void setExcludedFolders(const QStringList &folders);

protected:
    void run() override;

private:
    bool walk(const QString &root);
    bool isExcluded(const QString &path) const;
    bool hasExtension(const QString &suffix) const;
    void publishStatus(const QString &text);
    void publishFile(const QString &path);
    void reportProgressWhenDue(const QString &path);

    QStandardItemModel *model;
    QString *statusText;
    QStringList folders;
    QStringList extensions;
    QStringList m_excluded;
    qint64 m_startMs = 0;
    qint64 m_lastReportMs = 0;
    int m_seconds = 0;
};

#endif
