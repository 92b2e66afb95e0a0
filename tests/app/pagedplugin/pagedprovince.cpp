// A stand-in for Alberta's plug-in whose one form (the AT1, form 140) has
// pages, so that the return window can be tested on a form it hosts: the
// page edits an amount, and every calculation pass of the manager doubles it
// into a total. For the validation tests, an amount from 901 to 909 makes the
// form report that many messages less 900, and an amount of 5000 or more
// makes the return need the AT1 Schedule 1 (form 141) until it has one.
#include "core/fields.h"
#include "forms/formheaders.h"
#include "provmgr/cprovincialtaxmanager.h"
#include "widgets/basetaxpage.h"
#include "widgets/lineedits.h"

#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const ENUMTYPE_FORM kForm = ENUMTYPE_FORM(140);
const ENUMTYPE_FORM kNeededForm = ENUMTYPE_FORM(141);
const int kProvFormNeeded = 1000;

// The fraction is cut off: 903 and 903.7 both give 3, while 900 and 909.5 lie outside the range
// and give 0.
int messagesFor(double amount)
{
    return amount >= 901 && amount <= 909 ? int(amount) - 900 : 0;
}

// Serves as both form 140 and form 141; only the type passed in tells them apart, so code that
// means one of them must check m_type.
class PagedForm : public CTaxDataBase01
{
public:
    explicit PagedForm(ENUMTYPE_FORM type = kForm)
        : CTaxDataBase01(type)
        , fld_Amount(0.0, 100)
        , fld_Total(0.0, 200)
    {
        // The numbers 100 and 200 given to the fields above are what the test fixtures use to set
        // and read the amounts, so they must stay in step.
        registerField(fld_Amount, "fld_Amount");
        registerField(fld_Total, "fld_Total");
    }

    int getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent) override;
    int Validate(unsigned char, std::list<CString> &messages) override
    {
        // Uses the amount alone, so the result does not depend on a calculation having run. An
        // amount of 902 appends messages 1 and 2 and returns 2; the list's earlier entries are
        // kept.
        const int count = messagesFor(fld_Amount.m_value);
        for (int i = 1; i <= count; ++i)
            messages.push_back(CString(QStringLiteral("Paged form message %1").arg(i)));
        return count;
    }

    CFloatField fld_Amount;
    CFloatField fld_Total;
};

// Page 1 edits the amount and shows the total; page 2 shows the total only.
class PagedPage : public BaseTaxPage
{
public:
    PagedPage(int number, PagedForm *form, QWidget *parent)
        : BaseTaxPage(number, form, parent)
        , m_form(form)
    {
        auto *layout = new QVBoxLayout(this);
        if (number == 1) {
            m_amount = new DoubleLineEdit(this);
            // The object name lets findChild() reach the edit.
            m_amount->setObjectName(QStringLiteral("fld_Amount"));
            layout->addWidget(m_amount);
        }
        m_total = new DoubleLineEdit(this);
        m_total->setObjectName(QStringLiteral("fld_Total"));
        m_total->setReadOnly(true);
        layout->addWidget(m_total);
    }

    void AssociateFormData() override
    {
        // Page 2 has no amount edit, so the pointer is null there.
        if (m_amount)
            bindAmount(m_amount, &m_form->fld_Amount);
        bindCalcAmount(m_total, &m_form->fld_Total);
    }

private:
    // Not owned; the form has to outlive the page's use of it.
    PagedForm *m_form;
    DoubleLineEdit *m_amount = nullptr;
    DoubleLineEdit *m_total = nullptr;
};

// Defined down here because it needs the complete PagedPage. The result is the length of the whole
// list, which is 2 when the caller passes an empty one.
int PagedForm::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.append(new PagedPage(1, this, parent));
    pages.append(new PagedPage(2, this, parent));
    return pages.size();
}

