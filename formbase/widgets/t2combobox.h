#ifndef T2COMBOBOX_H
#define T2COMBOBOX_H

#include "formbase_global.h"
#include "core/cstring.h"
#include "widgets/styledwidgets.h"

#include <list>

struct STRUCT_GENERAL_RELATION_CODE_INFO;

FORMBASE_EXPORT extern const char g_szT2ComboBoxStyleSheet[];

// Combo box of a code-table field: each item carries its row's code as item
// data, and pages bind the field to that code, never to the item position.
// Loaders read the tables through the bounds-checked lookups.
class FORMBASE_EXPORT CT2ComboBox : public StyledComboBox
{
    Q_OBJECT
public:
    explicit CT2ComboBox(QWidget *parent = nullptr);
    ~CT2ComboBox() override;

    // Item data of the current item; 0 when there is none.
    int GetCurSelData() const { return StyledComboBox::GetCurSelData(); }
    // Selects the first item holding the code; else the first item and false.
    bool SetCurSelData(int code);

    // The form picker; purpose and list are accepted for callers, unused.
    void LoadTaxForms(unsigned char purpose, std::list<unsigned int> forms, const CString &filter);
    void loadRelationCode(const STRUCT_GENERAL_RELATION_CODE_INFO *table, int count);

    void LoadProvs();
    void LoadUSStates();
    void LoadCountries();
    // 0 or 1 provinces, 2 states; any other country leaves the items alone.
    void LoadCAProvsOrUSStates(int country);
    void LoadCurrency();
    void loadT2Sch5CorpTypes();
    // Appends to the items already present.
    void loadPlainTextDocType();
    void LoadSch8AssetsCode43();
    void LoadSch9RelationCode();
    void LoadSch11RelationCode();
    void loadSch15TypeOfPlan();
    void loadSch15T4PSFiledBy();
    void LoadSch23AsscCode();
    void LoadMBS389BookFormat();
    void LoadMBS389BookClass();
    void LoadSch29PaymentCode();
    void LoadT106TPM();
    void LoadT661BillingCode();
    void LoadABSch7SourceOfAdjustment();

private:
    void addCodeItem(const char *latin1Text, int code);
};

#endif
