#ifndef DLGTDDPROGRESSWAIT_H
#define DLGTDDPROGRESSWAIT_H

#include "autofill/tddwebservice.h"
#include "core/cstring.h"

#include <QDialog>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <atomic>

class QTimer;
class TddHttpServer;
class ThreadTDDGetWebAuth;

namespace Ui {
class DlgTDDProgressWait;
}

// Drives one auto-fill download. The worker threads publish a progress
// code; a one-second timer on the GUI thread reads it and takes the next
// step: the callback server at 20, the choice of parts at 70, the reading of
// the reply at 99, the end at 100 or on an error.
//
// The code is atomic and the status texts are guarded by m_textMutex; the
// values a step hands over are complete before it publishes its final code.
class DlgTDDProgressWait : public QDialog, public TddProgressSink
{
    Q_OBJECT
public:
    enum { kCodeDone = 100 };

    DlgTDDProgressWait(short kind, const QString &businessNumber, QWidget *parent);
    ~DlgTDDProgressWait() override;

    // Any thread.
    void setProgressStep(int code) override;
    void setProgressFailure(const QString &text) override;
    bool acceptsProgress() const override { return m_enabled.load(); }
    QString downloadBusinessNumber() const override { return m_businessNumber; }

    int progressCode() const { return m_code.load(); }
    QString statusText() const;

    bool recordsSaved = false;

public slots:
    void reject() override;

private slots:
    void timerTimeout();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void readStoredReply();
    // The callback server listens; false, with the failure published, when
    // its port is taken.
    bool listenForSignIn();
    void startCallbackServer();
    void chooseParts();
    void finish(int code);
    void shutdownDownload();
    QString takeFailure();

    Ui::DlgTDDProgressWait *ui;
    std::atomic<int> m_code{0};
    mutable QMutex m_textMutex;
    QString m_status;  // guarded by m_textMutex
    QString m_failure; // guarded by m_textMutex
    CString m_noaTaxYearEnd;
    int m_shown = -1;
    QTimer *m_timer;
    const QString m_businessNumber;
    short m_kind;
    TddHttpServer *m_server = nullptr;
    QPointer<ThreadTDDGetWebAuth> m_authThread;
    std::atomic<bool> m_enabled{true};
    bool m_started = false;
};

#endif
