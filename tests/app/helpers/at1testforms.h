#ifndef AT1TESTFORMS_H
#define AT1TESTFORMS_H

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/taxdataform.h"
#include "provmgr/cprovincialtaxmanager.h"

#include <QList>

// An Alberta form standing in for the real schedules: it files a name on
// line 1, an amount on line 2 and a table amount on line 20 row 3, through
// the framework's AT1 line writers; with nothing entered it files nothing.
// Its fields carry those line numbers.
class TestAT1Form : public CTaxData_Form
{
public:
    explicit TestAT1Form(int formType, const QString &name = QString(), double amount = 0.0,
                         double tableAmount = 0.0);

    void WriteNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;

    CStringField fld_name;
    CFloatField fld_amount;
    CFloatField fld_table3;
    // For the AT1 (140): the Alberta corporate account number (item 34) and
    // the last NetFile outcome the manager recorded.
    CStringField fld_account;
    CIntField fld_fileStatus;
    CStringField fld_fileDate;
    CStringField fld_confirmation;
    QList<int> purposesSeen;
};

// The Alberta manager: makes a TestAT1Form for every Alberta form and writes
// a short EDI schedule. The test plug-in serves it.
class TestAlbertaManager : public CProvincialTaxManager
{
public:
    TestAlbertaManager();

    CTaxData_Form *CreateProvFormData(ENUMTYPE_FORM form, bool keep) override;
    int DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool keep) override;
    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override {}
    int WriteProvNetfile(unsigned char purpose, NetfileFieldMap &fieldMap, FILE *file, int &counter) override;
    int CheckNeededProvForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, TaxData_Sch31 *, TaxData_T661 *,
                             std::list<CString> &) override
    {
        return 0;
    }

    // The AT1 filings' questions, answered from the AT1 the manager made:
    // the purpose check of 4 and 8, items 34 (account), 90 (balance, the
    // amount) and 9000 (balance text), and the recorded outcome.
    int GetFilingError(unsigned char purpose, CString *message) override;
    int GetProvFormFieldValue(ENUMTYPE_FORM form, int item, CString *text, double *value) override;
    void SetProvFileStatus(ENUMTYPE_FORM form, int status, const CString &when, const CString &answer) override;

    int ediCalls = 0;

private:
    TestAT1Form *at1() const;

    QList<TestAT1Form *> m_kept;
};

// What TestAlbertaManager writes.
extern const char kTestEdiSchedule[];

#endif
