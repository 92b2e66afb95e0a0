#ifndef ACTIONSHOWRETURN_H
#define ACTIONSHOWRETURN_H

#include <QAction>
#include <QPointer>

class Form_Return;

// The Window-menu entry of one open return; it knows the window it shows.
class ActionShowReturn : public QAction
{
    Q_OBJECT
public:
    ActionShowReturn(Form_Return *window, const QString &text, QObject *parent);

    Form_Return *returnWindow() const { return m_window; }

private:
    QPointer<Form_Return> m_window;
};

#endif
