#ifndef CGIFIDATA_SUMMARYINCOME_H
#define CGIFIDATA_SUMMARYINCOME_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// The summary's fields in GIFI code order: F(class, name, (constructor
// arguments)). The field number is the GIFI code.
#define CGIFIDATA_SUMMARYINCOME_FIELDS(F)                            \
    F(CFloatField, fld_9970, QV_SIGNED_AMOUNT(9970))                 \
    F(CFloatField, fld_9975, QV_SIGNED_AMOUNT(9975))                 \
    F(CFloatField, fld_9976, QV_SIGNED_AMOUNT(9976))                 \
    F(CFloatField, fld_9980, QV_SIGNED_AMOUNT(9980))                 \
    F(CFloatField, fld_9985, QV_SIGNED_AMOUNT(9985))                 \
    F(CFloatField, fld_9990, QV_SIGNED_AMOUNT(9990))                 \
    F(CFloatField, fld_9995, QV_SIGNED_AMOUNT(9995))                 \
    F(CFloatField, fld_9998, (false, 0.0, 9998, false, 0, 0, 65858)) \
    F(CFloatField, fld_9999, QV_SIGNED_AMOUNT(9999))

// The GIFI Schedule 140 summary income statement (GIFI type 4).
class NATPACK_EXPORT CGIFIData_SummaryIncome : public CTaxDataBase01
{
public:
    CGIFIData_SummaryIncome();
    ~CGIFIData_SummaryIncome() override;

    // The net income after taxes and extraordinary items, fld_9999.
    virtual int Calculate();

    CGIFIDATA_SUMMARYINCOME_FIELDS(QV_FIELD_MEMBER)
};

#endif
