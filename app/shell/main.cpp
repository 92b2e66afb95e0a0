/*
 * Starts the program: it creates the application object, runs its init, and then either runs the
 * print batch and ends, or opens the main window and enters the event loop if the single-instance
 * guard allows it.
 */
#include "shell/appdocumenthost.h"
#include "shell/headlessmessages.h"
#include "shell/msgboxes.h"
#include "shell/printresultbatch.h"
#include "shell/singleinstanceguard.h"
#include "shell/tabwndapp.h"
#include "windows/mainwindow.h"

#include <QDebug>
#include <QIcon>
#include <QSslSocket>

namespace {

const char kInstanceKey[] = "Quorvin 2026.2";
const int kMinimumWidth = 768;
const int kMinimumHeight = 480;

bool isPrintResultCommand(int argc, char **argv)
{
    // The folder in argv[2] is required, so the command word alone starts the normal window.
    return argc > 2 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt heeds this attribute only when it is set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    TabWndApp *app = CreateTabWndApp(argc, argv);
    // Comes before init, so that a message raised there cannot wait for a click on a platform
    // without a screen.
    if (isHeadlessPlatform())
        installHeadlessMessageSink();
    // The user has been told why; the application object is left as it is.
    if (app->init() != TabWndApp::INIT_OK)
        return -1;
    installDocumentHost(*app);

    // Returns before the guard is made, so the single-instance check does not apply to a batch
    // run.
    if (isPrintResultCommand(argc, argv)) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const QString listFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        qInfo().noquote() << "print result " + listFile;
        RunPrintResultBatch(folder, listFile);
        return 0;
    }

    if (!QSslSocket::supportsSsl())
        AppMsgInformation(QStringLiteral("This system's SSL/TLS (%1/%2), please email OS version detail for support.")
                              .arg(QSslSocket::sslLibraryBuildVersionString(), QSslSocket::sslLibraryVersionString()));

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/images/t2-2026.2.ico")));
    MainWindow *window = CreateMainWindow(nullptr);
    app->mainWindow = window;

    // Stays 0 when another instance is already running.
    int exitCode = 0;
    {
        SingleInstanceGuard guard(QString::fromLatin1(kInstanceKey), window);
        if (guard.tryToRun()) {
            window->setMinimumSize(kMinimumWidth, kMinimumHeight);
            window->show();
            exitCode = QApplication::exec();
            // Called by hand before the application is deleted, as guard itself lives until the
            // end of the block.
            guard.release();
            delete app;
        } else {
            SingleInstanceGuard::showAlreadyRunningMessage();
        }
    }
    return exitCode;
}
