/*
 * Presents a list of heap-allocated entries as a table of five columns. Entries come in through
 * addEntry, are found by row and are freed on removal, clearing or destruction. Additions and
 * removals are wrapped in the begin and end calls by which Qt keeps the view and the proxy in step
 * with the list.
 */
#include "autofill/tdddataentriesmodel.h"

#include "autofill/tddtaxdataonecorp.h"

TDDDataEntriesModel::TDDDataEntriesModel(QObject *parent) : QAbstractTableModel(parent) {}

TDDDataEntriesModel::~TDDDataEntriesModel()
{
    qDeleteAll(m_entries);
}

int TDDDataEntriesModel::rowCount(const QModelIndex &) const
{
    return m_entries.size();
}

int TDDDataEntriesModel::columnCount(const QModelIndex &) const
{
    return 5;
}

QVariant TDDDataEntriesModel::data(const QModelIndex &index, int role) const
{
    // Other roles, such as font or alignment, get an empty value, which leaves the view at its
    // defaults.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // An invalid index has row -1, for which entryAt() gives null.
    const TDDDataEntry *entry = entryAt(index.row());
    if (!index.isValid() || !entry)
        return QVariant();
    switch (index.column()) {
    case 0:
        return entry->businessNumber;
    case 1:
        return entry->updateTime;
    case 2:
        return entry->taxYearEnd;
    case 3:
        return dataTypeText(entry->dataType);
    case 4:
        return entry->filePath;
    default:
        return QVariant();
    }
}

QVariant TDDDataEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Business Number");
    case 1:
        return tr("Update Time");
    case 2:
        return tr("Tax Year End Date");
    case 3:
        return tr("Data Type");
    case 4:
        return tr("File Path");
    default:
        return QVariant();
    }
}

void TDDDataEntriesModel::clearEntries()
{
    // An empty list would announce the rows 0 to -1, which is no valid range for beginRemoveRows.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_entries.size() - 1);
    qDeleteAll(m_entries);
    m_entries.clear();
    endRemoveRows();
}

void TDDDataEntriesModel::addEntry(TDDDataEntry *entry)
{
    if (!entry)
        return;
    // The entry goes to the end: with four entries present, the first and last new row are both 4.
    beginInsertRows(QModelIndex(), m_entries.size(), m_entries.size());
    m_entries.append(entry);
    endInsertRows();
}

void TDDDataEntriesModel::removeEntryAt(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Pointers got from entryAt() for this row dangle from here on, and the later rows move up by
    // one.
    delete m_entries.takeAt(row);
    endRemoveRows();
}

// The model keeps the ownership; the pointer holds until that entry is removed or the list is
// cleared.
TDDDataEntry *TDDDataEntriesModel::entryAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row) : nullptr;
}

// An unknown code gives an empty text and so a blank cell.
QString TDDDataEntriesModel::dataTypeText(int code)
{
    switch (code) {
    case TDD_T2_RETURN:
        return tr("T2 Cor File");
    case TDD_T2_BALANCES:
        return tr("T2 Return Balance");
    case TDD_ACCOUNT_BALANCES:
        return tr("Corp. Acct. Balance");
    case TDD_BN_DATA:
        return tr("BN Data");
    case TDD_NOA:
        return tr("T2 NOA");
    default:
        return QString();
    }
}
