/*
 * Moves the program's settings between the config object and the settings database, and looks
 * after the list of return files. readSettings and writeSettings share exchangeProfile for the
 * preparer's data, so both directions use the same keys. Passwords pass through the vault on the
 * way in and out. saveWindowSettings comes last in a session because it closes the database.
 */
#include "shell/tabwndapp.h"

#include "shell/msgboxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QtDebug>

namespace {

using DB = CSqliteDBManager;

// Where a window goes whose saved place is on no screen.
const QPoint kFallbackPosition(20, 60);

const char *const kReturnFileSuffixes[] = {"t26", "t25", "t24"};

// Only the part after the last dot counts, in either case: "a.T26" passes, "a.t26.bak" does not.
bool isReturnFileName(const QFileInfo &info)
{
    const QString suffix = info.suffix();
    for (const char *s : kReturnFileSuffixes) {
        if (suffix.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Ties a settings key to its config member, so that a new business text needs one table row and no
// separate code for reading and saving.
struct BusinessText
{
    const char *name;
    CString CT2AppConfig::*member;
};

const BusinessText kBusinessTexts[] = {
    {"BusinessName", &CT2AppConfig::BusinessName},         {"BusinessAddr", &CT2AppConfig::BusinessAddr},
    {"BusinessCity", &CT2AppConfig::BusinessCity},         {"BusinessProv", &CT2AppConfig::BusinessProv},
    {"BusinessPostcode", &CT2AppConfig::BusinessPostcode}, {"BusinessPhone", &CT2AppConfig::BusinessPhone},
};

// Folders where earlier versions kept their per-user data.
const char *const kEarlierAppDataFolders[] = {"Quorvin_v2023_2", "Quorvin_v2023_1", "Quorvin_v2022_2"};

} // namespace

// In debug mode "RepID" becomes "RepIDDbg", so filing data entered there does not overwrite the
// normal entries.
QString TabWndApp::efileKey(const char *name) const
{
    const QString key = QString::fromLatin1(name);
    return config.MODEDEBUG ? key + QStringLiteral("Dbg") : key;
}

int TabWndApp::readSettings()
{
    CT2AppConfig &c = config;
    DB::getConfigValue(QStringLiteral("LeftPaneSize"), c.LeftPaneSize, DB::KIND_TEXT);
    // Read into a temporary so that a text of any length but 7, the length of "#RRGGBB", leaves
    // the current colour alone.
    CString colour;
    if (DB::getConfigValue(QStringLiteral("BKColor"), colour, DB::KIND_TEXT) > 0 && colour.GetLength() == 7)
        c.BKColor = colour;
    DB::getConfigValue(QStringLiteral("FontSize"), c.FontSize, DB::KIND_TEXT);
    DB::getConfigInt(QStringLiteral("LeftX"), c.LeftX);
    DB::getConfigInt(QStringLiteral("LeftY"), c.LeftY);
    DB::getConfigInt(QStringLiteral("Width"), c.Width);
    DB::getConfigInt(QStringLiteral("Height"), c.Height);
    // Needs the four window values read just above.
    applyWindowRule();

    DB::getConfigValue(QStringLiteral("RetPath"), c.RetPath, DB::KIND_PATH);
    DB::getConfigValue(QStringLiteral("RetPdfPath"), c.RetPdfPath, DB::KIND_PATH);
    DB::getConfigInt(QStringLiteral("PdfPathSameAsRet"), c.PdfPathSameAsRet);
    DB::getConfigValue(QStringLiteral("LastOpenPath"), lastOpenPath, DB::KIND_PATH);
    DB::getConfigValue(QStringLiteral("LastImportPath"), lastImportPath, DB::KIND_PATH);
    exchangeProfile(false);
    return 0;
}

// The preparer's data, credentials and document-signing login, in the same
// order for reading and for saving.
void TabWndApp::exchangeProfile(bool store)
{
    CT2AppConfig &c = config;
    const auto text = [store](const QString &name, CString &value) {
        if (store)
            DB::setConfigValue(name, value, DB::KIND_TEXT);
        else
            DB::getConfigValue(name, value, DB::KIND_TEXT);
    };
    const auto password = [this, store](const QString &name, CString &value) {
        if (store)
            writePasswordSetting(name, value);
        else
            readPasswordSetting(name, value);
    };
    for (const BusinessText &b : kBusinessTexts)
        text(QString::fromLatin1(b.name), c.*b.member);
    text(efileKey("BusinessEFileNum"), c.BusinessEFileNum);
    password(efileKey("BusinessEFilePassword"), c.BusinessEFilePassword);
    text(efileKey("RepID"), c.RepID);
    if (store)
        DB::setConfigBool(QStringLiteral("FilingReport"), c.FilingReport);
    else
        DB::getConfigBool(QStringLiteral("FilingReport"), c.FilingReport);
    text(QStringLiteral("SigvaultEmail"), c.SigvaultEmail);
    password(QStringLiteral("SigvaultPswd"), c.SigvaultPswd);
    text(QStringLiteral("SigvaultFromEmail"), c.SigvaultFromEmail);
}

// Makes the saved window place usable. With a saved size only the top left corner is checked
// against the desktop, and the size is kept; if either size is 0, both are worked out from the
// primary screen.
void TabWndApp::applyWindowRule()
{
    CT2AppConfig &c = config;
    if (c.Width != 0 && c.Height != 0) {
        if (!desktopRect.contains(c.LeftX, c.LeftY)) {
            c.LeftX = kFallbackPosition.x();
            c.LeftY = kFallbackPosition.y();
        }
        return;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    // The size uses the left and top values as margins on both sides, before they are replaced
    // below. On a 1920 by 1080 screen with 20 and 60 the window becomes 1880 by 960.
    c.Width = screen.width() - 2 * c.LeftX;
    c.Height = screen.height() - 2 * c.LeftY;
    c.LeftX = kFallbackPosition.x();
    c.LeftY = kFallbackPosition.y();
}

// Leaves out the window's place, its colours and the last used folders, which saveWindowSettings
// stores.
int TabWndApp::writeSettings()
{
    CT2AppConfig &c = config;
    DB::setConfigValue(QStringLiteral("LeftPaneSize"), c.LeftPaneSize, DB::KIND_TEXT);
    DB::setConfigValue(QStringLiteral("RetPath"), c.RetPath, DB::KIND_PATH);
    DB::setConfigValue(QStringLiteral("RetPdfPath"), c.RetPdfPath, DB::KIND_PATH);
    DB::setConfigInt(QStringLiteral("PdfPathSameAsRet"), c.PdfPathSameAsRet);
    exchangeProfile(true);
    return 0;
}

int TabWndApp::saveWindowSettings()
{
    // The database is closed at the end of this method, so a second call stops here.
    if (!dbManager.isOpen())
        return 0;
    CT2AppConfig &c = config;
    DB::setConfigValue(QStringLiteral("LastOpenPath"), lastOpenPath, DB::KIND_PATH);
    DB::setConfigValue(QStringLiteral("LastImportPath"), lastImportPath, DB::KIND_PATH);
    DB::setConfigValue(QStringLiteral("LeftPaneSize"), c.LeftPaneSize, DB::KIND_TEXT);
    // Without a main window the stored place and size stay as they were.
    if (mainWindow) {
        const QRect rect = mainWindow->geometry();
        qInfo() << "save rect:" << rect;
        c.LeftX = rect.left();
        c.LeftY = rect.top();
        // QRect's right edge is left + width - 1, so the 1 is added back: left 20 and right 819
        // give a width of 800.
        c.Width = rect.right() - rect.left() + 1;
        c.Height = rect.bottom() - rect.top() + 1;
        DB::setConfigInt(QStringLiteral("LeftX"), c.LeftX);
        DB::setConfigInt(QStringLiteral("LeftY"), c.LeftY);
        DB::setConfigInt(QStringLiteral("Width"), c.Width);
        DB::setConfigInt(QStringLiteral("Height"), c.Height);
    }
    DB::setConfigValue(QStringLiteral("BKColor"), c.BKColor, DB::KIND_TEXT);
    DB::setConfigValue(QStringLiteral("FontSize"), c.FontSize, DB::KIND_TEXT);
    dbManager.close();
    return 0;
}

QRect TabWndApp::getWindowRect() const
{
    const CT2AppConfig &c = config;
    // The corner constructor counts both corners as inside, hence the - 1: LeftX 20 and Width 800
    // give a right edge of 819.
    return QRect(QPoint(c.LeftX, c.LeftY), QPoint(c.LeftX + c.Width - 1, c.LeftY + c.Height - 1));
}

// Picks the first folder that exists: the last import folder, last year's counterpart of the
// return folder, then the data folders of earlier versions. The return folder itself is the last
// resort and is not checked.
void TabWndApp::getDefaultImportPath(CString &out)
{
    if (!lastImportPath.IsEmpty() && QFileInfo::exists(lastImportPath.m_str)) {
        out = lastImportPath;
        return;
    }
    QString folder = config.RetPath.m_str;
    // Replaces every "2026" in the path, wherever it stands. A path without it stays unchanged, so
    // an existing return folder is then offered itself.
    folder.replace(QStringLiteral("2026"), QStringLiteral("2025"));
    if (!QFileInfo::exists(folder)) {
        // The earlier versions' folders are looked for beside the current data folder, in the
        // order of the table.
        const QDir parent = QFileInfo(appDataFolder.m_str).dir();
        for (const char *earlier : kEarlierAppDataFolders) {
            folder = QDir::toNativeSeparators(parent.filePath(QString::fromLatin1(earlier) + QStringLiteral("/data")));
            if (QFileInfo::exists(folder))
                break;
        }
    }
    qInfo().noquote() << "def import path calc:" << folder;
    // When the loop finds nothing, folder still holds its last candidate, so its existence has to
    // be tested again.
    out = QFileInfo::exists(folder) ? CString(folder) : config.RetPath;
}

// The model is a member that each call loads again; the caller must not delete it.
ReturnFileEntriesModel *TabWndApp::loadReturnFileEntries(const QString &filter)
{
    dbManager.loadReturnFiles(filter, returnFileModel);
    return &returnFileModel;
}

void TabWndApp::recordReturnFile(const QString &name, const QString &path)
{
    dbManager.recordReturnFile(name, path);
}

void TabWndApp::removeReturnFileEntry(int row, bool deleteFile)
{
    if (row < 0 || row >= returnFileModel.rowCount())
        return;
    // Taken before the row is removed, because both the file and the database entry are found by
    // this path.
    const QString path = returnFileModel.getFilePath(row);
    if (deleteFile) {
        const QFileInfo info(path);
        // An entry's path could name anything, so only a regular file with a return suffix may be
        // deleted; links and folders are refused and logged.
        if (info.isFile() && !info.isSymLink() && isReturnFileName(info)) {
            const QString question = tr("Please confirm to delete the file %1 from the hard drive?")
                                         .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
            if (AppMsgQuestion(question, GetMainWindow()) && !QFile::remove(info.absoluteFilePath()))
                writeLog(QStringLiteral("cannot remove return file ") + path);
        } else {
            writeLog(QStringLiteral("not removed, not a return file: ") + path);
        }
    }
    // The list entry goes in every case, also when the user declines or the file cannot be
    // removed.
    dbManager.removeReturnFileByPath(path);
    returnFileModel.removeEntry(row);
}

void TabWndApp::deleteReturnFileEntry(const QModelIndex &index, bool deleteFile)
{
    // An invalid index becomes -1, which the range check turns away.
    removeReturnFileEntry(index.isValid() ? index.row() : -1, deleteFile);
}

void TabWndApp::readPasswordSetting(const QString &name, CString &value)
{
    CString stored;
    // Without a stored row value keeps what it had.
    if (DB::getConfigValue(name, stored, DB::KIND_TEXT) <= 0)
        return;
    QString clear;
    switch (passwordVault.unprotect(name, stored.m_str, clear)) {
    case CPasswordVault::ReadFailed:
        writeLog(QStringLiteral("stored password %1 cannot be read, it has to be entered again").arg(name));
        break;
    case CPasswordVault::ReadPlain:
        // A row of an older version: from now on it is kept protected.
        if (!clear.isEmpty() && !storePasswordSetting(name, clear))
            writeLog(QStringLiteral("password %1 is still stored unprotected: it cannot be protected").arg(name));
        break;
    case CPasswordVault::ReadProtected:
        break;
    }
    // Also reached when protecting a plain row failed, so the password stays usable for this
    // session.
    value = clear;
}

// Writes only a protected text. When protecting fails, nothing in the database changes and the
// earlier row remains.
bool TabWndApp::storePasswordSetting(const QString &name, const QString &value)
{
    QString stored;
    if (!passwordVault.protect(name, value, stored))
        return false;
    // The new row is written before the older ones go.
    DB::setConfigValue(name, stored, DB::KIND_TEXT);
    // Older rows are never read, but may hold a password in clear.
    DB::removeOlderConfigRows(name);
    return true;
}

// Unlike the conversion while reading, which only logs a failure, this also tells the user, since
// a password just entered would otherwise be lost unnoticed.
void TabWndApp::writePasswordSetting(const QString &name, const CString &value)
{
    if (storePasswordSetting(name, value.m_str))
        return;
    writeLog(QStringLiteral("password %1 not saved: it cannot be stored protected").arg(name));
    AppMsgInformation(tr("The password could not be stored securely and was not saved."));
}
