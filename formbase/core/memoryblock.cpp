/*
 * Holds a growing run of bytes and moves it to and from the return archive as a 32-bit length
 * followed by the content. Data collects through Append, where the field writers and LoadFile also
 * end, and m_length alone marks what is valid in m_buffer. The enciphered block wraps the archive
 * calls with a repeating-key exclusive or. The reserved area files its fixed record in the same
 * length-first form, reads it back through a plain block and scrambles its text slots with the
 * same routine, abcTwo.
 */
#include "core/memoryblock.h"
#include "core/mydatastream.h"
#include "core/scramblekey_p.h"
#include "core/utf8text.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cstring>

CMemoryBlock::CMemoryBlock()
    : m_buffer(new char[BLOCK_STEP])
    , m_capacity(BLOCK_STEP)
    , m_length(0)
{
}

CMemoryBlock::~CMemoryBlock() = default;

void CMemoryBlock::Append(const char *data, int n)
{
    if (!data || n <= 0)
        return;
    // The sum is taken in 64 bits so it cannot overflow; an append that would pass INT_MAX is
    // dropped whole and the content stays as it was.
    const qint64 needed = qint64(m_length) + n;
    if (needed > INT_MAX)
        return; // beyond what the archive's 32-bit length can carry
    // The old buffer lives until the copy is done, in case data lies in it.
    std::unique_ptr<char[]> old;
    if (needed > m_capacity) {
        // Whole steps are added until the data fits: 819601 bytes needed take the capacity from
        // 819600 to 1639200. The last step may pass INT_MAX, hence the 64-bit count and the cut
        // after the loop, which still leaves room for needed.
        qint64 capacity = m_capacity;
        while (capacity < needed)
            capacity += BLOCK_STEP;
        capacity = qMin<qint64>(capacity, INT_MAX);
        std::unique_ptr<char[]> grown(new char[size_t(capacity)]);
        if (m_length > 0)
            std::memcpy(grown.get(), m_buffer.get(), size_t(m_length));
        old = std::move(m_buffer);
        m_buffer = std::move(grown);
        m_capacity = int(capacity);
    }
    std::memcpy(m_buffer.get() + m_length, data, size_t(n));
    m_length += n;
}

void CMemoryBlock::Append(const char *text)
{
    if (text)
        Append(text, int(std::strlen(text)));
}

void CMemoryBlock::AppendEnding0()
{
    if (m_length < m_capacity)
        m_buffer[size_t(m_length)] = '\0';
}

int CMemoryBlock::GetContent(int offset, char *dest, int n) const
{
    if (!dest || n <= 0 || offset < 0 || offset >= m_length)
        return 0;
    // With 10 bytes of content, offset 6 and n 8, four bytes are copied; no zero byte is added
    // after them.
    const int count = qMin(n, m_length - offset);
    std::memcpy(dest, m_buffer.get() + offset, size_t(count));
    return count;
}

int CMemoryBlock::GetContent(CString &text) const
{
    text.m_str = m_length > 0 ? QString::fromUtf8(m_buffer.get(), m_length) : QString();
    return m_length;
}

int CMemoryBlock::WriteToReturnArchive(MyDataStream &ar)
{
    ar.m_stream << qint32(m_length);
    if (m_length > 0)
        ar.Write(m_buffer.get(), m_length);
    return m_length;
}

int CMemoryBlock::ReadFromReturnArchive(MyDataStream &ar)
{
    qint32 length = 0;
    ar.m_stream >> length;
    // Emptied before the length is checked, so a missing or non-positive length leaves an empty
    // block, not the earlier content.
    m_length = 0;
    if (length <= 0)
        return 0;
    qint64 wanted = length;
    // If the length says 1000 and 600 bytes are left, CanRead marks the read error and the 600 are
    // still taken.
    if (!ar.CanRead(wanted))
        wanted = ar.BytesLeft();
    if (wanted <= 0)
        return 0;
    if (m_capacity < wanted) {
        // The old content is already given up, so nothing is copied, and the capacity becomes
        // exactly what is wanted, not a multiple of BLOCK_STEP.
        m_buffer.reset(new char[size_t(wanted)]);
        m_capacity = int(wanted);
    }
    const int got = ar.Read(m_buffer.get(), int(wanted));
    m_length = qMax(0, got);
    return m_length;
}

int CMemoryBlock::WriteContentToArchive(MyDataStream &ar)
{
    return m_length > 0 ? ar.Write(m_buffer.get(), m_length) : 0;
}

int CMemoryBlock::WriteToT1013Archive(MyDataStream &ar)
{
    // The qualified call bypasses the override, so an encrypted block is written here without its
    // key being applied.
    return CMemoryBlock::WriteToReturnArchive(ar);
}

