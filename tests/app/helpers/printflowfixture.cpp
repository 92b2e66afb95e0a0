/*
 * Answers the dialogs of a print run and builds the return to be printed. PrintFlowAnswers hooks
 * the recorder's onDialog, picks the answer by the dialog's class name and keeps what the
 * after-print dialog showed. The return builders stack up: newPrintableReturn makes the document,
 * writePrintableReturn serialises it to disk and openPrintableReturn loads that file into the main
 * window.
 */
#include "printflowfixture.h"

#include "returnwindowfixture.h"

#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "t2/taxdata_t2new.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void tick(QDialog *dialog, const char *name, bool on)
{
    // QAbstractButton covers both radio buttons and check boxes. A missing name only warns, so the
    // print run goes on with the remaining choices.
    if (auto *box = dialog->findChild<QAbstractButton *>(QLatin1String(name)))
        box->setChecked(on);
    else
        qWarning("print options: no %s", name);
}

int answerOptions(QDialog *dialog, const PrintChoices &c)
{
    if (c.cancel) {
        dialog->reject();
        return dialog->result();
    }
    // Only the chosen radio button is switched on; the other one is not touched here.
    tick(dialog, c.barcode ? "fld_PrintOption_1" : "fld_PrintOption_0", true);
    tick(dialog, "fld_CurFormOnly", c.currentFormOnly);
    tick(dialog, "fld_ClientLetter", c.clientLetter);
    tick(dialog, "fld_Invoice", c.invoice);
    tick(dialog, "fld_ExcludeNote", c.excludeNote);
    tick(dialog, "fld_OldGIFI", c.oldGifi);
    tick(dialog, "fld_ExcludeLastYCompare", c.excludeLastYear);
    // Clicking the real button runs the dialog's own handling, and the result returned below is
    // whatever that set.
    if (auto *print = dialog->findChild<QPushButton *>(QStringLiteral("btnPrint")))
        print->click();
    return dialog->result();
}

int answerAfterPrint(QDialog *dialog, const QString &email, AfterPrintSeen &seen)
{
    // The count grows with each showing, while the other fields are overwritten and describe the
    // latest one.
    ++seen.count;
    seen.title = dialog->windowTitle();
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    seen.okText = buttons ? buttons->button(QDialogButtonBox::Ok)->text() : QString();
    seen.cancelText = buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QString();
    seen.linkHtml = dialog->findChild<QLabel *>(QStringLiteral("lblFileLink"))->text();
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false
    // whenever the dialog is not on screen.
    seen.signatureTextShown = !dialog->findChild<QLabel *>(QStringLiteral("lblSignature"))->isHidden();
    seen.deliveryTextShown = !dialog->findChild<QLabel *>(QStringLiteral("lblDelivery"))->isHidden();
    if (email.isEmpty()) {
        dialog->reject();
        return dialog->result();
    }
    // The address has to be in the field before accept(), so that the dialog can read it while
    // accepting.
    dialog->findChild<QLineEdit *>(QStringLiteral("edtToEmail"))->setText(email);
    dialog->accept();
    return dialog->result();
}

} // namespace

PrintFlowAnswers::PrintFlowAnswers(int answer)
    : recorder(answer)
{
    // choices and email are read when a dialog comes up, so a test may change them between print
    // runs. The lambda points at this object, which must not be copied or moved while in use.
    recorder.onDialog = [this](QDialog *dialog) {
        // The comparison is with the exact class name, so a subclass with its own meta-object ends
        // up at the rejecting default.
        const QString kind = QString::fromLatin1(dialog->metaObject()->className());
        if (kind == QLatin1String("DlgPrintOption_Info"))
            return answerOptions(dialog, choices);
        if (kind == QLatin1String("DlgSigvaultAfterPrint"))
            return answerAfterPrint(dialog, email, afterPrint);
        if (kind == QLatin1String("CYesNoContinueDlg") || kind == QLatin1String("CT2YesNoContinueDlg"))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    };
}

QStringList PrintFlowAnswers::boxTexts() const
{
    // Uses the entries that dialogTexts leaves out, so the two lists together cover everything
    // recorded.
    QStringList texts;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (!e.wasDialog)
            texts << e.text;
    return texts;
}

QStringList PrintFlowAnswers::dialogClasses() const
{
    // Same filter and order as dialogTexts, so index i in both lists means the same dialog.
    QStringList names;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (e.wasDialog)
            names << e.dialogClass;
    return names;
}

QStringList PrintFlowAnswers::dialogTexts() const
{
    QStringList texts;
    for (const MsgRecorder::Entry &e : recorder.entries)
        if (e.wasDialog)
            texts << e.text;
    return texts;
}

std::unique_ptr<IndividualTaxData> newPrintableReturn(bool withT183Corp)
{
    std::unique_ptr<IndividualTaxData> doc = newPagedReturn(100, QStringLiteral("Acme Ltd"));
    if (auto *t2 = doc->form<TaxData_T2New>(ENUMTYPE_FORM(1))) {
        t2->fld_BN1.m_value = "123456789";
        t2->fld_BN2.m_value = "0001";
        // A full calendar year as the tax year, 1 January to 31 December 2025.
        t2->fld_StartDate.m_date = QDate(2025, 1, 1);
        t2->fld_EndDate.m_date = QDate(2025, 12, 31);
    }
    if (withT183Corp)
        doc->AddForm(ENUMTYPE_FORM(131), true, 0);
    return doc;
}

bool writePrintableReturn(const QString &path, bool withT183Corp)
{
    std::unique_ptr<IndividualTaxData> doc = newPrintableReturn(withT183Corp);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    MyDataStream ar(&file);
    // Both checks are needed: the serialiser's own result and the error state of the file beneath
    // it.
    return doc->Serialize(ar) == 0 && file.error() == QFileDevice::NoError;
}

Form_Return *openPrintableReturn(MainWindow &main, const QString &path, bool withT183Corp)
{
    // A failed write returns before the main window is touched.
    if (!writePrintableReturn(path, withT183Corp))
        return nullptr;
    main.openReturnFile(path);
    return main.currentReturnWindow();
}
