/*
 * Lets the user reorder a return's forms on a private list of pointers and writes the order back
 * only on OK. List rows and m_entries are kept in step, index by index, and fixed entries appear
 * in neither. The entries still belong to the return.
 */
#include "windows/dlgchangeformorder.h"

#include "ui_dlgchangeformorder.h"

#include "document/individualtaxdata.h"

namespace {

// The return's summary and its prior-year copy stay where they are.
bool staysInPlace(const STRUCT_TAXFORM_ENTRY *entry)
{
    return entry->formType == ENUMTYPE_FORM(11) || entry->formType == ENUMTYPE_FORM(214);
}

} // namespace

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData *doc, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgChangeFormOrder)
    , m_pDoc(doc)
{
    ui->setupUi(this);
    if (!m_pDoc)
        return;
    // Sized for the whole form list; only the first m_count slots are filled, and any left over
    // stay null.
    m_entries.resize(m_pDoc->m_formList.size());
    for (STRUCT_TAXFORM_ENTRY *entry : qAsConst(m_pDoc->m_formList)) {
        if (staysInPlace(entry))
            continue;
        m_entries[m_count++] = entry;
        QString caption;
        IndividualTaxData::GetFormEntryCaption(entry, caption);
        ui->listFormsWgt->addItem(caption);
    }
}

DlgChangeFormOrder::~DlgChangeFormOrder()
{
    delete ui;
}

void DlgChangeFormOrder::moveCurrentRow(int by)
{
    const int row = ui->listFormsWgt->currentRow();
    const int target = row + by;
    // currentRow() is -1 with nothing selected. Moving row 0 up gives target -1, and both cases do
    // nothing.
    if (row < 0 || target < 0 || target >= ui->listFormsWgt->count() || target >= m_count)
        return;
    // takeItem() hands the item over to the caller and insertItem() gives it back to the list.
    QListWidgetItem *item = ui->listFormsWgt->takeItem(row);
    ui->listFormsWgt->insertItem(target, item);
    ui->listFormsWgt->setCurrentRow(target);
    // A swap equals the move above only because the callers pass -1 or 1; a longer step would put
    // rows and entries out of step.
    std::swap(m_entries[row], m_entries[target]);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    moveCurrentRow(-1);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    moveCurrentRow(1);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    if (!m_pDoc)
        return;
    // Fixed entries are stepped over and the other places filled in turn: with S fixed, A S B C
    // and the chosen order C A B become C S A B.
    int next = 0;
    for (int i = 0; i < m_pDoc->m_formList.size() && next < m_count; ++i)
        if (!staysInPlace(m_pDoc->m_formList.at(i)))
            m_pDoc->m_formList[i] = m_entries[next++];
}
