/*
 * Keeps the settings and the list of recently used return files in a SQLite file on Qt's default
 * connection. open has to come first: it points the connection at the file, creates missing tables
 * and checks that they can be read. The return-file methods work on the handle it sets up, while
 * the static config methods look up the same connection by name and need no object.
 * recordReturnFile goes through findReturnFile, which also thins out double rows, so a path keeps
 * one row.
 */
#include "shell/sqlitedbmanager.h"

#include "shell/returnfileentriesmodel.h"

#include "core/mydatastream.h"
#include "util/texthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

const char kDriver[] = "QSQLITE";

// Schema statements of the current layout.
const char *const kConfigTable[] = {
    "create table tb_config (id integer primary key autoincrement, name text, value text)",
    "create index idx_tb_config_name on tb_config (name)",
};
const char *const kTaxDataTable[] = {
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "datatype integer NOT NULL, tye varchar(20) DEFAULT '', data1 text, extfilename varchar(256))",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
};
// The drops come first because a plain create fails on a table that exists; "if exists" lets the
// same list run on a new file. The return-file list starts empty afterwards.
const char *const kRenewedTables[] = {
    "drop table if exists tb_taxpayers",
    "drop table if exists tb_retfile",
    "drop table if exists tb_history",
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), bn varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (bn)",
    "create table tb_retfile (id integer primary key autoincrement, uid integer, name varchar(200), "
    "filepath varchar(200), open_time datetime)",
    "create index idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index idx_tb_retfile_uid on tb_retfile (uid)",
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index idx_tb_history_uid on tb_history (uid)",
};

template <size_t N>
void runAll(QSqlDatabase &db, const char *const (&statements)[N])
{
    // A failing statement does not stop the rest; open asks for the needed tables afterwards.
    for (const char *sql : statements) {
        QSqlQuery q(db);
        q.exec(QString::fromLatin1(sql));
    }
}

// Used both when storing and when reading, so rows written with other separators or outer spaces
// come back in the same form.
QString storedText(const QString &value, int kind)
{
    const QString trimmed = value.trimmed();
    return kind == CSqliteDBManager::KIND_PATH ? QDir::toNativeSeparators(trimmed) : trimmed;
}

// Whole part of a stored number, kept inside the int range.
int toWholeInt(const QString &text)
{
    const double v = myStringToDouble(text.toLatin1().toStdString());
    if (!std::isfinite(v))
        return 0;
    // The limits are tested before the cast, because casting a double outside the int range is
    // undefined. 3000000000 gives 2147483647, and 2.9 and -2.9 become 2 and -2.
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(v));
}

} // namespace

CSqliteDBManager::CSqliteDBManager()
    : m_opened(false)
{
}

CSqliteDBManager::~CSqliteDBManager() = default;

void CSqliteDBManager::getDBFileName(CString &out)
{
    // Another name here makes open create a new, empty database and leave the old settings behind
    // in the old file.
    out = QStringLiteral("t2data01") + QStringLiteral("20262") + QStringLiteral(".db");
}

int CSqliteDBManager::open(const QString &folder)
{
    // Cleared before anything can fail, so isOpen is true only after a complete open.
    m_opened = false;
    try {
        CString name;
        getDBFileName(name);
        const QString path = folder + QLatin1Char('/') + name.m_str;

        // Adding the default connection a second time would replace it and invalidate handles to
        // it. It is reused instead, fetched without being opened, and closed because a new file
        // name takes effect only at the next open.
        if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))) {
            m_db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
            m_db.close();
        } else {
            m_db = QSqlDatabase::addDatabase(QLatin1String(kDriver));
        }
        m_db.setDatabaseName(path);
        if (!m_db.open())
            return OPEN_FAILED;

        // Freed pages are zeroed, so a replaced secret leaves no copy in the file.
        QSqlQuery(m_db).exec(QStringLiteral("PRAGMA secure_delete = ON"));

        createSchema();

        // A file that is no database opens lazily and fails here.
        if (!tableExists("tb_config") || !tableExists("tb_retfile")) {
            m_db.close();
            return OPEN_FAILED;
        }
    } catch (...) {
        return OPEN_DB_ERROR;
    }
    m_opened = true;
    return OPEN_OK;
}

void CSqliteDBManager::createSchema()
{
    if (!tableExists("tb_config"))
        runAll(m_db, kConfigTable);
    if (!tableExists("tb_taxdata"))
        runAll(m_db, kTaxDataTable);
    // The presence of tb_history marks the current layout. It is created after the other two
    // renewed tables, so a renewal cut short before it runs again at the next open. tb_config and
    // tb_taxdata are not dropped, so the settings survive.
    if (tableExists("tb_history"))
        return;
    // An older layout: its history and taxpayers are replaced.
    runAll(m_db, kRenewedTables);
}

