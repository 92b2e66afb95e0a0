/*
 * Runs a file search in a worker thread and shows the results in a list that is loaded from and
 * saved to a text file. The worker gets pointers to resultModel and statusText, so it must be
 * stopped before the dialog's members go. A non-null worker marks a running search and blocks
 * clearing and opening until onThreadFinished() resets it. That slot also saves the list and
 * counts the search, and the count decides which folders the next one walks.
 */
#include "windows/dlgfindfiles.h"

#include "ui_dlgfindfiles.h"

#include "windows/threadfindfiles.h"

#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"

#include "widgets/msgdialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {
enum { SEARCH_LAST_YEAR = 0, SEARCH_CURRENT_YEAR = 1, SEARCH_PRIOR_YEARS = 2 };

// Per-user data folders of earlier versions, beside this version's.
const char *const kEarlierVersionFolders[] = {"/Quorvin_v2023_2", "/Quorvin_v2023_1", "/Quorvin_v2022_2"};

QStringList extensionsFor(int option)
{
    switch (option) {
    case SEARCH_LAST_YEAR:
        return {QStringLiteral("t25")};
    case SEARCH_CURRENT_YEAR:
        return {QStringLiteral("t26")};
    case SEARCH_PRIOR_YEARS:
        return {QStringLiteral("t24"), QStringLiteral("t23"), QStringLiteral("t22")};
    default:
        // An empty list means no option was chosen: checkedId() is -1 when no button is checked.
        return {};
    }
}

QString appDataFolder()
{
    const TabWndApp *app = GetTabWndApp();
    if (app && !app->appDataFolder.IsEmpty())
        return app->appDataFolder.m_str;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QStringList platformDrives()
{
    QStringList roots;
    const QFileInfoList drives = QDir::drives();
    for (const QFileInfo &drive : drives)
        roots << drive.absoluteFilePath();
    return roots;
}
} // namespace

DlgFindFiles::DlgFindFiles(const QString &title, const QString &resultsFilePath, QWidget *mainWindow)
    : QDialog(mainWindow)
    , ui(new Ui::DlgFindFiles)
    , mainWindow(mainWindow)
    , resultsFile(resultsFilePath)
    , m_driveRoots(platformDrives())
{
    ui->setupUi(this);
    setWindowTitle(title);
    // The ids must match the values extensionsFor() switches on.
    ui->grpSearchOption->setId(ui->radLastYear, SEARCH_LAST_YEAR);
    ui->grpSearchOption->setId(ui->radCurYear, SEARCH_CURRENT_YEAR);
    ui->grpSearchOption->setId(ui->radPriorYears, SEARCH_PRIOR_YEARS);
    loadResults();
    ui->listView->setModel(&resultModel);
    ui->listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    // The worker writes into resultModel, a member that goes before the
    // children do: stop it first, and keep what it had found.
    stopSearch();
    delete ui;
}

void DlgFindFiles::stopSearch()
{
    if (!worker)
        return;
    ThreadFindFiles *running = worker;
    running->cancel();
    // cancel() only asks; the thread object may not be deleted before the thread has really ended.
    running->wait();
    // Delivers the calls still queued to the worker object, which deleting it would drop, so that
    // their effect is in before the list is saved.
    QCoreApplication::sendPostedEvents(running, QEvent::MetaCall);
    delete running;
    worker = nullptr;
    saveResults();
}

bool DlgFindFiles::canChangeResults()
{
    if (!worker)
        return true;
    AppMsgInformation(tr("Please stop the search process first"), this);
    return false;
}

int DlgFindFiles::loadResults()
{
    QFile file(resultsFile);
    if (resultsFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    WaitCursorScope wait;
    QTextStream in(&file);
    int added = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank lines and anything too short to be a file path, such as "C:\", are skipped.
        if (line.length() <= 3)
            continue;
        auto *item = new QStandardItem(line);
        item->setEditable(false);
        // The model takes ownership of the item.
        resultModel.appendRow(item);
        ++added;
    }
    return added;
}

