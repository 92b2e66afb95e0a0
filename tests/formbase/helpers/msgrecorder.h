#ifndef MSGRECORDER_H
#define MSGRECORDER_H

#include "widgets/msgdialogs.h"

#include <QList>
#include <functional>

// Replaces the message sink for its lifetime: records every request and
// answers it without a modal loop. A dialog request may be handled by
// onDialog (tick a box, press a key ...) before the answer is returned.
class MsgRecorder
{
public:
    explicit MsgRecorder(int answer = QMessageBox::Ok);
    ~MsgRecorder();

    struct Entry
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        bool wasDialog;
        QString dialogClass;
    };

    QList<Entry> entries;
    int answer;
    // When set, decides the answer for dialogs (the dialog is alive here).
    std::function<int(QDialog *)> onDialog;

private:
    MsgSink m_previous;
};

// Runs action on the next modal widget once it is shown (file dialogs and
// the real message boxes), polling from the event loop.
void whenModalShown(std::function<void(QWidget *)> action);

#endif
