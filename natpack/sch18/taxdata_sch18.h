#ifndef TAXDATA_SCH18_H
#define TAXDATA_SCH18_H

#include "natpack_global.h"
#include "forms/formheaders.h"

// Schedule 18, federal and provincial or territorial capital gains refund.
class NATPACK_EXPORT TaxData_Sch18 : public CTaxDataBase01
{
public:
    TaxData_Sch18();
    ~TaxData_Sch18() override;

    int Calculate();

    CFloatField fld_beforeB;   // taxable income
    CFloatField fld_120;       // taxed capital gains (Schedule 6)
    CBoolField fld_overwrite_D;
    CFloatField fld_D;         // Part I tax payable, the user's while fld_overwrite_D is set
    CFloatField fld_190;       // federal capital gains refund
    CFloatField fld_on_inc;    // Ontario taxable income
    CFloatField fld_total_inc;
    CFloatField fld_Z_1;
    CFloatField fld_BB;        // Ontario tax payable (Schedule 5)
    CFloatField fld_CC;        // Ontario refundable credits (Schedule 5)
    CFloatField fld_MBInc;     // Manitoba taxable income
    CFloatField fld_TotalInc;
    CFloatField fld_QQ_1;
    CFloatField fld_SS;        // Manitoba tax payable (Schedule 5)
    CFloatField fld_TT;        // Manitoba refundable credits (Schedule 5)
    // Taxable income of each other jurisdiction; xo and no are the offshore areas.
    CFloatField fld_xo_taxinc;
    CFloatField fld_nl_taxinc;
    CFloatField fld_pe_taxinc;
    CFloatField fld_no_taxinc;
    CFloatField fld_ns_taxinc;
    CFloatField fld_nb_taxinc;
    CFloatField fld_sk_taxinc;
    CFloatField fld_bc_taxinc;
    CFloatField fld_nt_taxinc;
    CFloatField fld_yt_taxinc;
    CFloatField fld_nu_taxinc;
    CFloatField fld_290;       // total provincial or territorial refund

    // The return's jurisdiction (ENUMTYPE_PROVINCE); set by the calculation
    // driver, not archived.
    int m_jurisdiction;
};

#endif
