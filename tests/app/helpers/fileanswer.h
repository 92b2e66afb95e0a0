#ifndef FILEANSWER_H
#define FILEANSWER_H

#include "windows/filedialogseam.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the questions for a file to open with the path (empty: cancelled)
// for its lifetime and records what each asked: the parent's object name,
// the caption, the folder and the filter.
struct FileAnswer
{
    explicit FileAnswer(const QString &path);
    ~FileAnswer();
    FileAnswer(const FileAnswer &) = delete;
    FileAnswer &operator=(const FileAnswer &) = delete;

    QList<QStringList> asked;

private:
    OpenFileAsker m_previous;
};

#endif
