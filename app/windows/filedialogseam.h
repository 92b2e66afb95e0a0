#ifndef FILEDIALOGSEAM_H
#define FILEDIALOGSEAM_H

#include <QString>

#include <functional>

class QWidget;

// Ask for a file to open or a name to save under: the path, or empty when
// the user cancelled. Replaceable functions, so tests and the batch mode
// answer without a modal file dialog.
using FileAsker =
    std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

using OpenFileAsker = FileAsker;

// Installs an asker and returns the one it replaces; an empty asker restores
// the file dialog.
FileAsker setOpenFileAsker(FileAsker asker);
FileAsker setSaveFileAsker(FileAsker asker);
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// folder: the suggested folder or file name.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

#endif
