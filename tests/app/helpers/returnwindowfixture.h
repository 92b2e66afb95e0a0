#ifndef RETURNWINDOWFIXTURE_H
#define RETURNWINDOWFIXTURE_H

#include <QString>
#include <QStringList>

#include <memory>

class CTaxData_Form;
class IndividualTaxData;
class MainWindow;
class MsgRecorder;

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

// Points the plug-in holder at the folder of the stand-in plug-in and loads
// it (the other provinces' plug-ins are missing there: quietly); false when
// the stand-in was not loaded. Once, before any return is made.
bool usePagedPlugin(const QString &folder);

QStringList messageTexts(const MsgRecorder &recorder);

// A shown main window on the tests' settings, for one test. A message that
// no test expects is answered with Cancel and reported by finish().
class MainWindowUnderTest
{
public:
    explicit MainWindowUnderTest(const QString &returnFolder);
    ~MainWindowUnderTest();

    MainWindow *window() const { return m_window.get(); }
    // Closes the window, answering No to what it asks; the texts of the
    // unexpected messages.
    QStringList finish();

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<MsgRecorder> m_unexpected;
};

// The main window of each test of a test object: init() opens it, cleanup()
// closes it and fails the test with the messages nobody expected.
class WindowPerTest
{
public:
    MainWindow *open(const QString &returnFolder);
    void close();

private:
    std::unique_ptr<MainWindowUnderTest> m_fixture;
};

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
