#ifndef RETURNFILEENTRIESMODEL_H
#define RETURNFILEENTRIESMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One row of the recent-returns list.
struct ReturnFileEntry
{
    int id = 0;
    QString name;
    QString openTime;
    QString filePath;
};

// The recently used return files (table tb_retfile), refilled from the
// database on request.
class ReturnFileEntriesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ReturnFileEntriesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void clear();
    void appendEntry(const ReturnFileEntry &entry);
    // A row outside the list removes nothing.
    void removeEntry(int row);
    // Empty for a row outside the list.
    QString getFilePath(int row) const;
    QString filePath(const QModelIndex &index) const { return getFilePath(index.row()); }

    const QList<ReturnFileEntry> &entries() const { return m_entries; }

private:
    QList<ReturnFileEntry> m_entries;
};

#endif
