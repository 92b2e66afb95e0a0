#ifndef OPENFILESEAM_H
#define OPENFILESEAM_H

#include <QString>

#include <functional>

class QWidget;

// Asks for a file to open: the path, or empty when the user cancelled. One
// replaceable function, so tests and the batch mode answer without a modal
// file dialog.
using OpenFileAsker =
    std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;

// Installs an asker and returns the one it replaces; an empty asker restores
// the file dialog.
OpenFileAsker setOpenFileAsker(OpenFileAsker asker);
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

#endif