int CMemoryBlock::WriteToT1BarcodeArchive(MyDataStream &ar)
{
    const qint32 value = m_length + 4;
    ar.m_stream << value;
    if (value > 0) {
        // 120 content bytes give the value 124, filed as the digits 0124.
        const QByteArray digits = QByteArray::number(value).rightJustified(4, '0').left(4);
        ar.Write(digits.constData(), 4);
        WriteContentToArchive(ar);
    }
    return value;
}

void CMemoryBlock::dumpToLogfile(FILE *fp)
{
    if (!fp)
        return;
    std::fputs("\n--begin--\n", fp);
    if (m_length > 0)
        std::fwrite(m_buffer.get(), 1, size_t(m_length), fp);
    std::fputs("\n--end--\n", fp);
    std::fflush(fp);
}

void CMemoryBlock::XORWith(const unsigned char *key, int n)
{
    abcTwo(reinterpret_cast<unsigned char *>(m_buffer.get()), m_length, key, n);
}

// A caller repeats the search by passing pos back. In the 7 bytes ab, zero, xab, zero, a search
// for ab from 0 hits at 0 and sets pos to 2; the next call skips the empty rest of the first
// piece, hits at 4 and sets pos to 6; the third returns null.
char *CMemoryBlock::SearchString(const char *text, int &pos, bool)
{
    // An empty text would match in place forever; a negative start is no place.
    if (!text || !*text || pos < 0 || m_length <= 0)
        return nullptr;
    const int textLength = int(std::strlen(text));
    char *const begin = m_buffer.get();
    char *const end = begin + m_length;
    while (qint64(pos) + textLength < m_length) {
        char *piece = begin + pos;
        char *pieceEnd = std::find(piece, end, '\0');
        const int pieceLength = int(pieceEnd - piece);
        if (pieceLength >= textLength) {
            char *hit = std::search(piece, pieceEnd, text, text + textLength);
            if (hit != pieceEnd) {
                pos = int(hit - begin) + textLength;
                return hit;
            }
        }
        pos += pieceLength + 1;
    }
    return nullptr;
}

void CMemoryBlock::appendText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    Append(bytes.constData(), bytes.size());
}

static QString t1013Id(int id)
{
    // Short ids are padded with spaces and longer ones are not cut: id 7 with value 250 becomes
    // two spaces and 7250*, and as row 2 of a record two spaces and 7250+2*.
    return QString::number(id).rightJustified(3, QLatin1Char(' '));
}

void CMemoryBlock::AppendT1013Field(int id, int value)
{
    appendText(t1013Id(id) + QString::number(value) + QLatin1Char('*'));
}

void CMemoryBlock::AppendT1013Field(int id, const CString &text)
{
    appendText(t1013Id(id) + text.m_str + QLatin1Char('*'));
}

void CMemoryBlock::AppendT1013Field(int id, const char *utf8Text)
{
    appendText(t1013Id(id) + QString::fromUtf8(utf8Text ? utf8Text : "") + QLatin1Char('*'));
}

void CMemoryBlock::AppendT1013FieldRecord(int id, int row, int value)
{
    appendText(t1013Id(id) + QString::number(value) + QLatin1Char('+') + QString::number(row) + QLatin1Char('*'));
}

void CMemoryBlock::AppendT1013FieldRecord(int id, int row, const CString &text)
{
    appendText(t1013Id(id) + text.m_str + QLatin1Char('+') + QString::number(row) + QLatin1Char('*'));
}