void CSqliteDBManager::close()
{
    if (m_opened && m_db.isOpen())
        m_db.close();
    m_opened = false;
}

bool CSqliteDBManager::tableExists(const char *table)
{
    QSqlQuery q(m_db);
    // Only the success of the statement matters, not the count: an empty table exists, while any
    // failure, such as a file that is no database, reads as a missing table. A table name cannot
    // be bound as a parameter, so it is joined into the text.
    return q.exec(QStringLiteral("select count(*) from ") + QString::fromLatin1(table));
}

// Returns the id of the row, or 0 on failure. A known path keeps its row and gets the new name and
// the current time, which moves it to the top of the list; a lookup without a usable id leads to a
// new row.
int CSqliteDBManager::recordReturnFile(const QString &name, const QString &path)
{
    try {
        const int id = findReturnFile(path);
        if (id <= 0)
            return addReturnFile(name, path);
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("update tb_retfile set uid=0, name=:name, filepath=:path, "
                                 "open_time=datetime('now','localtime') where id=:id"));
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":path"), path);
        q.bindValue(QStringLiteral(":id"), id);
        return q.exec() ? id : 0;
    } catch (...) {
        return 0;
    }
}

// Changes the table as well as searching it: the newest row of the path is kept and the others are
// deleted. For ids 9, 7 and 4 in that order, 7 and 4 go and 9 is returned. Zero means no row or a
// failed query. Paths are compared as exact text.
int CSqliteDBManager::findReturnFile(const QString &path)
{
    try {
        // The ids are collected in a scope of their own, so the select is finished before rows of
        // the same table are deleted.
        QList<int> ids;
        {
            QSqlQuery q(m_db);
            // Rows of one second are told apart by their id, the newer first.
            q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path "
                                     "order by open_time desc, id desc"));
            q.bindValue(QStringLiteral(":path"), path);
            if (!q.exec())
                return 0;
            while (q.next())
                ids.append(q.value(0).toInt());
        }
        if (ids.isEmpty())
            return 0;
        for (int i = 1; i < ids.size(); ++i)
            removeReturnFile(ids.at(i));
        return ids.first();
    } catch (...) {
        return -100;
    }
}

// Inserts without looking for the path, so callers that want one row per path use
// recordReturnFile.
int CSqliteDBManager::addReturnFile(const QString &name, const QString &path)
{
    try {
        QSqlQuery q(m_db);
        // SQLite's datetime gives text with the year first, so sorting open_time as text also
        // sorts it by time.
        q.prepare(QStringLiteral("insert into tb_retfile (uid, name, filepath, open_time) "
                                 "values (0,:name,:path, datetime('now','localtime'))"));
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":path"), path);
        if (!q.exec())
            return 0;
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::loadReturnFiles(const QString &filter, ReturnFileEntriesModel &model)
{
    int count = 0;
    try {
        // Emptied before the query, so a failed query leaves an empty model and not the previous
        // list.
        model.clear();
        QSqlQuery q(m_db);
        QString sql = QStringLiteral("select id, name, filepath, open_time from tb_retfile");
        const bool filtered = !filter.trimmed().isEmpty();
        if (filtered)
            sql += QStringLiteral(" where name like :p1 or filepath like :p2");
        sql += QStringLiteral(" order by open_time desc, id asc");
        q.prepare(sql);
        if (filtered) {
            // White space alone counts as no filter, but otherwise the filter is used untrimmed:
            // "abc" becomes "%abc%" and may match anywhere in the name or the path.
            const QString pattern = QLatin1Char('%') + filter + QLatin1Char('%');
            q.bindValue(QStringLiteral(":p1"), pattern);
            q.bindValue(QStringLiteral(":p2"), pattern);
        }
        if (!q.exec())
            return 0;
        while (q.next()) {
            ReturnFileEntry e;
            e.id = q.value(0).toInt();
            e.name = q.value(1).toString();
            e.filePath = q.value(2).toString();
            e.openTime = q.value(3).toString();
            model.appendEntry(e);
            ++count;
        }
    } catch (...) {
        return -100;
    }
    return count;
}

// Deletes all rows of the path. The 0 does not tell whether there were any.
int CSqliteDBManager::removeReturnFileByPath(const QString &path)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path"));
        q.bindValue(QStringLiteral(":path"), path);
        q.exec();
    } catch (...) {
        return -1;
    }
    return 0;
}

