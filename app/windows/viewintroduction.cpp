#include "windows/viewintroduction.h"

ViewIntroduction::ViewIntroduction(TabWndApp *app, MainWindow *mainWindow, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewIntroduction"));
}
