#ifndef DLGFINDFILES_H
#define DLGFINDFILES_H

#include <QDialog>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class ThreadFindFiles;

namespace Ui {
class DlgFindFiles;
}

// Searches the likely folders (and, at the second search, every drive) for
// return files of the chosen years in a worker thread, lists what it finds
// and keeps the list in the results file between uses. Opening or importing
// the chosen file is left to whoever receives the two request signals.
class DlgFindFiles : public QDialog
{
    Q_OBJECT
public:
    DlgFindFiles(const QString &title, const QString &resultsFilePath, QWidget *mainWindow);
    ~DlgFindFiles() override;

    bool canChangeResults();
    int loadResults();
    // Rows written, or -1 when the file could not be written (its previous
    // content then stays).
    int saveResults();

    bool isSearching() const { return worker != nullptr; }
    // The roots walked from the second search on; the platform's drives
    // unless set.
    void setDriveRoots(const QStringList &roots) { m_driveRoots = roots; }

signals:
    void openReturnRequested(const QString &path);
    void importReturnRequested(const QString &path);

public slots:
    void reject() override;

private slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnOpenReturn();
    void on_btnClose();
    void on_btnClearResult();
    void onProgressChanged(int nSeconds);
    void onThreadFinished();

private:
    QStringList searchFolders() const;
    void stopSearch();

    Ui::DlgFindFiles *ui;
    QWidget *mainWindow;
    QStandardItemModel resultModel;
    QString statusText;
    ThreadFindFiles *worker = nullptr;
    QString resultsFile;
    int searchCount = 0;
    QStringList m_driveRoots;
};

#endif
