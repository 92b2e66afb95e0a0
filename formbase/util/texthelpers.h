#ifndef TEXTHELPERS_H
#define TEXTHELPERS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <string>

// Character classes. The 8-bit ones are ASCII only, whatever the locale.
FORMBASE_EXPORT bool isAlphabetic(char c);
FORMBASE_EXPORT bool Is26NormalChar(char c);
FORMBASE_EXPORT bool isNumeric(char c);
FORMBASE_EXPORT bool IsDigitChar(char c);
// ASCII letters and "-_+$%<>".
FORMBASE_EXPORT bool IsAlphaChar(char c);
// U+00C0..U+00FF except U+00C5, U+00D5, U+00E5 and U+00F5 (holds x and / signs too).
FORMBASE_EXPORT bool isCharDiacritic(unsigned short c);

// Not empty and only digits.
FORMBASE_EXPORT bool IsDigits(const char *text);
// Only '0' characters; an empty text gives true.
FORMBASE_EXPORT bool IsAllZeroString(CString text);
FORMBASE_EXPORT bool StringHasChars(const CString &text, const char *chars);
FORMBASE_EXPORT bool stringEndwith(const CString &text, const char *suffix, bool caseSensitive);
// Every UTF-8 byte a digit, or unless digitsOnly one of "-.+"; empty gives true.
FORMBASE_EXPORT bool isNumericStr(const CString &text, bool digitsOnly);

// A safe divisor: 1.0 when |value| is below 0.009.
FORMBASE_EXPORT double GetOneIfZero(double value);
// Fixed-point text; decimals 0 means 2. With decimals >= 0 an all-zero
// fraction is dropped; with decimals < 0 a text of "0.00" becomes empty.
FORMBASE_EXPORT void myDoubleToString(double value, int decimals, CString &out);
// Amount text to number: drops , " # ! * ( ) [ ] { } < > and reads the rest
// in the C locale; anything that is not a plain number gives 0.
FORMBASE_EXPORT double myStringToDouble(const std::string &latin1);
// Clamp to 00..23 / 00..59 and write back as two digits; return 0.
FORMBASE_EXPORT int myStringTimeHourValidate(CString &text);
FORMBASE_EXPORT int myStringTimeMinsValidate(CString &text);
// Now, in the given Qt date-time format ("yyyy-MM-dd HH:mm:ss" when none).
FORMBASE_EXPORT void getCurTimeStr(CString &out, const char *format);

// Raw forms of entered text.
FORMBASE_EXPORT CString GetNumStr(const CString &text, bool unused = false, int unused2 = 0);
// Appends the digits of source to out.
FORMBASE_EXPORT void GetPureDigitStr(const CString &source, CString &out);
// The digits of the text; with fill, padded with "0" to at least ten.
FORMBASE_EXPORT CString GetRawPhoneStr(const CString &text, bool fill);
FORMBASE_EXPORT CString GetUSRawPostcode(const CString &text);
// Up to six characters taken alternately letter, digit, ...; upper case.
FORMBASE_EXPORT CString GetCARawPostcode(const CString &text);
FORMBASE_EXPORT CString GetRawPostcode(const CString &text);
// "dd/MM/yyyy" gives "yyyyMMdd".
FORMBASE_EXPORT CString GetRawDate(const CString &text);
// Removes "c/o " and "C/O " (exact case).
FORMBASE_EXPORT CString GetPurifiedAddr(const CString &text);
FORMBASE_EXPORT void PurifyT2String(CString &text);
FORMBASE_EXPORT CString getLeadingString(const CString &text, int n);
// "6135551234" gives "(613)-5551234"; a text already starting with '(' is kept.
FORMBASE_EXPORT void myStringToPhone(const char *latin1, CString &out);

// Text shaping.
// One left-to-right pass that makes each pair of spaces one space.
FORMBASE_EXPORT void removeContinuousSpace(CString &text);
// Cuts the text to start at the nearest key character before the keyword.
FORMBASE_EXPORT void removeBeforeKeywordFromKeyChar(CString &text, const char *keyword, char key);
// Spaces and tabs off both ends; a text of only spaces and tabs is kept.
FORMBASE_EXPORT void trimSpaces(std::string &text);
// out = the trimmed source cut or space-filled to exactly width characters.
FORMBASE_EXPORT void makeStringToFixLengthStringByTrailingSpaces(CString &out, const char *latin1, int width);
// The 104-character address record of the filing file.
FORMBASE_EXPORT void formatStringToT2AddrIn104Letters(CString &out, const char *country, const char *province,
                                                      const char *city, const char *line1, const char *line2,
                                                      const char *postalCode);
// One printable line: line 1, then line 2, city and postal code when present.
FORMBASE_EXPORT void formatStringToT2AddrForPrint(CString &out, const char *country, const char *province,
                                                  const char *city, const char *line1, const char *line2,
                                                  const char *postalCode);
// Word-wraps source into lines of at most max characters.
FORMBASE_EXPORT void formatStringToMaxCharsPerLine(const CString &source, int max, CString &out);

// Byte-wise comparison ignoring ASCII case; the difference of the first
// folded bytes that differ, 0 when equal.
extern "C" FORMBASE_EXPORT int stricmp(const char *a, const char *b);

#endif
