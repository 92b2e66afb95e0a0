#ifndef FORMVISITORS_H
#define FORMVISITORS_H

#include "document/taxformentries.h"
#include "forms/formregistry.h"

#include <QtGlobal>

class TaxData_TaxNote;

// Visitors over one list of a return (IndividualTaxData::EnumTaxForms,
// EnumGIFISchedules, EnumTaxNotes). A visitor is made on the caller's stack
// for one walk and read afterwards; m_count counts the entries it visited.

class CEnumTaxFormObj
{
public:
    // false stops the walk.
    virtual bool visit(STRUCT_TAXFORM_ENTRY *entry, void *context) = 0;
    virtual bool onBegin(void *context);
    virtual bool onEnd(void *context);
    virtual ~CEnumTaxFormObj();

    qint32 m_count = 0;
};

class CEnumTaxGIFIScheduleObj
{
public:
    virtual bool visit(STRUCT_GIFI_ENTRY *entry, void *context) = 0;
    virtual bool onBegin(void *context);
    virtual bool onEnd(void *context);
    virtual ~CEnumTaxGIFIScheduleObj();

    qint32 m_count = 0;
};

class CEnumTaxNoteObj
{
public:
    // The walk passes 0 as the number.
    virtual bool visit(int number, TaxData_TaxNote *note, void *context) = 0;
    virtual ~CEnumTaxNoteObj();

    qint32 m_count = 0;
};

// ---- identification copy; context: the T2 form (TaxData_T2New *)

class CT2FormSetBasicInfoObj : public CEnumTaxFormObj
{
public:
    bool visit(STRUCT_TAXFORM_ENTRY *entry, void *context) override;
};

// Name, business number and tax-year end only.
class CT2GIFISetBasicInfoObj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

// ---- filing records; context: NetfileGenObjParamStruct *

// Every filed form but the SR&ED project information (written apart) and
// the Alberta forms (they go to the AT1 file).
class CNetfileGenForFormObj : public CEnumTaxFormObj
{
public:
    bool visit(STRUCT_TAXFORM_ENTRY *entry, void *context) override;
};

class CNetfileForFormTypeObj : public CEnumTaxFormObj
{
public:
    explicit CNetfileForFormTypeObj(ENUMTYPE_FORM formType) : m_formType(formType) {}
    bool visit(STRUCT_TAXFORM_ENTRY *entry, void *context) override;

    ENUMTYPE_FORM m_formType;
};

// Every GIFI schedule but the prior-year copies.
class CNetfileGenForGIFIObj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

// Balance sheets and the notes checklist; no income statement or summary.
class CNetfileGenForGIFIWithoutS125S140Obj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

// ---- counters; context: int * that the caller zeroes

class CCountIncomeGIFIObj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

class CCountBalanceGIFI101Obj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

class CCountBalanceGIFI100Obj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;

    double m_totalAssets = 0.0;
};

// ---- sums

// Aggregate investment income lines of the non-farm statements; context:
// int * receiving the last statement number, or null.
class CGIFIAggInvIncomeSumObj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;

    double m_sum = 0.0;
    int m_statements = 0;
};

// Copies the summary's net income lines into every income statement's print
// lines; context: CGIFIData_SummaryIncome *, or null to zero them.
class CSyncSummaryWithIncome : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
};

// Numbers and calculates the income statements and sums their lines;
// context: int * statement counter.
class CGIFIIncomeSumObj : public CEnumTaxGIFIScheduleObj
{
public:
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;

    double m_sum8299 = 0.0;
    double m_sumNetIncome = 0.0;
    double m_sumComprehensiveInc = 0.0;
    double m_sum8459_8670 = 0.0;
    double m_sum8460_8650 = 0.0;
    double m_sum8570 = 0.0;
    double m_sum9282 = 0.0;
    double m_sum8523 = 0.0;
    double m_sum8691 = 0.0;
    double m_sum8210_8212 = 0.0;
};

#endif
