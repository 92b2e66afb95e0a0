/*
 * Installs a recording lambda as the open-file asker and restores the one it replaced, so
 * overlapping instances must be destroyed in reverse order.
 */
#include "fileanswer.h"

#include <QWidget>

FileAnswer::FileAnswer(const QString &path)
{
    m_previous = setOpenFileAsker(
        [this, path](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
            asked << QStringList{parent ? parent->objectName() : QString(), caption, folder, filter};
            return path;
        });
}

FileAnswer::~FileAnswer()
{
    setOpenFileAsker(m_previous);
}
