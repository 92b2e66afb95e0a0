#ifndef CPROVINCIALTAXMANAGEROF_H
#define CPROVINCIALTAXMANAGEROF_H

#include "provmgr/cprovincialtaxmanager.h"

// The manager of one province with every default of the base: it has no
// forms of its own yet, so the two operations each manager must give do
// nothing. A plug-in's manager derives from it and overrides what its
// province needs.
template <ENUMTYPE_PROVINCE Province>
class CProvincialTaxManagerOf : public CProvincialTaxManager
{
public:
    CProvincialTaxManagerOf()
        : CProvincialTaxManager(Province)
    {
    }

    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override {}
    int CheckNeededProvForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, TaxData_Sch31 *, TaxData_T661 *,
                             std::list<CString> &) override
    {
        return 0;
    }
};

#endif
