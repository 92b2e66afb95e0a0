#include "modalwatch.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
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
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (found)
            action(w);
    });
    timer->start();
}

void answerNextFileDialog(const QString &path)
{
    whenModalOfClass("QFileDialog", [path](QWidget *w) {
        auto *dialog = static_cast<QFileDialog *>(w);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // selectFile leaves the name field alone while it has the focus,
        // so the name is typed there as the user would.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(file.absoluteFilePath());
        else
            dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}
