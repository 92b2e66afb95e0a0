#ifndef RETURNWINDOWFIXTURE_H
#define RETURNWINDOWFIXTURE_H

#include <QString>

#include <memory>

class CTaxData_Form;
class IndividualTaxData;

// Returns for the tests of the main and return windows. The stand-in
// Alberta plug-in of these tests makes the AT1 (form 140), the one form with
// pages: page 1 edits its amount (line 100), every calculation pass doubles
// that into its total (line 200).
const int kPagedForm = 140;

// A new return of the mandatory federal forms, the corporation's name and
// the paged form with that amount.
std::unique_ptr<IndividualTaxData> newPagedReturn(double amount, const QString &corporation);
// Stores such a return at path; false when it could not be written.
bool writePagedReturn(const QString &path, double amount, const QString &corporation = QStringLiteral("Acme Ltd"));
// The paged form's amount in the return file; NaN when it cannot be read.
double storedAmount(const QString &path);
CTaxData_Form *pagedForm(IndividualTaxData &doc);
double amountOf(CTaxData_Form *form, int fieldNumber = 100);

// Makes a folder unwritable for its lifetime. Running as root, which every
// folder lets write, the process takes another user's rights meanwhile.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

private:
    QString m_folder;
    bool m_droppedRoot = false;
};

#endif
