#ifndef CODETABLES_H
#define CODETABLES_H

#include "formbase_global.h"
#include "core/cstring.h"
#include "forms/formregistry.h"

#include <cstddef>
#include <string>

// The code lists the forms show in combo boxes and file as codes. Texts are
// 8-bit Latin-1. A stored index comes from an archive, an import or a setting,
// so read the tables through the helpers below: an index out of range gives
// the table's empty entry (every text "", plug-in null), never a read past
// the table.

// Provinces and US states: {id, name, two-letter code, plug-in base name}.
struct STRUCT_PROV_INFO {
    int id;
    const char *name;
    const char *code;
    const char *plugin; // library base name without extension, null when none
};

struct STRUCT_COUNTRY_INFO {
    int id;
    const char *name;
    const char *iso2;
    const char *iso3;
};

struct STRUCT_GENERAL_RELATION_CODE_INFO {
    int code;
    const char *text;
    const char *extra; // ISO 4217 code in Global_Currency_Info, "" elsewhere
};

// Business type with the six column captions of the Schedule 5 allocation table.
struct STRUCT_BUSITYPE_INFO {
    int id;
    const char *title;
    const char *code;
    const char *captions[6];
};

struct STRUCT_DOCTYPE_INFO {
    int id;
    int reserved; // always 0
    const char *description;
    const char *code;
};

struct STRUCT_TAXWIZARD_INFO {
    int id;
    const char *title;
    const char *description;
    int flag;
};

extern FORMBASE_EXPORT const STRUCT_PROV_INFO Global_Provs_Info[ENUMTYPE_PROVINCE_COUNT];
extern FORMBASE_EXPORT const STRUCT_PROV_INFO Global_USStates_Info[60];
// 105 rows then a row of zeros; row 104 is {999, "Other Country"}.
extern FORMBASE_EXPORT const STRUCT_COUNTRY_INFO Global_Countries_Info[106];
extern FORMBASE_EXPORT const int Global_Countries_Num;
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_Currency_Info[6];
// In list order; id 14 stands fifth.
extern FORMBASE_EXPORT const STRUCT_BUSITYPE_INFO Global_BusiType_Info[15];
// 37 rows then a row of zeros.
extern FORMBASE_EXPORT const STRUCT_DOCTYPE_INFO Global_DocTypes_Info[38];
extern FORMBASE_EXPORT const int Global_DocTypes_Num;
// Ended by 0.
extern FORMBASE_EXPORT const int Global_PlainTextDocSlipTypes[37];

extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S8_ASSET43_CODE_Info[25];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S9_RELATIONCODE_Info[5];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S11_RELATIONCODE_Info[4];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S15_TypeOfPlan_Info[6];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S15_T4PSFiledBy_Info[3];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S23_ASSCCODE_Info[6];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S29_PAYMENT_CODE_Info[10];
// Every row is a code (there is no "05"); no entry for nothing chosen.
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_S97_NONRESI_CODE_Info[11];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_MB_S389_Book_Class_Info[7];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_MB_S389_Book_Format_Info[4];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_T106_TPM_CODE_Info[8];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_T661_BILLING_CODE_Info[6];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_AB_SCH7_SRC_ADJUSTMENT_Info[3];
extern FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO Global_AB_3RDPartyTypes_Info[4];

// 7 rows then a row of zeros; nothing reads it.
extern FORMBASE_EXPORT const STRUCT_TAXWIZARD_INFO Global_TaxWizard_Info[8];

// Bounds-checked lookups.
FORMBASE_EXPORT const STRUCT_PROV_INFO &getProvInfo(int index);
FORMBASE_EXPORT const STRUCT_PROV_INFO &getUSStateInfo(int index);
// By row number, which is what the forms store (row 104 holds id 999).
FORMBASE_EXPORT const STRUCT_COUNTRY_INFO &getCountryInfo(int index);
FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO &getCurrencyInfo(int index);
// By id, not by position.
FORMBASE_EXPORT const STRUCT_BUSITYPE_INFO &getBusiTypeInfo(int id);
FORMBASE_EXPORT const STRUCT_DOCTYPE_INFO &getDocTypeInfo(int index);
FORMBASE_EXPORT const STRUCT_GENERAL_RELATION_CODE_INFO &
getRelationCodeInfo(const STRUCT_GENERAL_RELATION_CODE_INFO *table, int count, int index);

template <std::size_t N>
const STRUCT_GENERAL_RELATION_CODE_INFO &
getRelationCodeInfo(const STRUCT_GENERAL_RELATION_CODE_INFO (&table)[N], int index)
{
    return getRelationCodeInfo(table, int(N), index);
}

// True when index names a row of a table of count rows.
inline bool isCodeIndexInRange(int index, int count) { return index >= 0 && index < count; }

// The code of the business type with that id ("402" for 1); "" when none.
FORMBASE_EXPORT const char *getBusiTypeStr(int id);

// type 1: province 1..16, type 2: state 1..59; the two-letter code when code
// is true, else the name. Null for anything else.
FORMBASE_EXPORT const char *getProvValueToName(int type, int index, bool code);
FORMBASE_EXPORT void setProvValueToName(int type, int index, bool code, CString &out);
FORMBASE_EXPORT void setProvValueToName(int type, int index, bool code, std::string &out);

#endif
