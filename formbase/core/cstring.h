#ifndef CSTRING_H
#define CSTRING_H

#include "formbase_global.h"

#include <QString>
#include <string>

// The text type of every module interface: a thin value class over one
// QString. 8-bit input is decoded per operation: constructor and assignment
// read Latin-1, LoadString and the comparing, searching, replacing and
// formatting operations read UTF-8.
class FORMBASE_EXPORT CString
{
public:
    CString() = default;
    CString(const char *latin1);
    CString(const QString &s) : m_str(s) {}

    CString &operator=(const QString &s) { m_str = s; return *this; }
    CString &operator=(const char *latin1);

    void LoadString(const char *utf8);

    bool IsEmpty() const { return m_str.isEmpty(); }
    void Empty() { m_str.clear(); }

    void TrimLeft();
    void TrimRight();
    void Trim();

    int Replace(char oldChar, char newChar);
    int Replace(const char *oldText, const char *newText);
    int Remove(char ch);

    unsigned char GetAt(int pos) const;
    int GetLength() const { return m_str.length(); }

    CString Mid(int pos, int count = 0) const;
    CString Right(int count) const;
    CString Left(int count) const;

    int Compare(const char *other) const;
    int Compare(const CString &other) const;
    int CompareNoCase(const char *other) const;
    int CompareNoCase(const CString &other) const;

    int Find(const char *text) const;
    int ReverseFind(const char *text) const;

    void MakeUpper() { m_str = m_str.toUpper(); }
    void MakeLower() { m_str = m_str.toLower(); }

    CString toXmlString() const;

    // printf conventions in the C locale; the format and %s arguments are UTF-8.
    CString &sprintf2023(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    std::string toStdStringUTF8(int count = 0) const;
    std::string toStdStringLatin1(int count = 0) const;

    // Direct access to the wrapped text.
    const QString &qstr() const { return m_str; }
    QString &qstr() { return m_str; }
    operator const QString &() const { return m_str; }

    bool operator==(const CString &o) const { return m_str == o.m_str; }
    bool operator!=(const CString &o) const { return m_str != o.m_str; }
    bool operator<(const CString &o) const { return m_str < o.m_str; }
    CString &operator+=(const CString &o) { m_str += o.m_str; return *this; }
    CString &operator+=(const QString &o) { m_str += o; return *this; }
    friend CString operator+(const CString &a, const CString &b) { return CString(a.m_str + b.m_str); }

    QString m_str;
};

#endif
