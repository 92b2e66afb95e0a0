#ifndef TABWNDAPP_H
#define TABWNDAPP_H

#include "core/cstring.h"
#include "shell/passwordvault.h"
#include "shell/returnfileentriesmodel.h"
#include "shell/sqlitedbmanager.h"
#include "shell/t2appconfig.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QString>

class QModelIndex;
class QWidget;

// The application object: folders, log, local database, settings and the
// recent return files for the whole run. One per process.
class TabWndApp : public QApplication
{
    Q_OBJECT
public:
    enum { INIT_OK = 0, INIT_NO_DATABASE = 101 };

    TabWndApp(int &argc, char **argv);
    ~TabWndApp() override;

    int init();

    // Log and result files in the run folder.
    void createLogFile();
    void writeLog(const char *utf8);
    void writeLog(const QString &text);
    void getCIFLogFilePath(CString &out, bool resultFile) const;
    void getCIFLogFilePath(CString &out, int formType, bool resultFile) const;
    void getLogFilePath(CString &out, int kind) const;

    // Settings in the database.
    int readSettings();
    int writeSettings();
    int saveWindowSettings();
    QRect getWindowRect() const;
    void getDefaultImportPath(CString &out);

    // Tells the user when the maker's web server knows a later build of this
    // version; nothing in certification-test mode. Always 0.
    int checkForUpdate();

    // The recent return files.
    ReturnFileEntriesModel *loadReturnFileEntries(const QString &filter);
    void recordReturnFile(const QString &name, const QString &path);
    // The file itself is deleted only when it is a return file and the user
    // confirms; the entry goes in any case.
    void removeReturnFileEntry(int row, bool deleteFile);
    void deleteReturnFileEntry(const QModelIndex &index, bool deleteFile);

    CString logFilePath;
    QRect desktopRect;
    ReturnFileEntriesModel returnFileModel;
    CT2AppConfig config;
    QPointer<QWidget> mainWindow;
    QString pathSeparator;
    CString programFolder;
    CString dataFolder;
    CString appDataFolder;
    CString runFolder;
    CString sysFolder;
    CString lastOpenPath;
    CSqliteDBManager dbManager;
    CString lastImportPath;
    // Protects the stored passwords; its key file lives in appDataFolder.
    CPasswordVault passwordVault;

private:
    void readPasswordSetting(const QString &name, CString &value);
    void writePasswordSetting(const QString &name, const CString &value);
    bool storePasswordSetting(const QString &name, const QString &value);
    void readConfigFile(const QString &path);
    void applyWindowRule();
    void exchangeProfile(bool store);
    QString efileKey(const char *name) const;
};

TabWndApp *CreateTabWndApp(int &argc, char **argv);
TabWndApp *GetTabWndApp();
// The program's settings; null before the application object exists.
CT2AppConfig *GetAppConfig();
QWidget *GetMainWindow();

#endif
