/*
 * Holds its window through a QPointer, so returnWindow() gives null after the window is destroyed.
 */
#include "windows/actionshowreturn.h"

#include "windows/form_return.h"

ActionShowReturn::ActionShowReturn(Form_Return *window, const QString &text, QObject *parent)
    : QAction(text, parent)
    , m_window(window)
{
}
