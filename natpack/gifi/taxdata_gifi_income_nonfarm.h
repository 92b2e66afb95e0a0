#ifndef TAXDATA_GIFI_INCOME_NONFARM_H
#define TAXDATA_GIFI_INCOME_NONFARM_H

#include "natpack_global.h"

#include "core/fields.h"
#include "forms/fieldtable.h"
#include "forms/formheaders.h"

#include <QPointer>

// The statement's fields in GIFI code order: F(class, name, (constructor
// arguments)). The field number is the GIFI code.
#define TAXDATA_GIFI_INCOME_NONFARM_FIELDS(F)                          \
    F(CStringField, fld_seqno, (0, "", 20, FIELD_FIRST_VERSION))       \
    /* Revenue */                                                      \
    F(CFloatField, fld_8089, QV_RESULT_AMOUNT(8089))                   \
    F(CFloatField, fld_8095, QV_SIGNED_AMOUNT(8095))                   \
    F(CFloatField, fld_8096, QV_SIGNED_AMOUNT(8096))                   \
    F(CFloatField, fld_8100, QV_SIGNED_AMOUNT(8100))                   \
    F(CFloatField, fld_8101, QV_SIGNED_AMOUNT(8101))                   \
    F(CFloatField, fld_8102, QV_SIGNED_AMOUNT(8102))                   \
    F(CFloatField, fld_8103, QV_SIGNED_AMOUNT(8103))                   \
    F(CFloatField, fld_8140, QV_SIGNED_AMOUNT(8140))                   \
    F(CFloatField, fld_8141, QV_SIGNED_AMOUNT(8141))                   \
    F(CFloatField, fld_8142, QV_SIGNED_AMOUNT(8142))                   \
    F(CFloatField, fld_8210, QV_SIGNED_AMOUNT(8210))                   \
    F(CFloatField, fld_8211, QV_SIGNED_AMOUNT(8211))                   \
    F(CFloatField, fld_8212, QV_SIGNED_AMOUNT(8212))                   \
    F(CFloatField, fld_8299, QV_SIGNED_AMOUNT(8299))                   \
    /* Cost of sales */                                                \
    F(CFloatField, fld_8459, QV_SIGNED_AMOUNT(8459))                   \
    F(CFloatField, fld_8460, QV_SIGNED_AMOUNT(8460))                   \
    /* Operating expenses */                                           \
    F(CFloatField, fld_8518, QV_RESULT_AMOUNT(8518))                   \
    F(CFloatField, fld_8519, QV_RESULT_AMOUNT(8519))                   \
    F(CFloatField, fld_8523, QV_SIGNED_AMOUNT(8523))                   \
    F(CFloatField, fld_8570, QV_SIGNED_AMOUNT(8570))                   \
    F(CFloatField, fld_8650, QV_SIGNED_AMOUNT(8650))                   \
    F(CFloatField, fld_8670, QV_SIGNED_AMOUNT(8670))                   \
    F(CFloatField, fld_8691, QV_SIGNED_AMOUNT(8691))                   \
    F(CFloatField, fld_9282, QV_SIGNED_AMOUNT(9282))                   \
    /* Expenses, net income and other comprehensive income */          \
    F(CFloatField, fld_9367, QV_RESULT_AMOUNT(9367))                   \
    F(CFloatField, fld_9368, QV_RESULT_AMOUNT(9368))                   \
    F(CFloatField, fld_9369, QV_RESULT_AMOUNT(9369))                   \
    F(CFloatField, fld_total_comprehensiveinc, QV_RESULT_AMOUNT(9998)) \
    /* Copies of the summary statement kept for printing */            \
    F(CFloatField, fld_9970_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9975_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9976_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9980_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9985_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9990_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9995_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9998_print, QV_SIGNED_AMOUNT(0))                \
    F(CFloatField, fld_9999_print, QV_SIGNED_AMOUNT(0))

// A GIFI Schedule 125 income statement of a non-farming operation (GIFI type
// 1), or last year's copy of the first one (8). A return may hold several.
class NATPACK_EXPORT TaxData_GIFI_Income_NonFarm : public CTaxDataBase01
{
public:
    explicit TaxData_GIFI_Income_NonFarm(ENUMTYPE_GIFI type);
    ~TaxData_GIFI_Income_NonFarm() override;

    // The statement's totals, down to the net income fld_9369.
    virtual int Calculate();

    // Last year's copy, set by the return document on the first statement.
    // It lapses by itself when that copy is removed from the return.
    QPointer<TaxData_GIFI_Income_NonFarm> lastYearData;
    // The operation's number, given by the calculation before filing.
    int seqNo;

    TAXDATA_GIFI_INCOME_NONFARM_FIELDS(QV_FIELD_MEMBER)
};

#endif
