#ifndef NEWRETURNWIZARD_H
#define NEWRETURNWIZARD_H

class PpgDataNewReturnBasic;
class QWidget;
class WizardBase;

// The new-return wizard on data, its two pages bound and filled; the caller
// owns it (a child of parent when one is given) and runs it.
WizardBase *createNewReturnWizard(PpgDataNewReturnBasic &data, QWidget *parent);

// Presets the tax year 2026-01-01 to 2026-12-31 and runs the wizard
// modally; true when the user finished it, and data then holds the return's
// basic information for the return document.
bool runNewReturnWizard(PpgDataNewReturnBasic &data, QWidget *parent);

#endif
