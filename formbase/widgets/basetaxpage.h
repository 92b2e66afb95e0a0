#ifndef BASETAXPAGE_H
#define BASETAXPAGE_H

#include "formbase_global.h"
#include "widgets/fieldbindings.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <memory>
#include <string>

class ActionOnEvent;
class CField;
class CImportFromExcelDlg;
class CTaxData_Form;
class PpgWizardPage;
class StringLineEdit;

// Kind of the field handed to AfterFieldChanged: a field type code.
typedef int ENUMTYPE_FIELD;

// What an edit with an attribute id forwards to: the form its amount is
// calculated from. Pages enter {0, form type, 1}.
struct FORMBASE_EXPORT STRUCT_FORWARD_FORM_INFO
{
    unsigned char bEditable; // 0: the amount is not typed on this page
    int nFormType;
    unsigned char bGoToForm; // 1: a click offers to open the form
};

// Base of every form page. Pages fill the binding tables in
// AssociateFormData; the base copies fields into widgets and back, turns
// each edit into a field update followed by signalCalc, forwards launcher
// edits to their source form or worksheet, and imports amounts from CSV.
class FORMBASE_EXPORT BaseTaxPage : public QWidget, public FieldBindingTables
{
    Q_OBJECT
public:
    BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent);
    BaseTaxPage(const char *textId, CTaxData_Form *form, QWidget *parent);
    ~BaseTaxPage() override;

    // Tab text: the text id, else "Page n".
    QString getTitle() const;
    // Binds on the first call, then only refills.
    void syncData();

    CTaxData_Form *formData() const { return m_pData; }

    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    virtual int AutoDataCorrection();
    virtual int AfterFieldChanged(ENUMTYPE_FIELD kind, int fieldNumber, int previousValue);
    virtual QString getTooltip(int attributeId);
    virtual int CheckData(CField *field, StringLineEdit *edit, std::string text);
    // Asks for the recalculation of the return; field null when many changed.
    virtual int CalcFormData(CField *field);
    virtual void AssociateFormData();
    virtual int ShowWorksheetEditDlg(int worksheetType, long parameter);
    virtual int getWSDefaultTitle(int worksheetType, QString &title);
    virtual PpgWizardPage *getWorksheetEditDlg(int worksheetType, long parameter, QString &title);

    void importExcelFile(CImportFromExcelDlg *dlg);
    // Sets the form's amounts from the dialog's file and columns, at most
    // the first CSV_IMPORT_MAX_ROWS rows. Widgets and calculation are left
    // to the caller. Returns 0, or -1 when the file cannot be read.
    int importCSVFile(CImportFromExcelDlg *dlg);

    static const int CSV_IMPORT_MAX_ROWS = 1000;

signals:
    void signalCalc(CTaxData_Form *pData, CField *pField);
    void signalFwrdForm(int category, int formType);

public slots:
    virtual void onFocussed(bool hasFocus, StringLineEdit *pEdt);
    void onStringEditFinished();
    void onMultiLineEditFinished();
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onDateChanged(const QDate &date);
    void onDateTimeChanged(const QDateTime &dateTime);
    void onCmbCurIndexChanged(int index);

protected:
    bool event(QEvent *e) override;

    StringLineEdit *m_pCurEdit = nullptr;
    CTaxData_Form *m_pData;
    int m_nPageNo;
    QString m_strTextId;
    QWidget *m_pParent;
    // Attribute id of a launcher edit -> the form it forwards to.
    QMap<int, STRUCT_FORWARD_FORM_INFO> m_mapForward;
    std::unique_ptr<ActionOnEvent> m_pTextFilter;
    std::unique_ptr<ActionOnEvent> m_pDateFilter;
    std::unique_ptr<ActionOnEvent> m_pAmountFilter;
    bool m_bAssociated = false;

private:
    void calcIfStored(CField *field);
};

// Second base of pages with a last-year column: the widgets of that column.
class FORMBASE_EXPORT LastYearDataFields
{
public:
    LastYearDataFields();

    void displayLastYearFields(bool show, bool enable);

    QList<QPointer<QWidget>> m_lastYearWidgets;
};

// The scroll area that hosts one page as a tab of the return window; the
// page becomes its child.
class FORMBASE_EXPORT ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString &bkColor, QWidget *parent, QWidget *page);
    ~ScrollTaxForm() override;

    void setBKColor(const QString &color);
    QWidget *getCtntWgt() const { return m_pContent; }

private:
    QString m_strBKColor;
    QWidget *m_pContent;
};

#endif
