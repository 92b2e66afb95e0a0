/*
 * Keeps the downloaded tax data in two tables and in files of the data folder. The save methods of
 * TDDTaxDataOneCorp go through savePart, which names and writes the file from fields already
 * parsed, then records its path with SaveTaxDataRecord. The taxpayer id it needs comes from
 * getTaxpayerId, so that call belongs before a save. The list functions read the rows back joined
 * to their taxpayers, and a delete uses the recorded path to remove the file.
 */
#include "autofill/tddstorage.h"

#include "autofill/tdddataentriesmodel.h"
#include "autofill/tddtaxdataonecorp.h"
#include "core/dates.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A null or closed connection makes the query functions below return 0 or false before they build
// a statement.
bool usable(QSqlDatabase *db)
{
    return db && db->isOpen();
}

// A name from the service must not reach outside the data folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

} // namespace

// Sets name only when a row is found. The result 0 stands for an unusable connection, a failed
// query and an unknown number alike, so a caller can't tell them apart.
int findTaxpayer(QSqlDatabase *db, const CString &businessNumber, CString &name)
{
    if (!usable(db))
        return 0;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("select id, name from tb_taxpayers where bn=:bn"));
    query.bindValue(QStringLiteral(":bn"), businessNumber.qstr());
    if (!query.exec() || !query.next())
        return 0;
    name = query.value(1).toString();
    return query.value(0).toInt();
}

int addTaxpayer(QSqlDatabase *db, const CString &businessNumber)
{
    if (!usable(db))
        return 0;
    QSqlQuery query(*db);
    // The name starts as an empty text, not null; the returned id is the key the database gave to
    // this insert, read from the same query object.
    query.prepare(QStringLiteral("insert into tb_taxpayers (name, bn) values ('', :bn)"));
    query.bindValue(QStringLiteral(":bn"), businessNumber.qstr());
    if (!query.exec())
        return 0;
    return query.lastInsertId().toInt();
}

int getTaxpayerId(QSqlDatabase *db, const CString &businessNumber, CString &name)
{
    // Any 0 from the search leads to an insert, and name then keeps the value the caller gave it.
    const int id = findTaxpayer(db, businessNumber, name);
    return id != 0 ? id : addTaxpayer(db, businessNumber);
}

bool SaveTaxDataRecord(QSqlDatabase *db, int uid, const CString &createTime, int dataType, const CString &tye,
                       const QString &data, const QString &filePath)
{
    if (!usable(db))
        return false;
    // The delete and the insert share one transaction, so a failed insert can bring the old row
    // back. Where the driver can't start one, inTransaction is false and each statement stands on
    // its own, with no commit or rollback to call.
    const bool inTransaction = db->transaction();
    {
        // The three bound values together pick the row, so saving one year end leaves the others
        // alone. The block ends the query's life before the commit, as an unfinished statement can
        // make some drivers refuse it.
        QSqlQuery remove(*db);
        remove.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid and datatype=:dtype and tye=:tye"));
        remove.bindValue(QStringLiteral(":uid"), uid);
        remove.bindValue(QStringLiteral(":dtype"), dataType);
        remove.bindValue(QStringLiteral(":tye"), tye.qstr());
        remove.exec();
        remove.finish();
    }
    bool inserted = false;
    {
        QSqlQuery insert(*db);
        insert.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, datatype, tye, data1, extfilename) "
                                      "values (:uid, :t, :dtype, :tye, :data, :fn)"));
        insert.bindValue(QStringLiteral(":uid"), uid);
        insert.bindValue(QStringLiteral(":t"), createTime.qstr());
        insert.bindValue(QStringLiteral(":dtype"), dataType);
        insert.bindValue(QStringLiteral(":tye"), tye.qstr());
        // Never a null text: the columns read back as empty, as the list expects.
        insert.bindValue(QStringLiteral(":data"), data.isNull() ? QStringLiteral("") : data);
        insert.bindValue(QStringLiteral(":fn"), filePath.isNull() ? QStringLiteral("") : filePath);
        inserted = insert.exec();
    }
    if (inTransaction) {
        // A failed commit turns the result to false and then takes the rollback below.
        if (inserted)
            inserted = db->commit();
        if (!inserted)
            db->rollback();
    }
    return inserted;
}

bool TDDTaxDataOneCorp::storedFilePath(const QString &fileName, QString &path) const
{
    if (!isPlainFileName(fileName))
        return false;
    path = dataFolder + QStringLiteral("/") + fileName;
    return true;
}

