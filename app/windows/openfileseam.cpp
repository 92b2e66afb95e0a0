/*
 * Keeps one shared asker for the whole program; askOpenFileName() looks it up on every call.
 */
#include "windows/openfileseam.h"

#include <QFileDialog>

namespace {

OpenFileAsker &currentAsker()
{
    static OpenFileAsker asker;
    return asker;
}

} // namespace

OpenFileAsker setOpenFileAsker(OpenFileAsker asker)
{
    // Copied before the replacement, so a caller can put the earlier asker back afterwards.
    OpenFileAsker previous = currentAsker();
    currentAsker() = std::move(asker);
    return previous;
}

QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    const OpenFileAsker &asker = currentAsker();
    return asker ? asker(parent, caption, folder, filter) : QFileDialog::getOpenFileName(parent, caption, folder, filter);
}