int CMemoryBlock::LoadFile(const char *path)
{
    QFile file(QString::fromUtf8(path ? path : ""));
    if (!path || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 107;
    // A byte-order mark selects its encoding, otherwise the platform's 8-bit one.
    QTextStream in(&file);
    in.setAutoDetectUnicode(true);
    const QByteArray bytes = in.readAll().toUtf8();
    if (bytes.isEmpty())
        return -2;
    Append(bytes.constData(), bytes.size());
    // The length is given because the one-argument Append measures with strlen and would add
    // nothing here.
    Append("\0", 1);
    return 0;
}

CT1EncryptedMemoryBlock::CT1EncryptedMemoryBlock(const CString &key)
    : m_key(utf8Prefix(key.m_str).toStdString())
{
}

void CT1EncryptedMemoryBlock::applyKey()
{
    XORWith(reinterpret_cast<const unsigned char *>(m_key.data()), int(m_key.size()));
}

int CT1EncryptedMemoryBlock::ReadFromReturnArchive(MyDataStream &ar)
{
    const int length = CMemoryBlock::ReadFromReturnArchive(ar);
    applyKey();
    return length;
}

int CT1EncryptedMemoryBlock::WriteToReturnArchive(MyDataStream &ar)
{
    // The block holds enciphered bytes after this, and a second call would turn them back.
    applyKey();
    return CMemoryBlock::WriteToReturnArchive(ar);
}

int abcTwo(unsigned char *buffer, int length, const unsigned char *key, int keyLength)
{
    if (!buffer || !key || keyLength < 1)
        return 0;
    // The key position depends only on the index from the start of the buffer, so both passes must
    // begin at the same first byte.
    for (int i = 0; i < length; ++i)
        buffer[i] ^= key[i % keyLength];
    return 0;
}

namespace {

using quorvin_internal::kReservedScrambleKey;
using quorvin_internal::kReservedScrambleKeyLength;

void scramble(unsigned char *bytes, int length)
{
    abcTwo(bytes, length, kReservedScrambleKey, kReservedScrambleKeyLength);
}

void writeLE32(unsigned char *out, qint32 value)
{
    const quint32 v = quint32(value);
    // Shifting byte by byte keeps the order independent of the machine: version 2 becomes 2, 0, 0,
    // 0.
    for (int i = 0; i < 4; ++i)
        out[i] = uchar(v >> (8 * i));
}

qint32 readLE32(const unsigned char *in)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(in[i]) << (8 * i);
    return qint32(v);
}

} // namespace

CReservedArea::CReservedArea()
    : m_version(0)
{
    std::memset(m_slot1, 0, sizeof m_slot1);
    std::memset(m_slot2, 0, sizeof m_slot2);
}

CReservedArea::~CReservedArea() = default;

unsigned char *CReservedArea::slotFor(int slot)
{
    return slot == 2 ? m_slot2 : m_slot1;
}

const unsigned char *CReservedArea::slotFor(int slot) const
{
    return slot == 2 ? m_slot2 : m_slot1;
}

void CReservedArea::setString(int slot, const CString &text)
{
    // Nineteen é characters make 38 bytes; a cut at 19 would split the tenth, so nine of them, 18
    // bytes, remain.
    const QByteArray bytes = utf8Prefix(text.m_str.left(SLOT_SIZE - 1), SLOT_SIZE - 1);
    unsigned char *target = slotFor(slot);
    std::memcpy(target, bytes.constData(), size_t(bytes.size()));
    // The ending zero stays outside the scrambled range, so getString can find the length before
    // it unscrambles.
    target[bytes.size()] = 0;
    scramble(target, bytes.size());
}

CString CReservedArea::getString(int slot, CString &text) const
{
    // Unscrambled in a copy, so the slot can be read again and written as it is.
    unsigned char plain[SLOT_SIZE];
    std::memcpy(plain, slotFor(slot), SLOT_SIZE);
    if (slot == 1 || slot == 2)
        plain[SLOT_SIZE - 1] = 0;
    const int length = int(std::find(plain, plain + SLOT_SIZE, 0) - plain);
    scramble(plain, length);
    text.m_str = QString::fromUtf8(reinterpret_cast<const char *>(plain), length);
    return text;
}

void CReservedArea::readFromArchive(MyDataStream &ar)
{
    CMemoryBlock block;
    block.ReadFromReturnArchive(ar);
    // Zero-filled because a short block fills only part of it; an empty block therefore reads as
    // version 0 and takes the reset below.
    unsigned char bytes[AREA_SIZE] = {};
    block.GetContent(0, reinterpret_cast<char *>(bytes), AREA_SIZE);
    m_version = readLE32(bytes);
    std::memcpy(m_slot1, bytes + 4, SLOT_SIZE);
    std::memcpy(m_slot2, bytes + 4 + SLOT_SIZE, SLOT_SIZE);
    if (m_version != CURRENT_VERSION) {
        m_version = CURRENT_VERSION;
        std::memset(m_slot1, 0, sizeof m_slot1);
        std::memset(m_slot2, 0, sizeof m_slot2);
    }
}

void CReservedArea::writeToArchive(MyDataStream &ar)
{
    m_version = CURRENT_VERSION;
    unsigned char bytes[AREA_SIZE];
    writeLE32(bytes, m_version);
    std::memcpy(bytes + 4, m_slot1, SLOT_SIZE);
    std::memcpy(bytes + 4 + SLOT_SIZE, m_slot2, SLOT_SIZE);
    ar.m_stream << qint32(AREA_SIZE);
    ar.Write(reinterpret_cast<const char *>(bytes), AREA_SIZE);
}