// The file is filled from parsed members, so the matching parse method has to run first; partXml
// only feeds the row and, for TDD_NOA, the conversion.
int TDDTaxDataOneCorp::savePart(QSqlDatabase *db, int dataType, const CString &businessNumber, int taxpayerId,
                                const QString &partXml, const QString &namespaces)
{
    CString now;
    getXMLDateTimeString(false, now);
    const QString bn = businessNumber.qstr();
    const QString tye = taxYearEnd.qstr();

    QString fileName;
    switch (dataType) {
    case TDD_T2_RETURN:
        // Both values go in with one arg call, so a percent sign in the first is not taken as a
        // place for the second. Number 123 and year end 2023-12-31 give
        // T2return_123_2023-12-31.cor.
        fileName = QStringLiteral("T2return_%1_%2.cor").arg(bn, tye);
        break;
    case TDD_T2_BALANCES:
        fileName = QStringLiteral("T2bal_%1.html").arg(bn);
        break;
    case TDD_ACCOUNT_BALANCES:
        fileName = QStringLiteral("CorpBalAcct_%1.html").arg(bn);
        break;
    case TDD_BN_DATA:
        fileName = QStringLiteral("BNData_%1.html").arg(bn);
        break;
    case TDD_NOA:
        fileName = QStringLiteral("T2NOA_%1_%2.html").arg(bn, tye);
        break;
    default:
        return -1;
    }
    QString path;
    if (!storedFilePath(fileName, path))
        return -1;
    // Done before the write, so the file and its row carry the same spelling of the path.
    if (dataType == TDD_BN_DATA)
        path = QDir::toNativeSeparators(path);

    switch (dataType) {
    case TDD_T2_RETURN:
        writeT2ReturnFile(path);
        break;
    case TDD_T2_BALANCES:
        writeT2BalancesHtml(path, businessNumber, now);
        break;
    case TDD_ACCOUNT_BALANCES:
        writeAccountBalancesHtml(path, businessNumber, now);
        break;
    case TDD_BN_DATA:
        writeBNDataHtml(path, businessNumber, now);
        break;
    case TDD_NOA:
        convertNOAWithNamespaces(partXml, namespaces, path);
        break;
    }
    // Types whose file name has no year end also get an empty tye in the row, so a new download
    // replaces both the file and the row of that taxpayer. The other two types keep one of each
    // per year end.
    const bool perYear = dataType == TDD_T2_RETURN || dataType == TDD_NOA;
    // A file that could not be written still gets its row: the list then
    // tells the user the file is missing.
    const bool stored = SaveTaxDataRecord(db, taxpayerId, now, dataType, perYear ? taxYearEnd : CString(""),
                                          dataType == TDD_T2_RETURN ? QStringLiteral("") : partXml, path);
    return stored ? 0 : -1;
}

int TDDTaxDataOneCorp::saveT2ReturnData(QSqlDatabase *db, const CString &bn, int taxpayerId, const QString &xml)
{
    return savePart(db, TDD_T2_RETURN, bn, taxpayerId, xml, QString());
}

int TDDTaxDataOneCorp::saveT2Balances(QSqlDatabase *db, const CString &bn, int taxpayerId, const QString &xml)
{
    return savePart(db, TDD_T2_BALANCES, bn, taxpayerId, xml, QString());
}

int TDDTaxDataOneCorp::saveAccountBalances(QSqlDatabase *db, const CString &bn, int taxpayerId, const QString &xml)
{
    return savePart(db, TDD_ACCOUNT_BALANCES, bn, taxpayerId, xml, QString());
}

int TDDTaxDataOneCorp::saveBNData(QSqlDatabase *db, const CString &bn, int taxpayerId, const QString &xml)
{
    return savePart(db, TDD_BN_DATA, bn, taxpayerId, xml, QString());
}

int TDDTaxDataOneCorp::saveNOA(QSqlDatabase *db, const CString &bn, int taxpayerId, const QString &xml,
                               const QString &namespaces)
{
    return savePart(db, TDD_NOA, bn, taxpayerId, xml, namespaces);
}

int loadTaxDataEntries(QSqlDatabase *db, TDDDataEntriesModel &model)
{
    if (!usable(db))
        return 0;
    // The join drops a row whose uid has no taxpayer, so the count can be below the number of rows
    // in tb_taxdata.
    QSqlQuery query(*db);
    if (!query.exec(QStringLiteral("select p.bn, d.id, d.create_time, tye, datatype, extfilename from tb_taxdata d, "
                                   "tb_taxpayers p where d.uid=p.id order by create_time desc")))
        return 0;
    int rows = 0;
    while (query.next()) {
        auto *entry = new TDDDataEntry;
        entry->businessNumber = query.value(QStringLiteral("bn")).toString();
        entry->updateTime = query.value(QStringLiteral("create_time")).toString();
        entry->id = query.value(QStringLiteral("id")).toInt();
        entry->taxYearEnd = query.value(QStringLiteral("tye")).toString();
        entry->dataType = query.value(QStringLiteral("datatype")).toInt();
        entry->filePath = query.value(QStringLiteral("extfilename")).toString();
        model.addEntry(entry);
        ++rows;
    }
    return rows;
}

// Leaves both outputs alone when it returns false, which also happens for a row without a
// taxpayer.
bool findTaxDataEntryFile(QSqlDatabase *db, int id, CString &businessNumber, CString &filePath)
{
    if (!usable(db))
        return false;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("select p.bn, extfilename, create_time from tb_taxdata d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return false;
    businessNumber = query.value(QStringLiteral("bn")).toString();
    filePath = query.value(1).toString();
    return true;
}

int deleteTaxDataEntry(QSqlDatabase *db, int id)
{
    if (!usable(db))
        return 0;
    CString businessNumber;
    CString filePath;
    // The path has to be read while the row still exists. An empty path removes no file, and a
    // file that is already gone doesn't keep the row from being deleted.
    if (findTaxDataEntryFile(db, id, businessNumber, filePath) && !filePath.IsEmpty())
        QFile::remove(filePath.qstr());
    QSqlQuery query(*db);
    query.prepare(QStringLiteral("delete from tb_taxdata where id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec() ? 1 : 0;
}
