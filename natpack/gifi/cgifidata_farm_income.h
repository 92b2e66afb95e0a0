#ifndef CGIFIDATA_FARM_INCOME_H
#define CGIFIDATA_FARM_INCOME_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

// A copy of a summary statement line kept for printing, from its version on.
#define CGIFIDATA_FARM_PRINT(code, version) (true, 0.0, code, true, 0, 0, version)

// The statement's identification: F(class, name, (constructor arguments)).
#define CGIFIDATA_FARM_INCOME_TEXTS(F) F(CStringField, fld_seqno, ("", 20))

// The statement's amounts in GIFI code order; the field number is the code.
#define CGIFIDATA_FARM_INCOME_AMOUNTS(F)                                            \
    F(CFloatField, fld_9659, (0.0, 9659))                                           \
    F(CFloatField, fld_9791, (0.0, 9791))                                           \
    F(CFloatField, fld_9832, (0.0, 9832))                                           \
    F(CFloatField, fld_9898, (0.0, 9898))                                           \
    F(CFloatField, fld_9899, (0.0, 9899))                                           \
    F(CFloatField, fld_total_comprehensiveinc, (false, 0.0, 0, false, 0, 0, 65873)) \
    F(CFloatField, fld_9970_print, CGIFIDATA_FARM_PRINT(9970, 65859))               \
    F(CFloatField, fld_9975_print, CGIFIDATA_FARM_PRINT(9975, 65859))               \
    F(CFloatField, fld_9976_print, CGIFIDATA_FARM_PRINT(9976, 65859))               \
    F(CFloatField, fld_9980_print, CGIFIDATA_FARM_PRINT(9980, 65859))               \
    F(CFloatField, fld_9985_print, CGIFIDATA_FARM_PRINT(9985, 65859))               \
    F(CFloatField, fld_9990_print, CGIFIDATA_FARM_PRINT(9990, 65859))               \
    F(CFloatField, fld_9995_print, CGIFIDATA_FARM_PRINT(9995, 65859))               \
    F(CFloatField, fld_9998_print, CGIFIDATA_FARM_PRINT(9998, 65865))               \
    F(CFloatField, fld_9999_print, CGIFIDATA_FARM_PRINT(9999, 65859))

// A GIFI Schedule 125 income statement of a farming operation (GIFI type 5),
// or last year's copy (9). A return may hold several.
class NATPACK_EXPORT CGIFIData_Farm_Income : public CTaxDataBase01
{
public:
    explicit CGIFIData_Farm_Income(ENUMTYPE_GIFI type);
    ~CGIFIData_Farm_Income() override;

    // The statement's totals, down to the net farm income fld_9899.
    virtual int Calculate();

    CGIFIDATA_FARM_INCOME_TEXTS(QV_FIELD_MEMBER)
    // The operation's number, given by the calculation before filing.
    int seqNo;
    CGIFIDATA_FARM_INCOME_AMOUNTS(QV_FIELD_MEMBER)
};

#endif
