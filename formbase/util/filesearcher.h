#ifndef FILESEARCHER_H
#define FILESEARCHER_H

#include "formbase_global.h"

#include <QObject>
#include <QString>

// Counts the "*.r21" files below a folder, on the thread of the object.
class FORMBASE_EXPORT FileSearcher : public QObject
{
    Q_OBJECT
public:
    explicit FileSearcher(QObject *parent = nullptr);

public slots:
    // progressUpdated after every 100th file, then searchFinished with the
    // total. Symbolic links are neither counted nor followed.
    void search(const QString &path);

signals:
    void progressUpdated(int fileCount);
    void searchFinished(int fileCount);
};

#endif
