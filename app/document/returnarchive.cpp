// The ".t26" return archive: the document's header, reserved area, counters
// and four entry lists around each form's own record.
#include "document/individualtaxdata.h"

#include "core/mydatastream.h"
#include "document/documenthost.h"
#include "document/returnsteps_p.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/smalltypes.h"
#include "forms/taxdataform.h"
#include "taxnote/taxdata_taxnote.h"
#include "widgets/msgdialogs.h"

#include <QFile>
#include <QSet>

#include <climits>

namespace {

const quint32 VERSION_FAMILY_FIRST = 0x10000;
const quint32 VERSION_FAMILY_LAST = 0x1FFFF;
const quint32 VERSION_RESERVED_SLOT = 65857;
const quint32 VERSION_LAST_DROPPING_SLOT1 = 66031;
const quint32 VERSION_ENTRY_IDS = 66041;
const qint32 ARCHIVE_TAX_YEAR = 2026;
const int FENCE_SIZE = 8;
const char FENCE_BYTE = 0x62;

const char kNotAReturn[] = "The file you are trying to open is NOT a valid tax return file.";
const char kLaterVersion[] = "The tax return file is prepared by a much later version of Quorvin. "
                             "Please use the right version of Quorvin to open the tax return file.";

// The end of a stored file; the first fence is read back as well.
void writeFence(MyDataStream &ar)
{
    const char fence[FENCE_SIZE] = {FENCE_BYTE, FENCE_BYTE, FENCE_BYTE, FENCE_BYTE,
                                    FENCE_BYTE, FENCE_BYTE, FENCE_BYTE, FENCE_BYTE};
    ar.Write(fence, FENCE_SIZE);
}

void skipBytes(MyDataStream &ar, qint64 count)
{
    if (count > 0 && ar.CanRead(count) && ar.m_stream.skipRawData(int(count)) != int(count))
        ar.SetReadError();
}

qint32 readInt(MyDataStream &ar)
{
    qint32 value = 0;
    ar.m_stream >> value;
    return value;
}

// Each item becomes a form object many times the size of its smallest
// record, so the bytes left alone do not bound the memory a file asks for.
// No return holds anywhere near this many items in one list.
constexpr qint32 kMaxItemsPerList = 4096;

// A count of items read from the file that cannot exceed what is left of
// it, each item taking at least minimumBytes; -1 (and a read error) if not.
int readCount(MyDataStream &ar, qint64 minimumBytes)
{
    const qint32 count = readInt(ar);
    if (ar.HasReadError() || count < 0 || count > kMaxItemsPerList || !ar.CanRead(count, minimumBytes)) {
        ar.SetReadError();
        return -1;
    }
    return count;
}

int notAReturn()
{
    gMsgInformation(QString::fromLatin1(kNotAReturn));
    return IndividualTaxData::LOAD_NOT_A_RETURN;
}

} // namespace

int IndividualTaxData::Serialize(MyDataStream &ar)
{
    try {
        if (ar.IsStoring())
            return storeArchive(ar);
        if (ar.IsLoading())
            return loadArchive(ar);
        return LOAD_NOT_A_RETURN;
    } catch (CBaseException *e) {
        const int code = e ? e->getErrorCode() : LOAD_NOT_A_RETURN;
        delete e;
        return code;
    } catch (const CBaseException &e) {
        return e.getErrorCode();
    }
}

int IndividualTaxData::storeArchive(MyDataStream &ar)
{
    moveSummaryToFront();
    // The stored T2 carries the boxes of the schedules it is filed with.
    SyncAttachedScheduleBoxes();

    m_version = RETURN_ARCHIVE_VERSION;
    m_taxYear = ARCHIVE_TAX_YEAR;
    ar.m_stream << qint32(m_version) << m_taxYear;
    m_reservedSlot = 0;
    ar.m_stream << m_reservedSlot;

    const CString key = FormArchiveKey();
    m_reservedArea.setString(1, m_reservedText);
    m_reservedArea.setString(2, key);
    m_reservedArea.writeToArchive(ar);

    ar.m_stream << m_nextId << qint32(0);

    // An entry always holds its object; the bare one keeps the count true if not.
    CTaxData_Form bare;
    auto record = [&](CTaxData_Form *data) { (data ? *data : bare).Serialize(m_version, key, ar); };

    ar.m_stream << qint32(m_formList.size());
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList)) {
        ar.m_stream << qint32(entry->formType) << qint32(entry->id);
        record(entry->data);
    }
    ar.m_stream << qint32(m_slipList.size());
    for (STRUCT_SLIP_ENTRY *entry : qAsConst(m_slipList)) {
        ar.m_stream << qint32(entry->slipType) << qint32(entry->id);
        record(entry->data);
    }
    ar.m_stream << qint32(m_noteList.size());
    for (const STRUCT_TAXNOTE_ENTRY &entry : qAsConst(m_noteList)) {
        ar.m_stream << qint32(1) << qint32(entry.id);
        record(entry.data);
    }
    ar.m_stream << qint32(m_gifiList.size());
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(m_gifiList)) {
        ar.m_stream << qint32(entry->gifiType) << qint32(entry->id);
        record(entry->data);
    }

    writeFence(ar);
    ar.m_stream << qint32(0);
    writeFence(ar);
    return ar.HasWriteError() ? STORE_WRITE_FAILED : LOAD_OK;
}

