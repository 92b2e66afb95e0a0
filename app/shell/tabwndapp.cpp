/*
 * Builds the one application object and brings it up in a fixed order. The constructor sets the
 * name the data paths depend on and publishes the object through g_app, which the free accessor
 * functions read. After that init() makes the folders, starts the log, opens the database, layers
 * the settings and connects the document host. The host reads config by reference, so the
 * destructor takes it away before the object goes.
 */
#include "shell/tabwndapp.h"

#include "shell/messageloader.h"

#include "document/documenthost.h"

#include "core/fields.h"
#include "util/filehelpers.h"
#include "widgets/lineedits.h"
#include "widgets/msgdialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

TabWndApp *g_app = nullptr;

// The per-user data folders of each version stand side by side under this name.
const char kAppDataName[] = "Quorvin_v2026_2";
const char kConfigFileName[] = "gr_path.ini";

// The return documents read the settings they need through the host, always
// as they stand at the time.
void connectDocumentHost(TabWndApp &app)
{
    // The lambdas capture this reference, not copies, so a setting changed later is seen at the
    // next call; they are valid only while app lives.
    const CT2AppConfig &c = app.config;
    DocumentHost host;
    host.efileNumber = [&c] { return c.BusinessEFileNum; };
    host.preparerName = [&c] { return c.BusinessName; };
    host.representativeId = [&c] { return c.RepID; };
    host.softwareCode = [&c] { return c.T2SoftwareCode; };
    host.businessPhone = [&c] { return c.BusinessPhone; };
    host.businessAddr = [&c] { return c.BusinessAddr; };
    host.businessCity = [&c] { return c.BusinessCity; };
    host.businessProv = [&c] { return c.BusinessProv; };
    host.businessPostcode = [&c] { return c.BusinessPostcode; };
    // Override cursors stack, so every setBusy(true) needs its own setBusy(false).
    host.setBusy = [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    setDocumentHost(host);
}

} // namespace

TabWndApp *CreateTabWndApp(int &argc, char **argv)
{
    // Later calls return the same object and ignore their arguments. QApplication keeps the
    // reference to argc, so argc and argv must outlive it.
    if (!g_app)
        g_app = new TabWndApp(argc, argv);
    return g_app;
}

TabWndApp *GetTabWndApp()
{
    return g_app;
}

CT2AppConfig *GetAppConfig()
{
    return g_app ? &g_app->config : nullptr;
}

QWidget *GetMainWindow()
{
    // The QPointer turns null by itself once the window is destroyed.
    return g_app ? g_app->mainWindow.data() : nullptr;
}

TabWndApp::TabWndApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Must come before init() asks for AppLocalDataLocation, because that path contains the
    // application name.
    setApplicationName(QString::fromLatin1(kAppDataName));
    if (!g_app)
        g_app = this;
}

TabWndApp::~TabWndApp()
{
    // Done here, while config and dbManager still exist as members.
    saveWindowSettings();
    // The host reads this object's settings.
    setDocumentHost(DocumentHost());
    if (g_app == this)
        g_app = nullptr;
}

int TabWndApp::init()
{
    CFloatField::p_for_quorvin = true;
    DoubleLineEdit::s_defDecimals = 0;
    CStringField::setLargeSizeSerializeOption(65942, 512);

    pathSeparator = QString(QDir::separator());
    programFolder = QDir::toNativeSeparators(applicationDirPath());
    dataFolder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                 + pathSeparator + QStringLiteral("quorvin") + pathSeparator + QStringLiteral("2026.2");

    appDataFolder = QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // Each folder is made before anything is placed in it: the log goes into runFolder, the
    // database into sysFolder.
    makeFolderExists(appDataFolder);
    runFolder = appDataFolder.m_str + pathSeparator + QStringLiteral("run");
    makeFolderExists(runFolder);
    sysFolder = appDataFolder.m_str + pathSeparator + QStringLiteral("._sys");
    makeFolderExists(sysFolder);
    passwordVault.setKeyFolder(appDataFolder.m_str);

    logFilePath = runFolder.m_str + pathSeparator + QStringLiteral("log2026.txt");
    createLogFile();
    writeLog("Only one instance ofQuorvin 2026.2can run");
    writeLog(QStringLiteral("run path ") + runFolder.m_str);

    // Entries are purged only after a full OPEN_OK; the check below asks isOpen() instead, so
    // startup goes on whenever the database is open.
    if (dbManager.open(sysFolder.m_str) == CSqliteDBManager::OPEN_OK)
        dbManager.purgeMissingReturnFiles();
    if (!dbManager.isOpen()) {
        showMsgBox(QMessageBox::Critical, tr("Error"), tr("Quorvin 2026.2 cannot read/write config file."),
                   QMessageBox::Ok, QMessageBox::NoButton, nullptr);
        return INIT_NO_DATABASE;
    }

    writeLog("check 70");
    // The bounding rectangle of all screens: two of 1920x1080 side by side give 3840x1080.
    desktopRect = QRect();
    for (QScreen *screen : QGuiApplication::screens())
        desktopRect = desktopRect.united(screen->geometry());
    makeFolderExists(dataFolder);
    config.setDerivedPaths(programFolder.m_str, dataFolder.m_str);
    // The order sets the precedence, as each source can overwrite the ones before: database, file
    // in the run folder, database again, file in the program folder. Mode defaults follow once all
    // are in.
    readSettings();
    writeLog("check 80");
    readConfigFile(runFolder.m_str + pathSeparator + QString::fromLatin1(kConfigFileName));
    readSettings();
    readConfigFile(programFolder.m_str + pathSeparator + QString::fromLatin1(kConfigFileName));
    config.applyModeDefaults();
    connectDocumentHost(*this);
    // Waits until here because any of the sources above may have changed RetPath.
    makeFolderExists(config.RetPath);
    writeLog("check 90");
    MessageLoader::instance()->loadFile(QStringLiteral("app_msgs01.xml"));
    writeLog("check 120");
    writeLog("check 130");
    return INIT_OK;
}

void TabWndApp::readConfigFile(const QString &path)
{
    config.readConfigFile(path);
    // Only the names of the refused keys reach the log, not their values.
    const QStringList ignored = config.takeIgnoredPasswordKeys();
    for (const QString &key : ignored)
        writeLog(QStringLiteral("%1: %2 ignored, passwords are not taken from configuration files")
                     .arg(path, key));
}