int DlgFindFiles::saveResults()
{
    const int rows = resultModel.rowCount();
    // With no rows nothing is written and the file stays as it was.
    if (rows == 0 || resultsFile.isEmpty())
        return 0;
    WaitCursorScope wait;
    // QSaveFile writes to a temporary file and replaces the old one only in commit(), so a failure
    // half way leaves the previous results.
    QSaveFile file(resultsFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return -1;
    QTextStream out(&file);
    for (int row = 0; row < rows; ++row)
        out << resultModel.item(row)->text() << '\n';
    // Moves the stream's buffer into the file; before that neither the status nor the commit would
    // cover all the text.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        if (TabWndApp *app = GetTabWndApp())
            app->writeLog(QStringLiteral("cannot write %1: %2").arg(resultsFile, file.errorString()));
        return -1;
    }
    return rows;
}

QStringList DlgFindFiles::searchFolders() const
{
    // The parent of this version's data folder: ".../share/Quorvin_v2026_2" gives ".../share".
    // cleanPath() drops a trailing slash, with which path() would return the folder itself.
    const QString base = QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(appDataFolder()))).path();
    QStringList folders;
    for (const char *earlier : kEarlierVersionFolders)
        folders << QDir::toNativeSeparators(base + QString::fromLatin1(earlier));
    folders << QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                        + QStringLiteral("/quorvin"));
    folders << QDir::toNativeSeparators(QDir::homePath());
    folders << QDir::toNativeSeparators(base);
    // searchCount rises when a search ends, stopped or not, so it is 0 during the first search and
    // 1 during the second, the one that adds the drives.
    if (searchCount == 1)
        folders << m_driveRoots;
    return folders;
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (worker)
        return;
    const QStringList extensions = extensionsFor(ui->grpSearchOption->checkedId());
    if (extensions.isEmpty()) {
        showMsgBox(QMessageBox::Warning, tr("Warning"), tr("Please choose search file option first!"),
                   QMessageBox::Ok, QMessageBox::NoButton, this);
        return;
    }
    worker = new ThreadFindFiles(this, &resultModel, &statusText);
    // Signals and parameters are set before start(), so the thread cannot run without them.
    connect(worker, &MyWorkerThread::progressChanged, this, &DlgFindFiles::onProgressChanged);
    connect(worker, &MyWorkerThread::finished, this, &DlgFindFiles::onThreadFinished);
    worker->setSearchParams(searchFolders(), extensions);
    worker->start(QThread::InheritPriority);
}

void DlgFindFiles::on_btnStop_clicked()
{
    // worker stays set here; onThreadFinished() clears it once the thread has come to its end.
    if (worker)
        worker->cancel();
}

void DlgFindFiles::on_btnClose()
{
    reject();
}

void DlgFindFiles::reject()
{
    // Escape and the window's close button come through here too. The search is only told to
    // cancel; the destructor does the waiting.
    on_btnStop_clicked();
    QDialog::reject();
}

void DlgFindFiles::on_btnClearResult()
{
    if (canChangeResults())
        resultModel.removeRows(0, resultModel.rowCount());
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!canChangeResults())
        return;
    const QModelIndex current = ui->listView->currentIndex();
    if (!current.isValid())
        return;
    const QString path = current.data().toString();
    const QFileInfo info(path);
    // The list may come from an earlier run, so the file can be gone by now.
    if (!info.isFile() || !info.isReadable()) {
        AppMsgInformation(tr("cannot read this file"), this);
        return;
    }
    // "No" is not a way out: it asks for an import, and the dialog closes after either answer.
    const bool open =
        AppMsgQuestion(tr("Do you want to open this file?\n'Yes' to open, 'No' means to import this return file."), this);
    if (open)
        emit openReturnRequested(path);
    else
        emit importReturnRequested(path);
    accept();
}

void DlgFindFiles::onProgressChanged(int nSeconds)
{
    // One pass, so a "%" in a path is not taken for a place marker.
    ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(statusText, QString::number(nSeconds)));
}

void DlgFindFiles::onThreadFinished()
{
    // Reached both when the search runs to its end and when it is cancelled.
    statusText = tr("search stopped");
    ui->lblSearching->setText(statusText);
    worker = nullptr;
    saveResults();
    ++searchCount;
}
