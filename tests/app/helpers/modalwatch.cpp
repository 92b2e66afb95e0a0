/*
 * Polls every 20 ms with a timer that frees itself and its clock after one match or the time
 * limit.
 */
#include "modalwatch.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

void whenModalOfClass(const char *className, std::function<void(QWidget *)> action, int timeoutMs)
{
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(20);
    const QByteArray name(className);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, action, timeoutMs] {
        QWidget *w = QApplication::activeModalWidget();
        const bool found = w && w->isVisible() && name == w->metaObject()->className();
        if (!found && clock->elapsed() < timeoutMs)
            return;
        // The polling ends before action runs, because action may spin the event loop and a
        // further tick would use the deleted clock.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (found)
            action(w);
    });
    timer->start();
}
