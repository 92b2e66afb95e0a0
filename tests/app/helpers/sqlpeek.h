#ifndef SQLPEEK_H
#define SQLPEEK_H

#include <QString>
#include <QStringList>

// Statements on the default connection, for checking what a test left there.
bool sqlExec(const QString &sql);
// The first column of every row; "<error>" alone when the statement fails.
QStringList sqlColumn(const QString &sql);
// Values of the tb_config rows of one name, oldest first.
QStringList configValues(const QString &name);

#endif
