#ifndef MEMORYBLOCK_H
#define MEMORYBLOCK_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <cstdio>
#include <memory>
#include <string>

class MyDataStream;

// A growable byte block; its archive form is a 32-bit length and that many
// bytes.
class FORMBASE_EXPORT CMemoryBlock
{
public:
    // Initial size and growth step: a form's XML block normally fits at once.
    static const int BLOCK_STEP = 819600;

    CMemoryBlock();
    virtual ~CMemoryBlock();
    CMemoryBlock(const CMemoryBlock &) = delete;
    CMemoryBlock &operator=(const CMemoryBlock &) = delete;

    // Both return the content length. A length read from the stream that is
    // beyond the bytes left is a read error; only the bytes present are read.
    virtual int ReadFromReturnArchive(MyDataStream &ar);
    virtual int WriteToReturnArchive(MyDataStream &ar);

    void Init() { m_length = 0; }
    void Append(const char *data, int n);
    void Append(const char *text);
    // A zero byte after the content, outside the length.
    void AppendEnding0();

    int GetContentSize() const { return m_length; }
    int GetCapacity() const { return m_capacity; }
    const char *GetBuffer() const { return m_buffer.get(); }

    // Copies up to n bytes from offset (callers pass 0); the number copied.
    int GetContent(int offset, char *dest, int n) const;
    // The content decoded as UTF-8; the length.
    int GetContent(CString &text) const;

    int WriteContentToArchive(MyDataStream &ar);
    int WriteToT1013Archive(MyDataStream &ar);
    // Length + 4 as a 32-bit value, the same as four decimal digits, the content.
    int WriteToT1BarcodeArchive(MyDataStream &ar);

    void dumpToLogfile(FILE *fp);

    // Repeating-key exclusive or over the content; applying it twice restores it.
    void XORWith(const unsigned char *key, int n);

    // Looks for text inside the zero-terminated pieces of the content from pos
    // on. Found: pos moves just past the occurrence and the occurrence is
    // returned. Otherwise null.
    char *SearchString(const char *text, int &pos, bool unused = false);

    // Records "iii<value>*" and "iii<value>+<row>*", the id right-aligned in three.
    void AppendT1013Field(int id, int value);
    void AppendT1013Field(int id, const CString &text);
    void AppendT1013Field(int id, const char *utf8Text);
    void AppendT1013FieldRecord(int id, int row, int value);
    void AppendT1013FieldRecord(int id, int row, const CString &text);

    // Appends a text file as UTF-8 plus a zero byte: 0, 107 when the file
    // cannot be opened, -2 when it holds no text.
    int LoadFile(const char *path);

protected:
    void appendText(const QString &text);

    std::unique_ptr<char[]> m_buffer;
    int m_capacity;
    int m_length;
};

// A block kept enciphered with its key in the archive.
class FORMBASE_EXPORT CT1EncryptedMemoryBlock : public CMemoryBlock
{
public:
    explicit CT1EncryptedMemoryBlock(const CString &key);

    // Deciphered after reading; writing enciphers the content in place.
    int ReadFromReturnArchive(MyDataStream &ar) override;
    int WriteToReturnArchive(MyDataStream &ar) override;

private:
    void applyKey();

    std::string m_key;
};

// Repeating-key exclusive or in place; nothing for a key length below 1.
FORMBASE_EXPORT int abcTwo(unsigned char *buffer, int length, const unsigned char *key, int keyLength);

// The 44-byte record after the return file's header: a version and two
// scrambled text slots of 20 bytes.
class FORMBASE_EXPORT CReservedArea
{
public:
    enum { SLOT_SIZE = 20, AREA_SIZE = 44, CURRENT_VERSION = 2 };

    CReservedArea();
    virtual ~CReservedArea();

    // Slot 2 selects the second slot, any other the first. Texts keep at
    // most 19 characters and 19 bytes.
    void setString(int slot, const CString &text);
    CString getString(int slot, CString &text) const;

    // Another version or a short block leaves version 2 and empty slots.
    void readFromArchive(MyDataStream &ar);
    void writeToArchive(MyDataStream &ar);

    qint32 m_version;
    unsigned char m_slot1[SLOT_SIZE];
    unsigned char m_slot2[SLOT_SIZE];

private:
    unsigned char *slotFor(int slot);
    const unsigned char *slotFor(int slot) const;
};

#endif