// The 1 does not tell whether a row had that id.
int CSqliteDBManager::removeReturnFile(int id)
{
    try {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("delete from tb_retfile where id=:id"));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
    } catch (...) {
        return -100;
    }
    return 1;
}

// Drops the rows whose path is empty or no longer leads to a file and returns how many were
// picked. A file on a drive that is not connected counts as missing too. As in findReturnFile, the
// select ends before the deletes begin.
int CSqliteDBManager::purgeMissingReturnFiles()
{
    QList<int> gone;
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("select id, filepath from tb_retfile")))
            return 0;
        while (q.next()) {
            const QString path = q.value(1).toString();
            if (path.isEmpty() || !QFileInfo(path).isFile())
                gone.append(q.value(0).toInt());
        }
    }
    for (int id : qAsConst(gone))
        removeReturnFile(id);
    return gone.size();
}

// Returns the id of the newest row of the name, 0 when there is none or the query fails, and -100
// on an exception. out is written only when a row is found, so a caller's default survives; an
// empty stored value still returns its id.
int CSqliteDBManager::getConfigValue(const QString &name, CString &out, int kind)
{
    try {
        // The false keeps the lookup from opening a closed connection; the query then fails and
        // the result is 0.
        QSqlQuery q(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
        q.prepare(QStringLiteral("select id, value from tb_config where name=:name order by id desc"));
        q.bindValue(QStringLiteral(":name"), name);
        if (!q.exec() || !q.next())
            return 0;
        out = storedText(q.value(1).toString(), kind);
        return q.value(0).toInt();
    } catch (...) {
        return -100;
    }
}

// Here 0 means success, unlike in getConfigValue, where it means nothing was found. An update
// touches the newest row only; older rows of the name stay until removeOlderConfigRows deletes
// them.
int CSqliteDBManager::setConfigValue(const QString &name, const QString &value, int kind)
{
    try {
        CString scratch;
        const int id = getConfigValue(name, scratch, KIND_TEXT);
        QSqlQuery q(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
        if (id < 1) {
            q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name,:value)"));
            q.bindValue(QStringLiteral(":name"), name);
            q.bindValue(QStringLiteral(":value"), storedText(value, kind));
        } else {
            q.prepare(QStringLiteral("update tb_config set value=? where id=?"));
            q.addBindValue(storedText(value, kind));
            q.addBindValue(id);
        }
        return q.exec() ? 0 : -1;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::getConfigInt(const QString &name, int &out)
{
    CString text;
    const int result = getConfigValue(name, text, KIND_TEXT);
    // Without a row, out keeps the caller's value.
    if (result > 0)
        out = toWholeInt(text.m_str);
    return result;
}

int CSqliteDBManager::getConfigBool(const QString &name, bool &out)
{
    int value = 0;
    const int result = getConfigInt(name, value);
    // Any whole number other than zero reads as true, though setConfigBool stores only 1 and 0.
    if (result > 0)
        out = value != 0;
    return result;
}

int CSqliteDBManager::setConfigInt(const QString &name, int value)
{
    return setConfigValue(name, QString::number(value), KIND_TEXT);
}

int CSqliteDBManager::setConfigBool(const QString &name, bool value)
{
    return setConfigValue(name, value ? QStringLiteral("1") : QStringLiteral("0"), KIND_TEXT);
}

int CSqliteDBManager::removeOlderConfigRows(const QString &name)
{
    try {
        CString scratch;
        const int id = getConfigValue(name, scratch, KIND_TEXT);
        if (id < 1)
            return 0;
        QSqlQuery q(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
        // Ids grow with each insert, so a smaller id is an older row: of 3, 5 and 8, the first two
        // are deleted and 2 is returned.
        q.prepare(QStringLiteral("delete from tb_config where name=:name and id<:id"));
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec())
            return 0;
        return q.numRowsAffected();
    } catch (...) {
        return -100;
    }
}

void CSqliteDBManager::writeEmptyBlock(MyDataStream &ar)
{
    ar.m_stream << qint32(0);
}

// Passes over what writeEmptyBlock wrote, and also over a block with content: a length of 12 moves
// the stream 16 bytes in all. After a zero, negative or impossible length the stream stands just
// behind the length field.
void CSqliteDBManager::skipBlock(MyDataStream &ar)
{
    qint32 length = 0;
    ar.m_stream >> length;
    if (length <= 0)
        return;
    // A length beyond the data left is damage, not a reason to allocate.
    if (!ar.CanRead(length))
        return;
    ar.m_stream.skipRawData(length);
}
