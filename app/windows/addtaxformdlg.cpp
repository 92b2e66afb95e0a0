/*
 * Lets the user pick a form either by a quick button, which closes the dialog at once, or from a
 * list narrowed by the filter text. Both ways end in getSelectedFormType(), where a quick choice
 * goes before the list. The filter is kept in a file-level variable, so the next dialog opens with
 * the same list.
 */
#include "windows/addtaxformdlg.h"

#include "ui_addtaxformdlg.h"

#include <list>

namespace {
// The filter of the last dialog, for the next one in this run.
QString g_lastFilter;

const ENUMTYPE_FORM kSch3 = ENUMTYPE_FORM(4);
const ENUMTYPE_FORM kSch4 = ENUMTYPE_FORM(5);
const ENUMTYPE_FORM kSch7 = ENUMTYPE_FORM(7);
const ENUMTYPE_FORM kSch50 = ENUMTYPE_FORM(8);
const ENUMTYPE_FORM kSch8 = ENUMTYPE_FORM(12);
const ENUMTYPE_FORM kSch23 = ENUMTYPE_FORM(30);
} // namespace

AddTaxFormDlg::AddTaxFormDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddTaxFormDlg)
{
    // setupUi() also connects the slots named on_<object>_<signal>, so the filter's slot is
    // already live when the text is set below.
    ui->setupUi(this);
    // Set before the list is loaded, so the text-change slot does not load
    // it a second time.
    ui->edtFilter->blockSignals(true);
    ui->edtFilter->setText(g_lastFilter);
    ui->edtFilter->blockSignals(false);

    connect(ui->btnAddSch101, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch101);
    connect(ui->btnAddSch3, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch3);
    connect(ui->btnAddSch4, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch4);
    connect(ui->btnAddSch7, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch7);
    connect(ui->btnAddSch8, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch8);
    connect(ui->btnAddSch23, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch23);
    connect(ui->btnAddSch50, &QPushButton::clicked, this, &AddTaxFormDlg::on_btnAddSch50);
    loadTaxForms();
}

AddTaxFormDlg::~AddTaxFormDlg()
{
    delete ui;
}

int AddTaxFormDlg::getSelectedFormType() const
{
    if (result() != QDialog::Accepted)
        return ENUMTYPE_FORM_NONE;
    // The flag is needed because m_quickForm may itself be ENUMTYPE_FORM_NONE; without it the
    // list's current entry would be returned instead.
    if (m_bQuickChoice)
        return m_quickForm;
    return ui->cmbTaxForms->GetCurSelData();
}

void AddTaxFormDlg::loadTaxForms()
{
    ui->cmbTaxForms->clear();
    ui->cmbTaxForms->LoadTaxForms(0, std::list<unsigned int>(), CString(ui->edtFilter->text()));
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString &text)
{
    g_lastFilter = text;
    loadTaxForms();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    // Clearing a filled edit emits textChanged, and that slot reloads the full list; an edit
    // already empty emits nothing and needs no reload.
    g_lastFilter.clear();
    ui->edtFilter->clear();
}

void AddTaxFormDlg::chooseAndAccept(ENUMTYPE_FORM form)
{
    m_bQuickChoice = true;
    m_quickForm = form;
    accept();
}

void AddTaxFormDlg::on_btnAddSch101()
{
    // This button yields no form type, so the caller has to look at m_bOpeningBalance as well as
    // getSelectedFormType().
    m_bOpeningBalance = true;
    chooseAndAccept(ENUMTYPE_FORM_NONE);
}

void AddTaxFormDlg::on_btnAddSch3()
{
    chooseAndAccept(kSch3);
}

void AddTaxFormDlg::on_btnAddSch4()
{
    chooseAndAccept(kSch4);
}

void AddTaxFormDlg::on_btnAddSch7()
{
    chooseAndAccept(kSch7);
}

void AddTaxFormDlg::on_btnAddSch8()
{
    chooseAndAccept(kSch8);
}

void AddTaxFormDlg::on_btnAddSch23()
{
    chooseAndAccept(kSch23);
}

void AddTaxFormDlg::on_btnAddSch50()
{
    chooseAndAccept(kSch50);
}
