#include "util/filesearcher.h"

#include <QDirIterator>

FileSearcher::FileSearcher(QObject *parent)
    : QObject(parent)
{
}

void FileSearcher::search(const QString &path)
{
    int count = 0;
    // An empty path would make the iterator walk the working folder.
    if (!path.isEmpty()) {
        QDirIterator it(path, {QStringLiteral("*.r21")}, QDir::Files | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (++count % 100 == 0)
                emit progressUpdated(count);
        }
    }
    emit searchFinished(count);
}
