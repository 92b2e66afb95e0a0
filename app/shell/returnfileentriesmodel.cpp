/*
 * Serves a list of return-file entries to Qt views as a read-only table of name, open time and
 * path. Changes to the list are wrapped in the begin and end calls of the Qt model, which keep
 * attached views in step. The entry's id has no column and is reached through entries().
 */
#include "shell/returnfileentriesmodel.h"

ReturnFileEntriesModel::ReturnFileEntriesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int ReturnFileEntriesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : m_entries.size();
}

int ReturnFileEntriesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ReturnFileEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const ReturnFileEntry &e = m_entries.at(index.row());
    switch (index.column()) {
    case 0:
        return e.name;
    case 1:
        return e.openTime;
    case 2:
        return e.filePath;
    default:
        return QVariant();
    }
}

QVariant ReturnFileEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Business Name");
    case 1:
        return tr("Last Open Time");
    case 2:
        return tr("Return File Path");
    default:
        return QVariant();
    }
}

void ReturnFileEntriesModel::clear()
{
    // An empty list would give the row range 0 to -1, which beginRemoveRows does not accept.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    m_entries.clear();
    endRemoveRows();
}

void ReturnFileEntriesModel::appendEntry(const ReturnFileEntry &entry)
{
    // The old size is the new row's index: with three entries the fourth becomes row 3.
    const int row = m_entries.size();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
}

void ReturnFileEntriesModel::removeEntry(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_entries.removeAt(row);
    endRemoveRows();
}

QString ReturnFileEntriesModel::getFilePath(int row) const
{
    if (row < 0 || row >= m_entries.size())
        return QString();
    return m_entries.at(row).filePath;
}
