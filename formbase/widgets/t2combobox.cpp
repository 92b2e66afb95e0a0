/*
 * Fills combo boxes from code tables so that each item pairs a caption with its row's code. Most
 * loaders clear the box, append one item per row through addCodeItem() and select the first; the
 * form picker and the plain-text list append without clearing. Selecting by code then goes to the
 * base class, which searches the item data. Tables of the general relation type share
 * loadRelationCode().
 */
#include "widgets/t2combobox.h"

#include "forms/codetables.h"
#include "forms/formregistry.h"

#include <iterator>

const char g_szT2ComboBoxStyleSheet[] =
    "QComboBox {color:black;border: 1px solid #32414B;                                     "
    "border-radius:4px;padding: 1px 0px 1px 3px;}                          "
    "QComboBox::focus { background-color:#DEAC37;}";

namespace {
// Rows of the countries table offered in a list: "Other Country", the last
// row, is only ever stored by imports.
const int kListedCountries = 104;

// An empty filter matches every title. Otherwise the title only has to contain the filter in any
// letter case: "sch" matches "Schedule 8".
bool titleMatches(const char *latin1Title, const QString &filter)
{
    return filter.isEmpty() || QString::fromLatin1(latin1Title).contains(filter, Qt::CaseInsensitive);
}
}

CT2ComboBox::CT2ComboBox(QWidget *parent)
    : StyledComboBox(parent)
{
    setStyleSheet(QString::fromLatin1(g_szT2ComboBoxStyleSheet));
}

CT2ComboBox::~CT2ComboBox() = default;

// Hides the base method, which is not virtual, and turns its 1 or 0 into true or false.
bool CT2ComboBox::SetCurSelData(int code)
{
    return StyledComboBox::SetCurSelData(code) != 0;
}

// Null text gives an empty caption, but the code is still stored, so the item can be found by its
// code.
void CT2ComboBox::addCodeItem(const char *latin1Text, int code)
{
    addItem(QString::fromLatin1(latin1Text ? latin1Text : ""), code);
}

// Expects an empty box: nothing is cleared here, and the closing setCurrentIndex(0) reaches the
// "Choose a Form Type" item only if that was the first one added.
void CT2ComboBox::LoadTaxForms(unsigned char, std::list<unsigned int>, const CString &filter)
{
    const QString &needle = filter.m_str;
    // Added without testing the filter, so the box has an item even when no form matches. Its code
    // 0 equals what GetCurSelData() returns when nothing is selected.
    addCodeItem("Choose a Form Type", 0);

    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const int f = Federal_Forms_Info[i].formId;
        // The return itself, the GST/HST return and the two summaries are
        // always present and never picked.
        if (f == 1 || f == 9 || f == 11 || f == 214)
            continue;
        if (IsFormExpired(ENUMTYPE_FORM(f)))
            continue;
        const char *title = getFormInfo(f).title;
        if (titleMatches(title, needle))
            addCodeItem(title, f);
    }

    for (int province = 1; province < ENUMTYPE_PROVINCE_COUNT; ++province) {
        const STRUCT_PROV_FORMS_INFO &list = Province_Forms_Info[province];
        // A null forms pointer ends the loop at once, so a province without a list adds nothing.
        for (int i = 0; list.forms && i < list.count; ++i) {
            const int f = list.forms[i].formId;
            if (IsFormExpired(ENUMTYPE_FORM(f)))
                continue;
            const char *title = getFormInfo(f).title;
            if (titleMatches(title, needle))
                addCodeItem(title, f);
        }
    }
    setCurrentIndex(0);
}

// A null table leaves the box empty. Clearing and refilling move the current index, so
// currentIndexChanged can fire before the list is complete.
void CT2ComboBox::loadRelationCode(const STRUCT_GENERAL_RELATION_CODE_INFO *table, int count)
{
    clear();
    for (int i = 0; table && i < count; ++i) {
        const STRUCT_GENERAL_RELATION_CODE_INFO &row = getRelationCodeInfo(table, count, i);
        addCodeItem(row.text, row.code);
    }
    setCurrentIndex(0);
}

