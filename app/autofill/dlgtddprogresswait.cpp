/*
 * Carries one download from showEvent, which reads a stored reply or takes the port and starts the
 * sign-in thread, to finish, which closes the dialog. In between, setProgressStep and
 * setProgressFailure merely leave a code and a text, and the next tick of timerTimeout acts on
 * them, so the workers never touch a widget. The HTTP server and its service outlive the dialog;
 * reject, closeEvent and the destructor therefore go through shutdownDownload, which lets go of
 * them only while this dialog is still the owner.
 */
#include "autofill/dlgtddprogresswait.h"
#include "ui_dlgtddprogresswait.h"

#include "autofill/tdddatachoices.h"
#include "autofill/tdddataoptiondlg.h"
#include "autofill/tddhttpserver.h"
#include "autofill/tddthreads.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "util/filehelpers.h"

#include <QCloseEvent>
#include <QMutexLocker>
#include <QTimer>

namespace {

const char kRelease[] = "202205";
const int kCloseDelayMs = 2000;

QSqlDatabase *programDatabase()
{
    TabWndApp *app = GetTabWndApp();
    return app ? &app->dbManager.database() : nullptr;
}

} // namespace

DlgTDDProgressWait::DlgTDDProgressWait(short kind, const QString &businessNumber, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgTDDProgressWait), m_timer(new QTimer(this)),
      m_businessNumber(businessNumber), m_kind(kind)
{
    ui->setupUi(this);
    m_timer->setInterval(1000);
    m_timer->start();
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    shutdownDownload();
    delete ui;
}

void DlgTDDProgressWait::setProgressStep(int code)
{
    const char *status = nullptr;
    switch (code) {
    case 10:
        status = QT_TR_NOOP("Start to token request ...");
        break;
    case 20:
        status = QT_TR_NOOP("You are about to be redirected to CRA secure server to authorize auto-fill ...");
        break;
    case 70:
        status = QT_TR_NOOP("Start to receive data ...");
        break;
    default:
        break;
    }
    // A code without a text of its own, such as 30, leaves the earlier status standing while the
    // bar moves on.
    if (status) {
        QMutexLocker lock(&m_textMutex);
        m_status = tr(status);
    }
    // Stored after the text: a tick that falls between the two still sees the old code and picks
    // up both next time.
    m_code.store(code);
}

void DlgTDDProgressWait::setProgressFailure(const QString &text)
{
    {
        QMutexLocker lock(&m_textMutex);
        m_failure = text;
    }
    m_code.store(TddWebService::kProgressError);
}

QString DlgTDDProgressWait::statusText() const
{
    QMutexLocker lock(&m_textMutex);
    return m_status;
}

QString DlgTDDProgressWait::takeFailure()
{
    QMutexLocker lock(&m_textMutex);
    QString text = m_failure;
    // Emptied as it is read, so a failure is told once.
    m_failure.clear();
    return text;
}

void DlgTDDProgressWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog that was hidden can be shown again, and the download must not start a second time.
    if (m_started)
        return;
    m_started = true;

    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(m_code.load());
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(tr("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);

    // Taking the server also makes this dialog its owner and progress sink in place of an earlier
    // dialog.
    m_server = TddHttpServer::instance(programDatabase(), this);
    TddWebService &service = m_server->service();
    service.setRelease(kRelease, m_kind);

    const TabWndApp *app = GetTabWndApp();
    if (app && !app->config.TDDDataFile.IsEmpty()) {
        readStoredReply();
        return;
    }
    // The port is taken before the sign-in page opens, so a port in use is
    // told before the user signs in for nothing.
    if (!listenForSignIn())
        return;
    auto *thread = new ThreadTDDGetWebAuth(&service);
    m_authThread = thread;
    startTddThread(thread);
}

// A reply saved earlier is read at once; nothing is requested.
void DlgTDDProgressWait::readStoredReply()
{
    QString text;
    loadFileToQString(GetTabWndApp()->config.TDDDataFile.qstr().toLatin1().constData(), text);
    try {
        m_server->service().ParseCorporationData(text, QString());
    } catch (...) {
    }
}

void DlgTDDProgressWait::timerTimeout()
{
    const int code = m_code.load();
    // Tested before the check for codes above 98, which would otherwise end the download with the
    // reply still unread.
    if (code == 99 && m_server) {
        int stored = -1;
        try {
            stored = m_server->service().parseReceivedData(m_noaTaxYearEnd.qstr());
        } catch (...) {
            return;
        }
        // Only a negative result is an error. It becomes a failure text and an error code, which
        // the next tick passes to finish(); zero is reported as 0 records.
        if (stored < 0) {
            setProgressFailure(tr("The tax data received from CRA could not be read (code %1). Nothing was "
                                  "saved.")
                                   .arg(stored));
            return;
        }
        const QString status = tr("%1 record(s) saved into tax data locally.").arg(stored);
        {
            QMutexLocker lock(&m_textMutex);
            m_status = status;
        }
        ui->lblStatus->setText(status);
        recordsSaved = true;
        // The next tick takes this code to finish(), so the count stays on screen for about three
        // seconds: up to one until the tick and two for kCloseDelayMs.
        m_code.store(kCodeDone);
        // The offer belonged to this sign-in; with the counts at zero nothing of it is shown again
        // before a new store().
        TDDDataChoices::resetCounts();
        return;
    }
    if (code > 98) {
        finish(code);
        return;
    }
    if (code == m_shown)
        return;
    // Set before the step is run: chooseParts() opens a modal dialog while the timer goes on
    // ticking, and the next tick would otherwise see 70 as new and open a second one.
    m_shown = code;
    ui->progressBar->setValue(code);
    ui->lblStatus->setText(statusText());
    if (code == 20)
        startCallbackServer();
    else if (code == 70)
        chooseParts();
}

bool DlgTDDProgressWait::listenForSignIn()
{
    if (!m_server)
        return false;
    // Called before the sign-in and again at code 20. A running server is left alone, since
    // start() would first close its socket.
    if (!m_server->isRunning())
        m_server->start(TddHttpServer::listenPort());
    if (m_server->isListening())
        return true;
    // Without the port the sign-in can never come back.
    setProgressFailure(tr("Quorvin cannot receive the CRA sign-in: the local port %1 is in use by another "
                          "program. Please close that program and try again.")
                           .arg(TddHttpServer::listenPort()));
    return false;
}

void DlgTDDProgressWait::startCallbackServer()
{
    // Must follow the listening: start() runs stop(), which clears the waiting state.
    if (listenForSignIn())
        m_server->expectCallback();
}

void DlgTDDProgressWait::chooseParts()
{
    const TDDDataChoices choices = TDDDataChoices::current();
    TDDDataOptionDlg options(choices, this);
    if (options.exec() != QDialog::Accepted) {
        close();
        return;
    }
    // The index counts within the same copy of the choices that filled the dialog, so a store() in
    // the meantime cannot shift it. An empty combo box gives -1, which the range test drops.
    if (options.getNOA && options.noaIndex >= 0 && options.noaIndex < choices.noaCount)
        m_noaTaxYearEnd = choices.availableNOAs[options.noaIndex].taxYearEnd;
    startTddThread(new ThreadTDDGetData2(&m_server->service(), nullptr, options.getT2Return, options.t2ReturnIndex,
                                         options.getT2Balances, options.getAccountBalances, options.getBNData,
                                         options.getNOA, options.noaIndex));
}

void DlgTDDProgressWait::finish(int code)
{
    m_timer->stop();
    if (m_server && m_server->isOwnedBy(this))
        m_server->stop();
    const QString failure = takeFailure();
    if (code != kCodeDone) {
        ui->lblStatus->setText(failure.isEmpty() ? tr("Error happened in auto-fill, please try again later.")
                                                 : failure);
        // A specific failure is shown in a message the user has to close, so the dialog can go at
        // once. The general text appears only in the label and needs the delay to be read.
        if (!failure.isEmpty()) {
            AppMsgInformation(failure, this);
            close();
            return;
        }
    }
    QTimer::singleShot(kCloseDelayMs, this, &QWidget::close);
}

void DlgTDDProgressWait::shutdownDownload()
{
    if (m_timer->isActive())
        m_timer->stop();
    // A later download may own the server by now.
    if (m_server && m_server->isOwnedBy(this)) {
        m_server->stop();
        // Gives up the ownership, so a repeated call, such as from the destructor after reject(),
        // leaves the server alone.
        m_server->detach(this);
    }
}

void DlgTDDProgressWait::reject()
{
    shutdownDownload();
    QDialog::reject();
}

void DlgTDDProgressWait::closeEvent(QCloseEvent *event)
{
    shutdownDownload();
    QDialog::closeEvent(event);
}

void DlgTDDProgressWait::changeEvent(QEvent *event)
{
    // The workers ask acceptsProgress() from their own threads, where widget state must not be
    // read, so it is mirrored in an atomic.
    if (event->type() == QEvent::EnabledChange)
        m_enabled.store(isEnabled());
    QDialog::changeEvent(event);
}
