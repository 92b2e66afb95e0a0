#ifndef FORMREGISTRY_H
#define FORMREGISTRY_H

#include "formbase_global.h"

// The registry of every form, GIFI schedule and attached-document type, and
// the lists that say which forms are federal, provincial, multi-copy or no
// longer offered. Texts are 8-bit Latin-1. The tables never change after load.
//
// Ids come from archives, filing files and settings, so index the tables only
// through the lookup helpers below: an id out of range gives row 0.

// Form id: the row number of Global_Forms_Info. Any int converts with
// ENUMTYPE_FORM(n); ids outside 0..241 are simply unknown forms.
enum ENUMTYPE_FORM : int {
    ENUMTYPE_FORM_NONE = 0,
    ENUMTYPE_FORM_COUNT = 242
};

enum ENUMTYPE_GIFI : int {
    GIFI_NONE = 0,
    GIFI_NONFARM_INCOME = 1,
    GIFI_BALANCE = 2,
    GIFI_NOTES_CHECKLIST = 3,
    GIFI_SUMMARY_INCOME = 4,
    GIFI_FARM_INCOME = 5,
    GIFI_BALANCE101 = 6,
    GIFI_BALANCE_PRIORYEAR = 7,
    GIFI_NONFARM_INCOME_PRIORYEAR = 8,
    GIFI_FARM_INCOME_PRIORYEAR = 9,
    ENUMTYPE_GIFI_COUNT = 10
};

enum ENUMTYPE_SLIP : int {
    SLIP_NONE = 0,
    SLIP_PLAINTEXT = 1,
    SLIP_T4NR = 2,
    ENUMTYPE_SLIP_COUNT = 3
};

// Province codes; only 1 to 13 have plug-ins.
enum ENUMTYPE_PROVINCE : int {
    PROVINCE_NONE = 0,
    PROVINCE_AB = 1,
    PROVINCE_BC = 2,
    PROVINCE_MB = 3,
    PROVINCE_NB = 4,
    PROVINCE_NL = 5,
    PROVINCE_NS = 6,
    PROVINCE_NT = 7,
    PROVINCE_NU = 8,
    PROVINCE_ON = 9,
    PROVINCE_PE = 10,
    PROVINCE_QC = 11,
    PROVINCE_SK = 12,
    PROVINCE_YT = 13,
    PROVINCE_NS_OFFSHORE = 14,
    PROVINCE_NL_OFFSHORE = 15,
    PROVINCE_MULTIPLE = 16,
    PROVINCE_OUTSIDE_CANADA = 17,
    ENUMTYPE_PROVINCE_COUNT = 18
};

// One row of Global_Forms_Info and Global_GIFIs_Info.
struct STRUCT_FORM_INFO {
    int id;
    const char *code;      // filing code, "" when the form is not filed under its own code
    const char *title;
    const char *shortName;
    const char *dataName;
    const char *pdfFile;
    const char *xmlFile;
    unsigned char firstFlag;
    unsigned char importFlag;
};

// One row of Global_Slips_Info.
struct STRUCT_SLIP_INFO {
    int id;
    const char *code;
    const char *title;
    const char *dataName;
};

struct STRUCT_FEDERAL_FORM_INFO {
    int formId;
    unsigned char purposeMask;
    unsigned char mandatory;
};

struct STRUCT_PROV_FORM_ENTRY {
    int formId;
    unsigned char mandatory;
};

struct STRUCT_PROV_FORMS_INFO {
    const STRUCT_PROV_FORM_ENTRY *forms; // null for a province without a list
    int count;
};

extern FORMBASE_EXPORT const STRUCT_FORM_INFO Global_Forms_Info[ENUMTYPE_FORM_COUNT];
extern FORMBASE_EXPORT const STRUCT_FORM_INFO Global_GIFIs_Info[ENUMTYPE_GIFI_COUNT];
// Ends with a row of zeros.
extern FORMBASE_EXPORT const STRUCT_SLIP_INFO Global_Slips_Info[ENUMTYPE_SLIP_COUNT + 1];

extern FORMBASE_EXPORT const STRUCT_FEDERAL_FORM_INFO Federal_Forms_Info[78];
extern FORMBASE_EXPORT const int Federal_Forms_Num;
extern FORMBASE_EXPORT const STRUCT_PROV_FORMS_INFO Province_Forms_Info[ENUMTYPE_PROVINCE_COUNT];
extern FORMBASE_EXPORT const int Multi_Forms_Info[18];
extern FORMBASE_EXPORT const int Multi_Forms_Num;

// Bounds-checked rows: an id outside the table gives row 0.
FORMBASE_EXPORT const STRUCT_FORM_INFO &getFormInfo(int id);
FORMBASE_EXPORT const STRUCT_FORM_INFO &getGIFIInfo(int id);
FORMBASE_EXPORT const STRUCT_SLIP_INFO &getSlipInfo(int id);

// The id of the first form whose filing code reads as number; 0 when none.
FORMBASE_EXPORT int getFormType(int number);
FORMBASE_EXPORT bool IsMultiForm(ENUMTYPE_FORM form);
FORMBASE_EXPORT bool IsFormExpired(ENUMTYPE_FORM form);
// The first province 1..17 whose list holds the form; 0 for a federal form.
FORMBASE_EXPORT int getFormProv(ENUMTYPE_FORM form);
FORMBASE_EXPORT bool IsProvinceForm(int province, ENUMTYPE_FORM form);
FORMBASE_EXPORT bool IsProvinceSupported(int province);
FORMBASE_EXPORT bool IsFormMandatory(unsigned char purpose, ENUMTYPE_PROVINCE province, ENUMTYPE_FORM form);

// Marks the library; carries no data.
class FORMBASE_EXPORT LibControl
{
public:
    LibControl();
};

#endif
