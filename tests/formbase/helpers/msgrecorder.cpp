/*
 * Lets tests answer message requests and modal windows without a user, either through a sink
 * swapped in and later restored or through a polling timer.
 */
#include "msgrecorder.h"

#include <QApplication>
#include <QTimer>

MsgRecorder::MsgRecorder(int answer_)
    : answer(answer_)
{
    m_previous = setMsgSink([this](const MsgRequest &r) {
        entries.append({r.icon, r.title, r.text, r.buttons, r.defaultButton, r.dialog != nullptr,
                        r.dialog ? QString::fromLatin1(r.dialog->metaObject()->className()) : QString()});
        // The dialog handler's result replaces the fixed answer; requests without a dialog get the
        // fixed one.
        if (r.dialog && onDialog)
            return onDialog(r.dialog);
        return answer;
    });
}

MsgRecorder::~MsgRecorder()
{
    setMsgSink(m_previous);
}

void whenModalShown(std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // Stopped before the action, which may run its own event loop and would otherwise be
        // started again.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}
