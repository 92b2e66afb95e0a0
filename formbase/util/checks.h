#ifndef CHECKS_H
#define CHECKS_H

#include "formbase_global.h"
#include "core/cstring.h"

#include <list>

// Validity checks of single entered values: true means acceptable. They
// compose no messages; callers do. Only the two address checks change their
// argument (they trim it in place).

// The character set of filing texts (154 codes; 0 never).
FORMBASE_EXPORT bool IsT2ValidCharCode(unsigned int code);
FORMBASE_EXPORT bool CheckT2ValidChar(const CString &text);

// Odd length, all digits, last digit the mod-10 check digit of the rest.
FORMBASE_EXPORT bool CheckMod10(const char *digits);
// specialValues: null-terminated list of texts accepted as they are (any case).
FORMBASE_EXPORT bool CheckSIN(const char *sin);
FORMBASE_EXPORT bool CheckSIN(const char *sin, const char *const *specialValues);
FORMBASE_EXPORT bool CheckNISAPIN(const char *pin);
FORMBASE_EXPORT bool CheckDate(const char *yyyymmdd);

FORMBASE_EXPORT bool CheckName(const char *utf8);
FORMBASE_EXPORT bool CheckSpouseName(const char *utf8);
FORMBASE_EXPORT bool CheckBusiName(const CString &name);
FORMBASE_EXPORT bool CheckCityName(const CString &city);

FORMBASE_EXPORT bool CheckCAPostCode(const char *code);
FORMBASE_EXPORT bool CheckUSPostCode(const char *code);
FORMBASE_EXPORT bool CheckCountryCode(const char *code);

FORMBASE_EXPORT bool CheckIsAlphaOrSpace(const CString &text);
FORMBASE_EXPORT bool CheckIsDigitStr(const CString &text, int unused = 0);

FORMBASE_EXPORT bool CheckPartnershipIDOrFileID(const CString &id);
FORMBASE_EXPORT bool CheckPartnershipNumber(const CString &number);
FORMBASE_EXPORT bool CheckTaxShelterNumber(const CString &number);
FORMBASE_EXPORT bool CheckSREDFieldCode(const char *code);
FORMBASE_EXPORT bool CheckTrustNumber(const char *number);
FORMBASE_EXPORT bool CheckTrustNumber(const char *number, const char *const *specialValues);

// 15 characters: nine-digit root (not all zeros), the program identifier
// (any case), four-digit reference; withMod10 also checks the root's digit.
FORMBASE_EXPORT bool CheckBusiNumForProgram(const char *number, const char *program, bool withMod10);
FORMBASE_EXPORT bool CheckPartnershipID(const char *id);
FORMBASE_EXPORT bool CheckBusiNum(const char *number);
// Also accepts "NR" (any case).
FORMBASE_EXPORT bool CheckBusiNum2(const char *number);
FORMBASE_EXPORT bool CheckGSTAccountNumber(const CString &number);

// At least ten digits; unless allowZeros, not exactly ten zeros.
FORMBASE_EXPORT bool CheckPhoneNumber(const CString &text, bool allowZeros);
FORMBASE_EXPORT bool CheckPhoneNumber(const CString &text);
FORMBASE_EXPORT bool CheckPhoneFlatEditNumber(const CString &text, bool allowZeros);
FORMBASE_EXPORT bool ChkPhoneStrHasSomething(const CString &text);

// Both trim the caller's text in place first.
FORMBASE_EXPORT bool CheckAddress(CString &line);
FORMBASE_EXPORT bool CheckAddrCO(CString &line);

FORMBASE_EXPORT bool CheckIfAmongListOfString(const CString &text, const std::list<CString> &list);
// False when a non-empty value that is not exempt repeats later in values
// (case ignored).
FORMBASE_EXPORT bool CheckIfAllSomeStringsAreSame(const std::list<CString> &values,
                                                  const std::list<CString> &exempt);

// Holds a well-formed address somewhere in the trimmed Latin-1 text.
FORMBASE_EXPORT bool checkEmail(const char *latin1);

#endif
