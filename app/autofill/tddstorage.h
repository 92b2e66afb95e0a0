#ifndef TDDSTORAGE_H
#define TDDSTORAGE_H

#include "core/cstring.h"

#include <QString>

class QSqlDatabase;
class TDDDataEntriesModel;

// The auto-fill rows of tb_taxpayers and tb_taxdata. Every value is bound.

// The taxpayer id of the business number, adding its row when absent; 0
// when it can neither be found nor added.
int getTaxpayerId(QSqlDatabase *db, const CString &businessNumber, CString &name);
int findTaxpayer(QSqlDatabase *db, const CString &businessNumber, CString &name);
int addTaxpayer(QSqlDatabase *db, const CString &businessNumber);

// Replaces the row of the same taxpayer, type and tax-year end; the old row
// stays when the new one cannot be inserted.
bool SaveTaxDataRecord(QSqlDatabase *db, int uid, const CString &createTime, int dataType, const CString &tye,
                       const QString &data, const QString &filePath);

// The list of DlgTDDMain, newest first; the number of rows added.
int loadTaxDataEntries(QSqlDatabase *db, TDDDataEntriesModel &model);
bool findTaxDataEntryFile(QSqlDatabase *db, int id, CString &businessNumber, CString &filePath);
// Removes the stored file and the row: 1 deleted, 0 not.
int deleteTaxDataEntry(QSqlDatabase *db, int id);

#endif
