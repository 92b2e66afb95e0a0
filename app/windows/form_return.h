#ifndef FORM_RETURN_H
#define FORM_RETURN_H

#include "core/cstring.h"
#include "document/validationgroups.h"
#include "filing/filingseams.h"
#include "windows/enumtypefrom.h"

#include <QItemSelection>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

class ActionShowReturn;
class BaseTaxPage;
class CField;
class CTaxData_Form;
class IndividualTaxData;
class MainWindow;
class QFileInfo;
class QTimer;

namespace Ui {
class Form_Return;
}

// The window of one open return: the navigation tree on the left, the pages
// of the chosen form on the right. It owns the return document and a copy of
// its state at the last save, which tells whether the return changed.
class Form_Return : public QWidget
{
    Q_OBJECT
public:
    // file: the return's file, or null for a return without one. Takes
    // ownership of doc.
    Form_Return(const QFileInfo *file, IndividualTaxData *doc, MainWindow *mainWindow, QWidget *parent,
                int returnNumber, int fontSize);
    ~Form_Return() override;

    IndividualTaxData *document() const { return doc; }
    ActionShowReturn *getShowAction() const { return showAction; }
    const QString &returnName() const { return name; }
    CTaxData_Form *getCurrentForm() const { return currentForm; }
    int getFontSize() const { return fontSize; }
    const QList<BaseTaxPage *> &getPages() const { return pages; }

    // ---- pages
    // The number of pages shown, -1 when the form has none, 0 when nothing
    // was done. Row -1 rebuilds the pages of the shown form.
    int showFormPages(int row, CTaxData_Form *form);
    void showHelpPage(const QString &tabTitle, const char *fileName);
    void clearPages();
    void getDataFromDocForAllPages();
    // The current page's widgets into the document, then the recalculation.
    void putdatatodoc();

    // ---- tree, navigation and the return's content
    void refreshTree(bool formsChanged);
    void navigateToForm(int formType);
    void addTaxNote();
    void addGIFISchedule(int gifiType);
    void removeSelectedItem();
    void addTaxForm();
    void arrangeFormOrder();
    void getSelectedFormItem(int *category, int *formType, int *entryId);

    // ---- view
    void setPageFontSize(int size);
    // False when the tree pane was collapsed, true when it was restored.
    bool toggleTreePane();
    void setLeftPaneWidth(int width);
    void saveLeftPaneSize();
    void applyColorTheme();
    void applyTabStyle(bool dark);
    void applyTreeStyle(const QString &bkColor, int size, bool dark);
    static QString makePageStyleSheet(int size, bool dark);

    // ---- the return file
    void setReturnFile(const QFileInfo *file);
    QString getDisplayFileName() const;
    void getReturnFilePath(QString &path) const;
    bool hasReturnFile() const;
    int recordRecentFile();
    bool isModified();
    // 0 when the file was written; otherwise the user has been told why,
    // and the file on disk and the saved state are unchanged.
    int saveReturn(QString &path);
    // Asks for a file name first when the return has none; true when saved.
    bool saveReturnFile(CString &path);
    // Before output is made from the return file (printing, e-signing):
    // 1 to go on with the return saved, 0 when the caller must stop.
    int saveBeforeOutput(QString &path, bool ask);
    // False keeps the window: the user cancelled, or the save failed.
    bool queryClose(CString &path);

    // ---- validation
    // The number of messages counted (after showing them), or -120 when
    // the user cancelled at a needed-form question.
    int validateReturn(unsigned char purpose, bool showPassPrompt, bool askBeforeShowingErrors);
    int validateOneForm(unsigned char purpose, int formType, bool showPassMessage = false,
                        bool askBeforeShowingErrors = false);
    // The pre-validation dialog, unless the T2 has checked its tax-year dates.
    void preValidateTaxYearDates();
    // The Alberta AT1 filing XML of the return in the PDF output folder; 0
    // when written (see createAT1Netfile in the AT1 writer for the codes).
    int createAT1Netfile(unsigned char purpose, CString &path);

    // What a refused eligibility check tells: its own reason, or that the
    // return is not ready for filing.
    static QString notEligibleText(const CString &reason);

    // ---- internet filing
    // The return's ".cor" file in the PDF output folder; path is set before
    // the file is opened. 0 written; 104 it could not be created, -70 it
    // could not be written whole (removed again); the user has been told.
    int createInternetFile(unsigned char purpose, CString &path);
    // Corporation Internet Filing of the return, from validation to the
    // recorded outcome.
    void fileT2Internet();
    // Posts a filing report for the return's corporation (its T2 items).
    FilingReportPoster filingReportPoster();

    // ---- online filing of the AT1 and the T1135
    // Files the AT1 with Alberta, from the eligibility check to the
    // recorded outcome.
    void fileAT1NetFile();
    // Files the T1135 (173) with the CRA: 0 when the wizard was accepted,
    // whatever the service answered; 111 cancelled; -20 no T1135; -24 it has
    // validation errors; -30 no run folder; -60 the XML file could not be
    // created, -70 not written.
    int fileT1135Online(int formType);

    // ---- the document's values
    void getResultText(CString &text);
    int getFormDataByFieldNum(int formType, int fieldNumber, CString &text, double *value);
    // The text of a numbered item of a form of the return; empty when none.
    QString formItemText(int formType, int fieldNumber);
    bool getFormEntryId(bool flag, int formType, int *id);

    // ---- printing and e-signature
    // 0 when the print engine is ready; 99 after telling the user.
    int checkPrintEngine();
    // Kind 3 the return or the bar-code return, kind 8 the AT1 RSI print.
    int printReturn(int kind);
    int printPdfFiles();
    int printAT1RSI();
    // clientCopy false: the CRA bar-code return (kind 3 only).
    void generatePrintFile(int kind, bool clientCopy, int formType, int entryId, int flags);
    void requestT183CorpESignature();
    int getT183CorpESignTime();
    // 0 browser opened, 99 not opened, 110 form not supported, 111 not filed.
    int attachDocumentsToFilingReport(int formType);

public slots:
    void onFolderViewSelChange(const QItemSelection &selected, const QItemSelection &deselected);
    void onSignalCalc(CTaxData_Form *pData, CField *pField);
    void onNavigateToForm(ENUMTYPE_FROM category, int formType);
    void timerTimeout();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool isDarkTheme() const;
    QString backgroundColor() const;
    // The saved state becomes the document's present state.
    void takeSavedState();
    // Focus out of the pages, so that an edit in progress is stored first.
    void finishPendingEdit();
    // Offers each provincial form the return needs; -120 on Cancel.
    int addNeededProvincialForms(unsigned char purpose);
    int showValidationMessages(const ValidationGroups &gifiGroups, const ValidationGroups &formGroups);
    // The outcome of a filing attempt on the form filed (the T2, AT1 or
    // T1135); a confirmed one is saved, a name asked for first if need be.
    void recordFilingOutcome(int formType, bool filed, const CString &resultText);

    QString name;
    Ui::Form_Return *ui;
    CTaxData_Form *currentForm = nullptr;
    int fontSize;
    int returnNumber;
    ActionShowReturn *showAction;
    MainWindow *mainWindow;
    IndividualTaxData *doc;
    IndividualTaxData *savedCopy;
    QList<BaseTaxPage *> pages;
    CString folder;
    CString fileName;
    QTimer *timer;
};

// Paints the selected row of the tree with a translucent fill and a bar at
// its left edge in place of the style's selection colour.
class TreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The filing name of a form type: "AT1", "T1135", "T106", "T1134" or "T2".
int GetFilingTypeName(int formType, CString &name);

#endif
