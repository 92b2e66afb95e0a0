/*
 * Sends file questions either to an installed asker or to Qt's own file dialog. Opening and saving
 * each have a separate slot, a function-local static that starts empty, and an empty slot means
 * the Qt dialog.
 */
#include "windows/filedialogseam.h"

#include <QFileDialog>

namespace {

FileAsker &openAsker()
{
    static FileAsker asker;
    return asker;
}

FileAsker &saveAsker()
{
    static FileAsker asker;
    return asker;
}

FileAsker replace(FileAsker &slot, FileAsker asker)
{
    // The old asker is copied before the slot is overwritten, so the caller can install it again
    // later.
    FileAsker previous = slot;
    slot = std::move(asker);
    return previous;
}

} // namespace

FileAsker setOpenFileAsker(FileAsker asker)
{
    return replace(openAsker(), std::move(asker));
}

FileAsker setSaveFileAsker(FileAsker asker)
{
    return replace(saveAsker(), std::move(asker));
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    // A copy: an asker may replace itself while it answers.
    const FileAsker asker = openAsker();
    return asker ? asker(parent, caption, folder, filter) : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    const FileAsker asker = saveAsker();
    return asker ? asker(parent, caption, folder, filter) : QFileDialog::getSaveFileName(parent, caption, folder, filter);
}