void IndividualTaxData::skipRecord(const CString &key, MyDataStream &ar)
{
    CTaxData_Form bare;
    bare.Serialize(m_version, key, ar);
}

int IndividualTaxData::loadArchive(MyDataStream &ar)
{
    const quint32 version = quint32(readInt(ar));
    m_taxYear = readInt(ar);
    if (ar.HasReadError())
        return notAReturn();
    m_version = version;
    if (version < VERSION_FAMILY_FIRST || version > VERSION_FAMILY_LAST)
        return notAReturn();
    if (version > RETURN_ARCHIVE_VERSION) {
        gMsgInformation(QString::fromLatin1(kLaterVersion));
        return LOAD_NOT_A_RETURN;
    }

    m_reservedSlot = -100;
    if (version >= VERSION_RESERVED_SLOT)
        m_reservedSlot = readInt(ar);
    m_reservedArea.readFromArchive(ar);
    m_reservedArea.getString(1, m_reservedText);
    if (version <= VERSION_LAST_DROPPING_SLOT1)
        m_reservedText.Empty();
    CString key;
    m_reservedArea.getString(2, key);

    m_nextId = readInt(ar);
    readInt(ar); // reserved word
    if (ar.HasReadError())
        return notAReturn();

    createProvincialManagers();

    // Each list: a count, then per item a type (the word 1 for a note), the
    // id (for forms only from 66041 on) and the object's record. An item the
    // program makes no object for is read into a bare one and dropped: a form
    // no class or plug-in makes (its plug-in may be missing), an unknown
    // attached-document or GIFI type.
    auto readList = [&](bool withIds, auto make) {
        // The smallest record: its header, and from 66032 on its block length.
        const qint64 recordBytes = version >= FORM_XML_BLOCK_FIRST_VERSION ? 8 : 4;
        const int count = ar.HasReadError() ? -1 : readCount(ar, 4 + (withIds ? 4 : 0) + recordBytes);
        for (int i = 0; i < count && !ar.HasReadError(); ++i) {
            const int type = readInt(ar);
            const int id = withIds ? readInt(ar) : 0;
            if (ar.HasReadError())
                break;
            CTaxData_Form *scrap = nullptr;
            if (CTaxData_Form *data = make(type, id, scrap))
                data->Serialize(version, key, ar);
            else
                skipRecord(key, ar);
            if (scrap)
                RemoveForm(scrap, false);
        }
    };

    readList(version >= VERSION_ENTRY_IDS, [this](int type, int id, CTaxData_Form *&scrap) -> CTaxData_Form * {
        const ENUMTYPE_FORM formType = ENUMTYPE_FORM(type);
        if (IsFormExpired(formType))
            return scrap = CreateForm(FORM_SCRAP, false, false);
        STRUCT_TAXFORM_ENTRY *entry = AddForm(formType, false, id);
        return entry ? entry->data : nullptr;
    });
    readList(true, [this](int type, int id, CTaxData_Form *&) -> CTaxData_Form * {
        STRUCT_SLIP_ENTRY *entry = AddSlip(ENUMTYPE_SLIP(type), id);
        return entry ? entry->data : nullptr;
    });
    readList(true, [this](int, int id, CTaxData_Form *&) -> CTaxData_Form * { return AddTaxNote(id); });
    readList(true, [this](int type, int id, CTaxData_Form *&) -> CTaxData_Form * {
        STRUCT_GIFI_ENTRY *entry = AddGIFISchedule(ENUMTYPE_GIFI(type), id);
        return entry ? entry->data : nullptr;
    });

    if (!ar.HasReadError()) {
        skipBytes(ar, FENCE_SIZE);
        const qint32 extension = readInt(ar);
        skipBytes(ar, extension);
        skipBytes(ar, FENCE_SIZE);
    }
    // Stop at the first damaged or missing byte: a half-read return is no return.
    if (ar.HasReadError())
        return notAReturn();

    makeIdsUnique();
    FindForm(FORM_SUMMARY, 0, true);
    FindForm(FORM_SCH5, 0, true);
    return LOAD_OK;
}

void IndividualTaxData::makeIdsUnique()
{
    QList<int *> ids;
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_formList))
        ids << &entry->id;
    for (STRUCT_GIFI_ENTRY *entry : qAsConst(m_gifiList))
        ids << &entry->id;
    for (STRUCT_TAXNOTE_ENTRY &entry : m_noteList)
        ids << &entry.id;
    int highest = 0;
    for (const int *id : qAsConst(ids))
        highest = qMax(highest, *id);
    if (m_nextId <= highest)
        m_nextId = highest < INT_MAX ? highest + 1 : INT_MAX;
    if (m_nextId < 1)
        m_nextId = 1;
    QSet<int> seen;
    for (int *id : qAsConst(ids)) {
        if (*id <= 0 || seen.contains(*id))
            *id = drawId();
        seen.insert(*id);
    }
}

IndividualTaxData *OpenReturnFile(const QString &path, int *result)
{
    DocumentBusyScope busy;
    int scratch = 0;
    int &code = result ? *result : scratch;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        code = IndividualTaxData::LOAD_CANNOT_OPEN;
        return nullptr;
    }
    MyDataStream ar(&file);
    auto *doc = new IndividualTaxData;
    code = doc->Serialize(ar);
    file.close();
    return doc;
}
