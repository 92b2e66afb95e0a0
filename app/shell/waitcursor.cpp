/*
 * Pushes the wait cursor on Qt's override stack; a bare SetWaitCursor() leaves the matching
 * restore to its caller.
 */
#include "shell/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

void SetWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursorScope::WaitCursorScope()
{
    SetWaitCursor();
}

WaitCursorScope::~WaitCursorScope()
{
    QGuiApplication::restoreOverrideCursor();
}
