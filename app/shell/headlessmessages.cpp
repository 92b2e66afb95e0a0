/*
 * Replaces message boxes by lines on standard error: once the sink is installed, a request is
 * printed and answered at once, without waiting for a user.
 */
#include "shell/headlessmessages.h"

#include "widgets/msgdialogs.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// The first match in this order wins: Yes|No gives No, Ok alone gives Ok, and Yes alone gives
// NoButton.
int closedAnswer(QMessageBox::StandardButtons buttons)
{
    for (QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort,
                                               QMessageBox::Close, QMessageBox::Ok})
        if (buttons & button)
            return button;
    return QMessageBox::NoButton;
}

int headlessSink(const MsgRequest &request)
{
    // For a dialog only its window title is printed, as its content is not a plain text.
    const QString title = request.dialog ? request.dialog->windowTitle() : request.title;
    const QString text = request.dialog ? QString() : request.text;
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stderr);
    return request.dialog ? int(QDialog::Rejected) : closedAnswer(request.buttons);
}

} // namespace

bool isHeadlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void installHeadlessMessageSink()
{
    setMsgSink(headlessSink);
}
