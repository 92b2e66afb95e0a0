#ifndef BARCODEITEMS_H
#define BARCODEITEMS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <list>

class CMemoryBlock;
class FixedBarcodeItem;

// The items of one barcode record in creation order. The list does not own
// its items, and an item does not leave the list when destroyed: keep the
// items alive while the list is used.
class FORMBASE_EXPORT List_FixedBarcodeItem : public std::list<FixedBarcodeItem *>
{
public:
    // Appends the characters of every item of width above 0, in list order;
    // the number of bytes appended.
    int OutputToMemoryBlock(CMemoryBlock &block) const;
};

// A field of exactly width characters in a barcode record. Unset positions
// hold zero bytes. The CString forms work on the UTF-8 bytes of the text.
class FORMBASE_EXPORT FixedBarcodeItem
{
public:
    // Takes at most width characters of initial and joins the end of list.
    FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *initial);
    virtual ~FixedBarcodeItem();
    FixedBarcodeItem(const FixedBarcodeItem &) = delete;
    FixedBarcodeItem &operator=(const FixedBarcodeItem &) = delete;

    int getWidth() const { return m_width; }
    // width characters followed by a zero byte; null when the width is 0 or less.
    const char *getChars() const { return m_chars; }

    void SetAllCharsTo(char c);
    // Overwrites the start of the item; the rest keeps its characters.
    void SetValue(const char *text);
    void SetValue(const CString &text);
    // Right-aligned after pad characters; a long text is cut to the width.
    void SetValueLeftPadding(const char *text, char pad);
    void SetValueLeftPadding(const CString &text, char pad);
    // Left-aligned and followed by pad characters; the text's length.
    int SetValueRightPadding(const char *text, char pad);
    int SetValueRightPadding(const CString &text, char pad);

private:
    int m_width;
    char *m_chars;
};

#endif
