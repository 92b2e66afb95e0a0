#ifndef PRINTFLOWFIXTURE_H
#define PRINTFLOWFIXTURE_H

#include "msgrecorder.h"

#include <QString>
#include <QStringList>

#include <memory>

class IndividualTaxData;

// What the print-options dialog is given; cancel presses its Cancel.
struct PrintChoices
{
    bool barcode = false;
    bool currentFormOnly = false;
    bool clientLetter = false;
    bool invoice = false;
    bool excludeNote = false;
    bool oldGifi = false;
    bool excludeLastYear = false;
    bool cancel = false;
};

// What the after-print dialog showed, the last time it was shown.
struct AfterPrintSeen
{
    int count = 0;
    QString title;
    QString okText;
    QString cancelText;
    QString linkHtml;
    bool signatureTextShown = false;
    bool deliveryTextShown = false;
};

// Answers the dialogs of a print run while it lives: the options dialog
// with choices, the after-print dialog with email (Close when empty), the
// yes/no notices with yes and every other dialog with Cancel. Plain
// questions get answer.
class PrintFlowAnswers
{
public:
    explicit PrintFlowAnswers(int answer = QMessageBox::Yes);

    QStringList boxTexts() const;
    QStringList dialogClasses() const;
    // What the recorder saw of the dialogs (the yes/no notices' texts).
    QStringList dialogTexts() const;

    PrintChoices choices;
    QString email;
    AfterPrintSeen afterPrint;
    MsgRecorder recorder;
};

class Form_Return;
class MainWindow;

// A return of the mandatory forms, the paged form and a T2 with a business
// number, a name and the tax year; with a T183 Corp when asked.
std::unique_ptr<IndividualTaxData> newPrintableReturn(bool withT183Corp);
bool writePrintableReturn(const QString &path, bool withT183Corp);
// Stores such a return at path and opens it in the main window; the shown
// return window, or null when the file could not be written.
Form_Return *openPrintableReturn(MainWindow &main, const QString &path, bool withT183Corp);

#endif