void CT2ComboBox::LoadProvs()
{
    clear();
    for (int i = 0; i < ENUMTYPE_PROVINCE_COUNT; ++i) {
        const STRUCT_PROV_INFO &row = getProvInfo(i);
        addCodeItem(row.name, row.id);
    }
    setCurrentIndex(0);
}

void CT2ComboBox::LoadUSStates()
{
    clear();
    for (int i = 0; i < int(std::size(Global_USStates_Info)); ++i) {
        const STRUCT_PROV_INFO &row = getUSStateInfo(i);
        addCodeItem(row.name, row.id);
    }
    setCurrentIndex(0);
}

void CT2ComboBox::LoadCountries()
{
    clear();
    // The smaller bound wins: a table of 50 rows would give 50 items, a longer one stops at 104.
    for (int i = 0; i < kListedCountries && i < Global_Countries_Num; ++i) {
        const STRUCT_COUNTRY_INFO &row = getCountryInfo(i);
        addCodeItem(row.name, row.id);
    }
    setCurrentIndex(0);
}

// A reload puts the selection back on the first item, so a stored province or state code must be
// selected after this call.
void CT2ComboBox::LoadCAProvsOrUSStates(int country)
{
    if (country == 0 || country == 1)
        LoadProvs();
    else if (country == 2)
        LoadUSStates();
}

void CT2ComboBox::LoadCurrency()
{
    loadRelationCode(Global_Currency_Info, int(std::size(Global_Currency_Info)));
}

void CT2ComboBox::loadT2Sch5CorpTypes()
{
    clear();
    for (const STRUCT_BUSITYPE_INFO &row : Global_BusiType_Info)
        addCodeItem(row.title, row.id);
    setCurrentIndex(0);
}

void CT2ComboBox::loadPlainTextDocType()
{
    // A 0 entry ends the list, so ids placed after it are not offered.
    for (int id : Global_PlainTextDocSlipTypes) {
        if (id == 0)
            break;
        const STRUCT_DOCTYPE_INFO &row = getDocTypeInfo(id);
        addCodeItem(row.description, id);
    }
    setCurrentIndex(0);
}

// The table argument must be a real array with a known length, not a pointer, because std::size()
// takes the row count from its type. Rows added to a table are then picked up without a change
// here.
#define T2COMBO_TABLE_LOADER(name, table) \
    void CT2ComboBox::name() { loadRelationCode(table, int(std::size(table))); }

T2COMBO_TABLE_LOADER(LoadSch8AssetsCode43, Global_S8_ASSET43_CODE_Info)
T2COMBO_TABLE_LOADER(LoadSch9RelationCode, Global_S9_RELATIONCODE_Info)
T2COMBO_TABLE_LOADER(LoadSch11RelationCode, Global_S11_RELATIONCODE_Info)
T2COMBO_TABLE_LOADER(loadSch15TypeOfPlan, Global_S15_TypeOfPlan_Info)
T2COMBO_TABLE_LOADER(loadSch15T4PSFiledBy, Global_S15_T4PSFiledBy_Info)
T2COMBO_TABLE_LOADER(LoadSch23AsscCode, Global_S23_ASSCCODE_Info)
T2COMBO_TABLE_LOADER(LoadMBS389BookFormat, Global_MB_S389_Book_Format_Info)
T2COMBO_TABLE_LOADER(LoadMBS389BookClass, Global_MB_S389_Book_Class_Info)
T2COMBO_TABLE_LOADER(LoadSch29PaymentCode, Global_S29_PAYMENT_CODE_Info)
T2COMBO_TABLE_LOADER(LoadT106TPM, Global_T106_TPM_CODE_Info)
T2COMBO_TABLE_LOADER(LoadT661BillingCode, Global_T661_BILLING_CODE_Info)
T2COMBO_TABLE_LOADER(LoadABSch7SourceOfAdjustment, Global_AB_SCH7_SRC_ADJUSTMENT_Info)

#undef T2COMBO_TABLE_LOADER
