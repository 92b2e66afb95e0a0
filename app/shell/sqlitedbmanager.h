#ifndef SQLITEDBMANAGER_H
#define SQLITEDBMANAGER_H

#include "core/cstring.h"

#include <QSqlDatabase>
#include <QString>

class MyDataStream;
class ReturnFileEntriesModel;

// The per-user SQLite database on the default connection: settings
// (tb_config), the return-file history (tb_retfile) and the auto-fill tables.
// Every value from outside is bound as a parameter.
class CSqliteDBManager
{
public:
    // Kinds of a setting's text: a folder path reads back in native separators.
    enum { KIND_TEXT = 0, KIND_PATH = 1 };
    enum { OPEN_OK = 0, OPEN_DB_ERROR = 99, OPEN_FAILED = 103 };

    CSqliteDBManager();
    virtual ~CSqliteDBManager();
    CSqliteDBManager(const CSqliteDBManager &) = delete;
    CSqliteDBManager &operator=(const CSqliteDBManager &) = delete;

    static void getDBFileName(CString &out);

    // Opens (creating when missing) the database file in the folder and
    // brings the schema up to date: 0, 103 or 99.
    int open(const QString &folder);
    void close();
    bool isOpen() const { return m_opened; }
    // The auto-fill storage runs its statements on this handle.
    QSqlDatabase &database() { return m_db; }

    // Only the program's own table names are passed.
    bool tableExists(const char *table);

    int recordReturnFile(const QString &name, const QString &path);
    int findReturnFile(const QString &path);
    int addReturnFile(const QString &name, const QString &path);
    int loadReturnFiles(const QString &filter, ReturnFileEntriesModel &model);
    int removeReturnFileByPath(const QString &path);
    int removeReturnFile(int id);
    int purgeMissingReturnFiles();

    // Settings on the default connection; the newest row of a name wins.
    static int getConfigValue(const QString &name, CString &out, int kind);
    static int setConfigValue(const QString &name, const QString &value, int kind);
    static int getConfigInt(const QString &name, int &out);
    static int getConfigBool(const QString &name, bool &out);
    static int setConfigInt(const QString &name, int value);
    static int setConfigBool(const QString &name, bool value);
    // Removes the rows of the name older than the newest one (used to drop
    // superseded secrets); the number removed, -100 on a database error.
    static int removeOlderConfigRows(const QString &name);

    // The reserved block of the return archive: a 32-bit length and nothing.
    static void writeEmptyBlock(MyDataStream &ar);
    static void skipBlock(MyDataStream &ar);

private:
    void createSchema();

    QSqlDatabase m_db;
    bool m_opened;
};

#endif
