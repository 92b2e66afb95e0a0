/*
 * Turns whole returns into bytes and back in memory, and lays out archives by hand so that a test
 * can compare the two or feed the loader a chosen version. An ArchiveBuilder appends to one buffer
 * in call order, so the caller must follow the file's order, starting with the header. The version
 * given at construction decides which words are written. FilingTestForm and MemoryFile serve the
 * filing side: the form writes its line to a FILE whose content can be read back as bytes.
 */
#include "returnfixture.h"

#include "forms/netfilelines.h"
#include "forms/taxdataform.h"

#include <QtEndian>

#include <cstdlib>

QByteArray storeReturn(IndividualTaxData &doc, int *result)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    const int r = doc.Serialize(ar);
    if (result)
        *result = r;
    return bytes;
}

std::unique_ptr<IndividualTaxData> loadReturn(const QByteArray &bytes, int &result)
{
    // QBuffer needs a byte array it may modify, so the const argument is copied.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    // The document is returned even when loading fails, so check result before using it.
    result = doc->Serialize(ar);
    return doc;
}

QList<int> formTypesOf(const IndividualTaxData &doc)
{
    QList<int> types;
    for (const STRUCT_TAXFORM_ENTRY *entry : doc.m_formList)
        types << int(entry->formType);
    return types;
}

QList<int> gifiTypesOf(const IndividualTaxData &doc)
{
    QList<int> types;
    for (const STRUCT_GIFI_ENTRY *entry : doc.m_gifiList)
        types << int(entry->gifiType);
    return types;
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// The members are declared in the order bytes, buffer, stream, because each of the last two holds
// a pointer to the one before.
ArchiveBuilder::ArchiveBuilder(quint32 version, qint32 taxYear)
    : m_version(version)
    , m_taxYear(taxYear)
    , m_buffer(&m_bytes)
    , m_ar(&m_buffer)
{
    m_buffer.open(QIODevice::WriteOnly);
}

ArchiveBuilder &ArchiveBuilder::header(qint32 nextId, const CString &reservedText)
{
    m_ar.m_stream << qint32(m_version) << m_taxYear;
    // Archives from version 65857 on carry a third word here; one of 65856 goes straight on to the
    // reserved area.
    if (m_version >= 65857)
        m_ar.m_stream << qint32(0);
    CReservedArea area;
    area.setString(1, reservedText);
    // Slot 2 holds the key that form() and item() also pass to the records, so the header and the
    // records must keep using the same one.
    area.setString(2, FormArchiveKey());
    area.writeToArchive(m_ar);
    m_ar.m_stream << nextId << qint32(0);
    return *this;
}

ArchiveBuilder &ArchiveBuilder::count(qint32 n)
{
    m_ar.m_stream << n;
    return *this;
}

ArchiveBuilder &ArchiveBuilder::form(int type, int id, CTaxData_Form &record)
{
    m_ar.m_stream << qint32(type);
    // With version 66040 the id argument is dropped; from 66041 on it is written.
    if (m_version >= 66041)
        m_ar.m_stream << qint32(id);
    record.Serialize(m_version, FormArchiveKey(), m_ar);
    return *this;
}

ArchiveBuilder &ArchiveBuilder::item(int type, int id, CTaxData_Form &record)
{
    m_ar.m_stream << qint32(type) << qint32(id);
    record.Serialize(m_version, FormArchiveKey(), m_ar);
    return *this;
}

ArchiveBuilder &ArchiveBuilder::raw(const QByteArray &bytes)
{
    m_ar.Write(bytes.constData(), bytes.size());
    return *this;
}

ArchiveBuilder &ArchiveBuilder::trailer()
{
    // 8 + 4 + 8 = 20 bytes.
    return raw(QByteArray(8, 0x62) + le32(0) + QByteArray(8, 0x62));
}

// Adds up to 68, which holds only for versions that write the slot word.
int formCountOffset()
{
    // version, tax year, slot word, reserved area (length and 44 bytes),
    // next id, reserved word
    return 4 + 4 + 4 + 4 + 44 + 4 + 4;
}

FilingTestForm::FilingTestForm(int type, double amount)
    : CTaxDataBase01(ENUMTYPE_FORM(type))
    , fld_100(0.0, 100)
{
    registerField(fld_100, "fld_100");
    fld_100 = amount;
}

void FilingTestForm::WriteNetfile(unsigned char, NetfileFieldMap &fieldMap, FILE *file, int &)
{
    // An amount of 0.005 counts as zero and leaves both the file and the map untouched.
    if (qAbs(fld_100.m_value) < 0.009)
        return;
    writeNetfileTextLine(file, 100, CString().sprintf2023("%d", fld_100.getIntVal(true)));
    addFloatValue(fieldMap, 100, fld_100.m_value, 1);
}

// The buffer and size members are declared before m_file, so their defaults are in place before
// open_memstream() takes their addresses.
MemoryFile::MemoryFile()
    : m_file(open_memstream(&m_buffer, &m_size))
{
}

MemoryFile::~MemoryFile()
{
    // Closing can still move the buffer, so it is freed only afterwards.
    if (m_file)
        std::fclose(m_file);
    std::free(m_buffer);
}

QByteArray MemoryFile::text()
{
    // The buffer pointer and size are only up to date after a flush.
    std::fflush(m_file);
    return QByteArray(m_buffer, int(m_size));
}
