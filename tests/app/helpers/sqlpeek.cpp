/*
 * Runs SQL on the default connection and returns results as plain strings, with a marker entry in
 * place of a failed query so that it cannot be taken for an empty result.
 */
#include "sqlpeek.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

bool sqlExec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database());
    return q.exec(sql);
}

QStringList sqlColumn(const QString &sql)
{
    QStringList out;
    QSqlQuery q(QSqlDatabase::database());
    if (!q.exec(sql))
        return {QStringLiteral("<error>")};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList configValues(const QString &name)
{
    QStringList out;
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(QStringLiteral("select value from tb_config where name=? order by id"));
    // Bound as a value, so quotes in the name need no escaping.
    q.addBindValue(name);
    if (!q.exec())
        return {QStringLiteral("<error>")};
    while (q.next())
        out << q.value(0).toString();
    return out;
}
