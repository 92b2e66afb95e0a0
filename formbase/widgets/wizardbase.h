#ifndef WIZARDBASE_H
#define WIZARDBASE_H

#include "formbase_global.h"
#include "widgets/fieldbindings.h"

#include <QWizard>
#include <QWizardPage>

#include <memory>

class ActionOnEvent;
class CTaxData_Form;
class CWSBaseData;

// The frame of the program's wizards and of worksheet dialogs.
class FORMBASE_EXPORT WizardBase : public QWizard
{
    Q_OBJECT
public:
    WizardBase(QWidget *parent, const QString &title);

    // Sizes the wizard, then binds and fills every wizard page; call it once
    // all pages are added and before exec().
    void initUI(int width, int height);
};

// A wizard page bound to a worksheet data object the way form pages are
// bound to their form. Each edit is stored at once and the page refilled,
// so a value that the data rewrites for display shows rewritten.
class FORMBASE_EXPORT PpgWizardPage : public QWizardPage, public FieldBindingTables
{
    Q_OBJECT
public:
    // The form is accepted for callers and not kept; the data is not owned.
    PpgWizardPage(CWSBaseData *data, CTaxData_Form *form, QWidget *parent);
    ~PpgWizardPage() override;

    virtual void AssociateFormData();
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    bool validatePage() override;

    CWSBaseData *data() const { return m_pData; }

    // Added to the 770 x 640 of a worksheet dialog.
    int m_nExtraWidth = 0;
    int m_nExtraHeight = 0;

protected:
    CWSBaseData *m_pData;
    std::unique_ptr<ActionOnEvent> m_pAmountFilter;

public slots:
    void onStringEditFinished();
    void onMultiLineEditFinished();
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onDateChanged(const QDate &date);
    void onCmbCurIndexChanged(int index);

private:
    void refreshAfter(CField *stored);
};

// Data base of the smallest wizards; the defaults do nothing.
class FORMBASE_EXPORT PpgBaseData
{
public:
    virtual ~PpgBaseData();
    virtual int initData();
    virtual int checkData();
};

#endif