// Keeps the forms it was asked to keep and recalculates them at each of the calculation hooks. The
// other decisions, on needed forms and on the summary text, are read from the same list.
class PagedManager : public CProvincialTaxManager
{
public:
    PagedManager() : CProvincialTaxManager(PROVINCE_AB) {}

    CTaxData_Form *CreateProvFormData(ENUMTYPE_FORM form, bool keep) override
    {
        // Other types give null, so the plug-in offers just these two forms.
        if (form != kForm && form != kNeededForm)
            return nullptr;
        auto *data = new PagedForm(form);
        // A form made without keep is never calculated and does not count in AddNeededProvForms().
        if (keep)
            m_forms.push_back(data);
        return data;
    }
    // Returns 1 when the form was deleted and 0 when the type or the object is not one of this
    // plug-in's, in which case the object is left alone.
    int DeleteProvFormData(ENUMTYPE_FORM form, CTaxData_Form *data, bool) override
    {
        auto *mine = dynamic_cast<PagedForm *>(data);
        if ((form != kForm && form != kNeededForm) || !mine)
            return 0;
        // Taken off the list before the delete, so no later pass follows a dangling pointer. For a
        // form that was not kept this changes nothing.
        m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), mine), m_forms.end());
        delete mine;
        return 1;
    }
    int AddNeededProvForms(unsigned char, ProvNeededFormList &needed, TaxData_T2New *, TaxData_Sch5 *,
                           TaxData_Sch23 *) override
    {
        // An amount of 4999.99 asks for nothing and 5000 does.
        const bool wanted = std::any_of(m_forms.begin(), m_forms.end(), [](PagedForm *f) {
            return f->m_type == kForm && f->fld_Amount.m_value >= 5000;
        });
        const bool present = std::any_of(m_forms.begin(), m_forms.end(),
                                         [](PagedForm *f) { return f->m_type == kNeededForm; });
        // Once a form 141 has been created with keep, it is found here and the request is not
        // repeated.
        if (!wanted || present)
            return 0;
        needed.push_back({kProvFormNeeded, kNeededForm});
        return 1;
    }
    void InitProvFormFromFedData(TaxData_T2New *, TaxData_Sch6 *, TaxData_Sch8 *, ENUMTYPE_FORM) override {}
    int CheckNeededProvForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch23 *, TaxData_Sch31 *, TaxData_T661 *,
                             std::list<CString> &) override
    {
        return 0;
    }
    int ExchangeWithFedForms(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch7 *, TaxData_Sch17 *, TaxData_Sch18 *,
                             TaxData_Sch23 *) override
    {
        // The hooks may run in any order and number, because calculate() sets the total afresh
        // instead of adding to it.
        return calculate();
    }
    int CalculateBefore_S5Step10(const StruT2FedDataCluster &) override { return calculate(); }
    int CalculateBefore_S5StepB4RefundableCredit(TaxData_T2New *, TaxData_Sch5 *, TaxData_Sch7 *) override
    {
        return calculate();
    }
    int CalculateBefore_S5StepLast(const StruT2FedDataCluster &) override { return calculate(); }
    void GetProvSummaryText(int, CString &text) override
    {
        // Uses the first form 140 and leaves the text as it was when there is none. A total of 250
        // reads "AB Total: 250.00".
        for (PagedForm *form : m_forms)
            if (form->m_type == kForm) {
                text.sprintf2023("AB Total: %0.2f", form->fld_Total.m_value);
                return;
            }
    }

private:
    int calculate()
    {
        // An amount of 125 gives 250 however often this runs. It covers the kept forms of both
        // types.
        for (PagedForm *form : m_forms)
            form->fld_Total.m_value = 2 * form->fld_Amount.m_value;
        return 0;
    }

    // Plain pointers to the kept forms; DeleteProvFormData() is where they are deleted.
    std::vector<PagedForm *> m_forms;
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up in the library by that name.
// Each call makes a new manager with an empty form list.
extern "C" Q_DECL_EXPORT CProvincialTaxManager *GetTaxManager()
{
    return new PagedManager();
}
