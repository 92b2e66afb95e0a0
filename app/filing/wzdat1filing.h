#ifndef WZDAT1FILING_H
#define WZDAT1FILING_H

#include "core/cstring.h"
#include "filing/filingseams.h"

#include "widgets/wizardbase.h"

class PpgDataAT1Filing;

// Files the Alberta AT1 (form 140) with Alberta, or the T1135 (form 173)
// with the CRA's form-filing service, when the user presses the finish
// button; success and confirmation then tell the outcome.
class WzdAT1Filing : public WizardBase
{
    Q_OBJECT
public:
    // filePath: the XML file to send. The data is not owned and outlives
    // the wizard.
    WzdAT1Filing(int formType, PpgDataAT1Filing *data, QWidget *returnWindow, const QString &title,
                 const CString &filePath, FilingReportPoster postFilingReport);

    bool success = false;
    // The confirmation number of an accepted filing.
    QString confirmation;

public slots:
    // Closes the wizard, then submits.
    void accept() override;

private:
    void submitAT1();
    void submitFormOnline();

    QString m_filePath;
    int m_nFormType;
    PpgDataAT1Filing *m_pData;
    FilingReportPoster m_postFilingReport;
};

#endif
