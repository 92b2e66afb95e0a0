/*
 * Lays out a barcode record as fixed-width items. Each item owns a zero-filled buffer, is filled
 * through the setters, and is then copied by the list into a memory block in the order the items
 * joined. Every setter clips its text to the width, so the offsets of later items never depend on
 * the input.
 */
#include "forms/barcodeitems.h"

#include "core/memoryblock.h"

#include <algorithm>
#include <cstring>

namespace {

int textLength(const char *text)
{
    return text ? int(std::strlen(text)) : 0;
}

} // namespace

int List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock &block) const
{
    int appended = 0;
    for (const FixedBarcodeItem *item : *this) {
        // An item of width 0 or less joins the list like the others but has a null buffer, so it
        // is passed over here.
        if (!item || item->getWidth() <= 0)
            continue;
        block.Append(item->getChars(), item->getWidth());
        appended += item->getWidth();
    }
    return appended;
}

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *initial)
    : m_width(width)
    , m_chars(nullptr)
{
    if (m_width > 0) {
        // The extra byte is the terminator; no setter writes beyond m_width, so it stays zero.
        m_chars = new char[size_t(m_width) + 1]();
        std::memcpy(m_chars, initial ? initial : "", size_t(std::min(m_width, textLength(initial))));
    }
    if (list)
        list->push_back(this);
}

FixedBarcodeItem::~FixedBarcodeItem()
{
    delete[] m_chars;
}

void FixedBarcodeItem::SetAllCharsTo(char c)
{
    if (m_chars)
        std::memset(m_chars, c, size_t(m_width));
}

void FixedBarcodeItem::SetValue(const char *text)
{
    if (!m_chars || !text)
        return;
    // Copies without a terminator: "AB" set over "12345" leaves "AB345".
    std::memcpy(m_chars, text, size_t(std::min(m_width, textLength(text))));
}

void FixedBarcodeItem::SetValue(const CString &text)
{
    SetValue(text.toStdStringUTF8().c_str());
}

void FixedBarcodeItem::SetValueLeftPadding(const char *text, char pad)
{
    if (!m_chars)
        return;
    // Width 5, text "42" and pad '0' give length 2 and lead 3, so the item reads "00042".
    const int length = std::min(m_width, textLength(text));
    const int lead = m_width - length;
    std::memset(m_chars, pad, size_t(lead));
    if (length > 0)
        std::memcpy(m_chars + lead, text, size_t(length));
}

void FixedBarcodeItem::SetValueLeftPadding(const CString &text, char pad)
{
    SetValueLeftPadding(text.toStdStringUTF8().c_str(), pad);
}

// The result is the length before clipping, even without a buffer, so a caller can see that text
// was cut when it exceeds the width.
int FixedBarcodeItem::SetValueRightPadding(const char *text, char pad)
{
    const int full = textLength(text);
    if (m_chars) {
        const int length = std::min(m_width, full);
        if (length > 0)
            std::memcpy(m_chars, text, size_t(length));
        std::memset(m_chars + length, pad, size_t(m_width - length));
    }
    return full;
}

int FixedBarcodeItem::SetValueRightPadding(const CString &text, char pad)
{
    return SetValueRightPadding(text.toStdStringUTF8().c_str(), pad);
}
