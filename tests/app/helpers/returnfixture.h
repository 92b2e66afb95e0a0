#ifndef RETURNFIXTURE_H
#define RETURNFIXTURE_H

#include "core/fields.h"
#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "forms/formheaders.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The bytes of a stored return.
QByteArray storeReturn(IndividualTaxData &doc, int *result = nullptr);
// A new document loaded from the bytes; the load result in result.
std::unique_ptr<IndividualTaxData> loadReturn(const QByteArray &bytes, int &result);

// The types of the form list and of the GIFI list, in list order.
QList<int> formTypesOf(const IndividualTaxData &doc);
QList<int> gifiTypesOf(const IndividualTaxData &doc);

// Little-endian bytes, for expected archive bytes written by hand.
QByteArray le32(qint32 v);

// Writes a return file by hand, item by item, as a given archive version
// lays it out.
class ArchiveBuilder
{
public:
    explicit ArchiveBuilder(quint32 version, qint32 taxYear = 2026);

    // Header up to the reserved area; slot 1 holds reservedText.
    ArchiveBuilder &header(qint32 nextId, const CString &reservedText = CString());
    ArchiveBuilder &count(qint32 n);
    // Type, the id when the version carries ids, then the form's record.
    ArchiveBuilder &form(int type, int id, CTaxData_Form &record);
    // Type (or the word 1 of a note), id, record.
    ArchiveBuilder &item(int type, int id, CTaxData_Form &record);
    ArchiveBuilder &raw(const QByteArray &bytes);
    ArchiveBuilder &trailer();
    QByteArray bytes() const { return m_bytes; }

private:
    quint32 m_version;
    qint32 m_taxYear;
    QByteArray m_bytes;
    QBuffer m_buffer;
    MyDataStream m_ar;
};

// The offset of the form count in a file of the current version.
int formCountOffset();

// A form that files its amount under line 100 unless it is zero, so that
// the filing visitors have something to write; its type is any registry id.
class FilingTestForm : public CTaxDataBase01
{
public:
    explicit FilingTestForm(int type, double amount = 125.0);
    void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;

    CFloatField fld_100;
};

// A memory-backed FILE for the filing writers; text() is what was written.
class MemoryFile
{
public:
    MemoryFile();
    ~MemoryFile();
    FILE *file() const { return m_file; }
    QByteArray text();

private:
    char *m_buffer = nullptr;
    size_t m_size = 0;
    FILE *m_file = nullptr;
};

#endif
