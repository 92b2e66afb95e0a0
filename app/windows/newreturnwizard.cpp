/*
 * Builds the new-return wizard and runs it on data the caller supplies. Both pages hold a pointer
 * to that object, so it must outlive the wizard.
 */
#include "windows/newreturnwizard.h"

#include "windows/ppgdatanewreturnbasic.h"
#include "windows/ppgnewreturnbasic_formoption.h"
#include "windows/ppgnewreturnbasic_tab1.h"

#include <QCoreApplication>

#include <memory>

WizardBase *createNewReturnWizard(PpgDataNewReturnBasic &data, QWidget *parent)
{
    auto *wizard = new WizardBase(parent, QCoreApplication::translate("MainWindow", "Create a new tax return"));
    wizard->addPage(new PpgNewReturnBasic_tab1(&data, wizard));
    wizard->addPage(new PpgNewReturnBasic_FormOption(&data, wizard));
    wizard->initUI(700, 400);
    return wizard;
}

bool runNewReturnWizard(PpgDataNewReturnBasic &data, QWidget *parent)
{
    data.fld_tys.m_date = QDate(2026, 1, 1);
    data.fld_tye.m_date = QDate(2026, 12, 31);
    // Deletes the wizard on return even when it has a parent; a destroyed QObject leaves its
    // parent's child list.
    std::unique_ptr<WizardBase> wizard(createNewReturnWizard(data, parent));
    return wizard->exec() == QDialog::Accepted;
}
