#ifndef VIEWINTRODUCTION_H
#define VIEWINTRODUCTION_H

#include <QWidget>

class MainWindow;
class TabWndApp;

// The welcome page: the first page of the main window's stack, shown while
// no return is.
class ViewIntroduction : public QWidget
{
    Q_OBJECT
public:
    ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent);
};

#endif
