/*
 * Checks the table model behind the list of return files: its three columns, its answers outside
 * the valid range and the signals it sends. Entries go in by appendEntry and leave by removeEntry
 * or clear, and a view depends on the row numbers in those signals to stay in step.
 */
#include "shell/returnfileentriesmodel.h"

#include <QSignalSpy>
#include <QtTest>

class TestReturnFileEntriesModel : public QObject
{
    Q_OBJECT
private slots:
    void columnsAndHeaders();
    void rolesAndRanges();
    void changesAreAnnounced();
};

void TestReturnFileEntriesModel::columnsAndHeaders()
{
    ReturnFileEntriesModel m;
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Business Name"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Last Open Time"));
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Return File Path"));
    QVERIFY(!m.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!m.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestReturnFileEntriesModel::rolesAndRanges()
{
    ReturnFileEntriesModel m;
    // The leading number, 7, appears in none of the columns.
    m.appendEntry({7, "Acme", "2024-01-02 03:04:05", "/r/acme.t26"});
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("Acme"));
    QCOMPARE(m.data(m.index(0, 1), Qt::EditRole).toString(), QStringLiteral("2024-01-02 03:04:05"));
    QCOMPARE(m.data(m.index(0, 2)).toString(), QStringLiteral("/r/acme.t26"));
    QVERIFY(!m.data(m.index(0, 0), Qt::ToolTipRole).isValid());
    // One column and one row past the end: both must give an invalid value.
    QVERIFY(!m.data(m.index(0, 3)).isValid());
    QVERIFY(!m.data(m.index(1, 0)).isValid());
    QCOMPARE(m.getFilePath(0), QStringLiteral("/r/acme.t26"));
    // Only the row counts, so an index in the time column gives the path too.
    QCOMPARE(m.filePath(m.index(0, 1)), QStringLiteral("/r/acme.t26"));
    QCOMPARE(m.getFilePath(1), QString());
    QCOMPARE(m.getFilePath(-1), QString());
}

void TestReturnFileEntriesModel::changesAreAnnounced()
{
    ReturnFileEntriesModel m;
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    // Clearing an empty model must stay silent, as there is no row range to announce.
    m.clear();
    QCOMPARE(removed.count(), 0);
    m.appendEntry({1, "a", "", "/a"});
    m.appendEntry({2, "b", "", "/b"});
    m.appendEntry({3, "c", "", "/c"});
    QCOMPARE(inserted.count(), 3);
    // Argument 1 of the signal is the first row: the third entry lands in row 2.
    QCOMPARE(inserted.last().at(1).toInt(), 2);

    // With three rows, 3 is just past the end; neither call may remove or announce anything.
    m.removeEntry(3);
    m.removeEntry(-1);
    QCOMPARE(removed.count(), 0);
    m.removeEntry(1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.last().at(1).toInt(), 1);
    QCOMPARE(m.getFilePath(1), QStringLiteral("/c"));

    m.clear();
    QCOMPARE(removed.count(), 2);
    // Two rows are left, so clearing announces them as one range, 0 to 1.
    QCOMPARE(removed.last().at(1).toInt(), 0);
    QCOMPARE(removed.last().at(2).toInt(), 1);
    QCOMPARE(m.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestReturnFileEntriesModel)
#include "tst_returnfileentriesmodel.moc"
