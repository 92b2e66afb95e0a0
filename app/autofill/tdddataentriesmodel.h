#ifndef TDDDATAENTRIESMODEL_H
#define TDDDATAENTRIESMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One stored auto-fill part (a row of tb_taxdata).
struct TDDDataEntry
{
    int id = 0;
    QString businessNumber;
    QString updateTime;
    QString taxYearEnd;
    int dataType = 0;
    QString filePath;
};

// The list of DlgTDDMain; owns its entries.
class TDDDataEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TDDDataEntriesModel(QObject *parent = nullptr);
    ~TDDDataEntriesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clearEntries();
    // Takes ownership.
    void addEntry(TDDDataEntry *entry);
    // A row outside the list removes nothing.
    void removeEntryAt(int row);
    // Null for a row outside the list.
    TDDDataEntry *entryAt(int row) const;

    static QString dataTypeText(int code);

private:
    QList<TDDDataEntry *> m_entries;
};

#endif
