/*
 * Runs the window of one open return: the navigation tree, the tabs with the selected form's
 * pages, and the file it is saved to. A tree selection leads to showFormPages, which replaces the
 * tabs; a page's signalCalc leads to onSignalCalc, which recalculates the document and reloads
 * pages, captions and result text. doc holds the live state and savedCopy the state last opened or
 * written, and comparing the two tells whether there is something to save. clearPages must run
 * before a shown form is removed, because the pages write into it.
 */
#include "windows/form_return.h"
#include "ui_form_return.h"

#include "core/fields.h"
#include "core/mydatastream.h"
#include "document/individualtaxdata.h"
#include "forms/formids.h"
#include "forms/taxdataform.h"
#include "shell/msgboxes.h"
#include "shell/tabwndapp.h"
#include "shell/waitcursor.h"
#include "taxnote/taxdata_taxnote.h"
#include "widgets/basetaxpage.h"
#include "widgets/events.h"
#include "widgets/msgdialogs.h"
#include "windows/actionshowreturn.h"
#include "windows/addtaxformdlg.h"
#include "windows/dlgchangeformorder.h"
#include "windows/filedialogseam.h"
#include "windows/mainwindow.h"
#include "windows/savedreturnstate.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace {

const int kTimerInterval = 6000;
// Widths in pixels. A tree pane of 10 or less counts as closed in toggleTreePane.
const int kDefaultPaneWidth = 270;
const int kMinimumPaneWidth = 10;

// The message of a failed save; nothing was written over the file.
const char kSaveFailed[] = "The return could not be saved to\n%1\n\n%2\n\n"
                           "Any earlier copy of this file is left as it was.";

// Colours of the two themes: dark first, light second.
struct ThemeColours {
    const char *background;  // when the BKColor text is empty
    const char *tabAccent;   // pane top border, selected tab border
    const char *tabBack;     // tab background
    const char *tabBorder;   // tab border
    const char *tabText;     // tab text
    const char *tabSelected; // selected tab text
    const char *frame;       // both frames
    const char *label;       // description label
    const char *treeText;
    const char *pageText;
    const char *pageBorder;  // page label border
};

// Values are matched to the fields by position, so a field added to ThemeColours needs its value
// at the same place in both tables.
const ThemeColours kDark = {"#1E1E1E", "#404040", "#252526", "#404040", "#CCCCCC", "#FFFFFF",
                            "#252526", "#569CD6", "#FFFFFF", "#FFFFFF", "#CCCCCC"};
const ThemeColours kLight = {"#FFFFFF", "#3C7EBB", "#E8F0FE", "#B8C5D1", "#2C5AA0", "#1A4480",
                             "#F8F9FB", "#2C5AA0", "#000000", "#000000", "#333333"};

const ThemeColours &colours(bool dark)
{
    return dark ? kDark : kLight;
}

// The markers %3 and %7 both receive the page background, so the selected tab runs into the pane
// below it.
const char kTabStyle[] =
    "QTabWidget::pane {border-top: 1px solid %2;background: %3;padding: 4px;}"
    "QTabBar::tab {background: %4;border: 1px solid %5;border-bottom-color: %2;border-top-left-radius: 3px;"
    "border-top-right-radius: 3px;min-width: 50px;height: 18px;padding: 1px 6px;color: %6;"
    "font-weight: normal;font-size: %1pt;}"
    "QTabBar::tab:selected, QTabBar::tab:hover {background: %7;}"
    "QTabBar::tab:selected {border-color: %2;border-bottom-color: %3;color: %8;font-weight: bold;}"
    "QTabBar::tab:!selected {margin-top: 2px;}";

// %1 is the background, %2 the point size and %3 the text colour. Selected items stay transparent
// because TreeViewDelegate paints the selection itself.
const char kTreeStyle[] =
    "QTreeWidget {color: %3;background-color: %1;font-size: %2pt;border: none;outline: none;"
    "selection-background-color: transparent;}"
    "QTreeWidget::item {padding: 2px 4px;border: none;height: 22px;border-bottom: 1px dotted rgba(128, 128, 128, 80);}"
    "QTreeWidget::item:selected {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:selected:active {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:selected:!active {background-color: transparent;color: %3;font-weight: bold;}"
    "QTreeWidget::item:hover {background-color: rgba(128, 128, 128, 20);}"
    "QTreeWidget::branch {background: transparent;}"
    "QTreeWidget::branch:has-siblings:!adjoins-item {border-left: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:has-siblings:adjoins-item {border-left: 1px dotted rgba(128, 128, 128, 100);"
    "border-bottom: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:!has-children:!has-siblings:adjoins-item {border-left: 1px dotted rgba(128, 128, 128, 100);"
    "border-bottom: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:has-children:!has-siblings:closed,QTreeWidget::branch:closed:has-children:has-siblings "
    "{border-image: none;image: none;background: transparent;border-left: 1px dotted rgba(128, 128, 128, 100);}"
    "QTreeWidget::branch:open:has-children:!has-siblings,QTreeWidget::branch:open:has-children:has-siblings "
    "{border-image: none;image: none;background: transparent;border-left: 1px dotted rgba(128, 128, 128, 100);}";

// The frameShape numbers are QFrame values: 4 and 5 are the horizontal and vertical lines, drawn
// as coloured bars, and 1 is the box, which gives a label its border in %3.
const char kPageStyle[] =
    "QWidget {color: %2;font-size: %1pt;margin-top: 1px;margin-bottom: 1px;} "
    "QPushButton {border:2px solid #8f8f91;min-width: 80px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #f6f7fa, stop: 1 #dadbde);} "
    "QPushButton:pressed {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, "
    "stop: 1 #f6f7fa);} "
    "QFrame[frameShape=\"4\"],QFrame[frameShape=\"5\"]{border:none; background:#E67112;} "
    "QLabel[frameShape=\"1\"]{border: 1px solid %3; padding: 2px;}";

// Taking a pointer to member lets one null check serve every text setting. Without a configuration
// the result is empty and the callers use their defaults.
QString settingText(CString CT2AppConfig::*member)
{
    const CT2AppConfig *config = GetAppConfig();
    return config ? (config->*member).m_str : QString();
}

// The page whose widgets a tab shows, or null.
BaseTaxPage *pageOfTab(QWidget *tab)
{
    // A help tab holds a text browser instead of a BaseTaxPage, so the second cast gives null for
    // it.
    auto *scroll = qobject_cast<ScrollTaxForm *>(tab);
    return scroll ? qobject_cast<BaseTaxPage *>(scroll->getCtntWgt()) : nullptr;
}

} // namespace

// The window takes over the document and deletes it in its destructor. file may be null for a
// return that has no file yet.
Form_Return::Form_Return(const QFileInfo *file, IndividualTaxData *doc_, MainWindow *mainWindow_, QWidget *parent,
                         int returnNumber_, int fontSize_)
    : QWidget(parent)
    , ui(new Ui::Form_Return)
    , fontSize(fontSize_)
    , returnNumber(returnNumber_)
    , mainWindow(mainWindow_)
    , doc(doc_)
{
    WaitCursorScope wait;
    ui->setupUi(this);
    ui->tabForm->setUsesScrollButtons(true);
    ui->tabForm->setElideMode(Qt::ElideRight);

    showAction = new ActionShowReturn(this, QString(), mainWindow ? static_cast<QObject *>(mainWindow) : this);
    // The name and the action must exist before setReturnFile, which combines them into the
    // action's text.
    name = QStringLiteral("Return %1").arg(returnNumber);
    showAction->setObjectName(name);
    setReturnFile(file);
    applyColorTheme();
    ui->lblFormDesc->setText(tr("Return opened"));

    ui->treeFolderView->setDocument(doc);
    ui->treeFolderView->setItemDelegate(new TreeViewDelegate(ui->treeFolderView));

    // The baseline for isModified(). It is filled straight from the document, before the user can
    // change anything.
    savedCopy = new IndividualTaxData;
    savedCopy->setParent(this);
    if (doc)
        copyReturnState(*savedCopy, *doc);
    recordRecentFile();

    // Connected after the tree is filled, so building it opens no pages; the first form is
    // selected in showEvent.
    connect(ui->treeFolderView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_Return::onFolderViewSelChange);
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Form_Return::timerTimeout);
    timer->start(kTimerInterval);
}

Form_Return::~Form_Return()
{
    // Nothing may reach this window or the forms while they go.
    ui->treeFolderView->selectionModel()->disconnect(this);
    for (BaseTaxPage *page : qAsConst(pages))
        disconnect(page, nullptr, this, nullptr);
    // Unlike clearPages this deletes the tabs at once, so that no page is left pointing into the
    // document when it is deleted below.
    while (ui->tabForm->count() > 0) {
        QWidget *tab = ui->tabForm->widget(0);
        ui->tabForm->removeTab(0);
        delete tab;
    }
    pages.clear();
    if (doc)
        doc->clear();
    // Only cleared here: savedCopy is a child of this window, so QObject deletes it.
    savedCopy->clear();
    delete doc;
    delete ui;
}

// ------------------------------------------------------------------ pages

int Form_Return::showFormPages(int row, CTaxData_Form *form)
{
    // The result is 0 when the tabs are left as they are, -1 when the form supplies no pages, and
    // otherwise the number of pages shown.
    if (!form)
        return 0;
    // Row -1 forces a rebuild, as setPageFontSize needs. With a real row the form already on show
    // keeps its pages.
    if (form == currentForm && row != -1)
        return 0;
    WaitCursorScope wait;
    clearPages();
    currentForm = form;
    // The list is handed over to be filled, so it has to be empty here; clearPages saw to that.
    form->getUIPages(pages, this);
    // The loops below use each page without a null check.
    pages.removeAll(nullptr);
    const bool dark = isDarkTheme();
    if (pages.isEmpty()) {
        ui->lblFormDesc->setText(QString());
        return -1;
    }
    const QString style = makePageStyleSheet(fontSize, dark);
    const QString background = backgroundColor();
    for (BaseTaxPage *page : qAsConst(pages)) {
        page->setStyleSheet(style);
        auto *scroll = new ScrollTaxForm(background, this, page);
        const QString title = page->getTitle();
        const int index = ui->tabForm->addTab(scroll, title);
        ui->tabForm->setTabToolTip(index, title);
    }
    // A second loop, so that the pages are all in their tabs before the first one loads its data.
    // Each page is connected after its own syncData(), so a calculation it signals while loading
    // does not reach onSignalCalc.
    for (BaseTaxPage *page : qAsConst(pages)) {
        page->syncData();
        connect(page, &BaseTaxPage::signalCalc, this, &Form_Return::onSignalCalc);
    }
    CString displayName;
    form->GetDisplayName(displayName);
    ui->lblFormDesc->setText(displayName.m_str);
    return pages.size();
}

void Form_Return::finishPendingEdit()
{
    // Moving the focus to the tree takes it from the edit widget, and that loss of focus ends the
    // edit. A focus outside the tabs is left where it is.
    QWidget *focus = QApplication::focusWidget();
    if (focus && ui->tabForm->isAncestorOf(focus))
        ui->treeFolderView->setFocus(Qt::OtherFocusReason);
}

void Form_Return::clearPages()
{
    // An edit still in progress is stored while its page is whole.
    finishPendingEdit();
    ui->lblFormDesc->setText(QString());
    // The pages go with the event loop; until then nothing of theirs may
    // write into a form, which may be removed right after.
    for (BaseTaxPage *page : qAsConst(pages)) {
        disconnect(page, nullptr, this, nullptr);
        page->m_bUpdating = true;
    }
    while (ui->tabForm->count() > 0) {
        QWidget *tab = ui->tabForm->widget(0);
        // Always index 0, because the remaining tabs move down after each removal.
        ui->tabForm->removeTab(0);
        // removeTab() does not delete the page, and deleteLater() waits for the event loop, so the
        // page is hidden in the meantime. Deleting it directly could destroy a page whose own
        // signal or event is still being handled.
        tab->hide();
        tab->deleteLater();
    }
    pages.clear();
}

void Form_Return::showHelpPage(const QString &tabTitle, const char *helpFile)
{
    clearPages();
    // No form is on show now, so choosing the previous one again is not taken for a repeat by
    // showFormPages.
    currentForm = nullptr;
    const TabWndApp *app = GetTabWndApp();
    const QString programFolder = app ? QDir::fromNativeSeparators(app->programFolder.m_str)
                                      : QCoreApplication::applicationDirPath();
    // cleanPath() resolves the "..": a program folder of C:/App/bin gives C:/App/help.
    const QString helpFolder = QDir::cleanPath(programFolder + QStringLiteral("/../help"));
    auto *browser = new QTextBrowser;
    browser->setSource(QUrl::fromLocalFile(helpFolder + QLatin1Char('/') + QString::fromLatin1(helpFile)));
    ui->tabForm->addTab(new ScrollTaxForm(QStringLiteral("white"), this, browser), tabTitle);
}

void Form_Return::getDataFromDocForAllPages()
{
    for (BaseTaxPage *page : qAsConst(pages))
        page->GetDataFromDoc();
}

void Form_Return::putdatatodoc()
{
    // This also covers a help tab, for which the list of pages is empty.
    if (pages.isEmpty())
        return;
    // Only the page in front is written to the document. The calculation below then runs whether
    // or not a value changed.
    BaseTaxPage *page = pageOfTab(ui->tabForm->currentWidget());
    if (!page) {
        qInfo("cannot get cur tab to putdatatodoc()");
        return;
    }
    page->PutDataToDoc();
    onSignalCalc(currentForm, nullptr);
}

void Form_Return::onFolderViewSelChange(const QItemSelection &selected, const QItemSelection &)
{
    // Clearing the selection arrives here with nothing selected; the pages on show then stay.
    if (selected.indexes().isEmpty())
        return;
    // The row of a selected item is 0 or more, so this path cannot trigger the forced rebuild that
    // -1 stands for.
    const int row = selected.indexes().first().row();
    FolderView *tree = ui->treeFolderView;
    QTreeWidgetItem *item = tree->getSelectedItem();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    if (item == tree->startItem()) {
        showHelpPage(QStringLiteral("Start"), "blmr_start.html");
        currentForm = nullptr;
    } else if (parent == tree->formsGroup() || parent == tree->gifiGroup() || parent == tree->notesGroup()) {
        // Notes take the same way as forms and schedules, since getSelectedData returns them as
        // CTaxData_Form too.
        showFormPages(row, tree->getSelectedData(nullptr));
    } else if (item == tree->resultItem()) {
        // "Result" has no entry behind its item, so the summary form is fetched from the document.
        // If that gives null, showFormPages leaves the tabs alone.
        showFormPages(row, doc ? doc->getFormData(FORM_SUMMARY, false) : nullptr);
    } else {
        // A group heading keeps the tabs as they are, but forgetting the form makes its next
        // selection build the pages again.
        currentForm = nullptr;
    }
}

void Form_Return::onSignalCalc(CTaxData_Form *pData, CField *)
{
    if (!doc)
        return;
    // A positive result is taken as a changed set of forms, so the tree items are refilled and not
    // just renamed.
    if (doc->Calculate(pData) > 0)
        refreshTree(true);
    // All pages are reloaded, not only the one that sent the signal, because the calculation may
    // change values shown on the others.
    getDataFromDocForAllPages();
    if (mainWindow) {
        CString text;
        getResultText(text);
        mainWindow->setResultText(text.m_str);
    }
    ui->treeFolderView->refreshNoteCaptions();
}

void Form_Return::timerTimeout()
{
}

// ------------------------------------------------- tree and navigation

void Form_Return::refreshTree(bool formsChanged)
{
    // Refilling walks the document again. The caption refresh reuses the entry pointers in the
    // items and so needs an unchanged set of forms.
    if (formsChanged)
        ui->treeFolderView->refreshTaxForms();
    else
        ui->treeFolderView->refreshFormCaptions();
    ui->treeFolderView->refreshNoteCaptions();
}

void Form_Return::onNavigateToForm(ENUMTYPE_FROM category, int formType)
{
    if (!doc)
        return;
    // Goes only to what the return already holds: both lookups pass false so as not to add
    // anything, and when they find nothing the selection stays. navigateToForm is the variant that
    // adds a missing form.
    if (category == FROM_GIFI) {
        if (CTaxData_Form *schedule = doc->FindGIFISchedule(ENUMTYPE_GIFI(formType), 0, false))
            ui->treeFolderView->selectItemOf(FROM_GIFI, schedule);
    } else if (category == FROM_FORM) {
        if (STRUCT_TAXFORM_ENTRY *entry = doc->FindForm(ENUMTYPE_FORM(formType), 0, false))
            ui->treeFolderView->selectItemOf(FROM_FORM, entry->data);
    }
}

void Form_Return::navigateToForm(int formType)
{
    if (!doc || formType == 0)
        return;
    WaitCursorScope wait;
    // A form of several copies is added only when it has none yet, as any other.
    const ENUMTYPE_FORM type = ENUMTYPE_FORM(formType);
    STRUCT_TAXFORM_ENTRY *entry = doc->FindForm(type, 0, false);
    if (!entry)
        entry = doc->FindForm(type, 0, true);
    if (!entry || !entry->data)
        return;
    // The item has to be in the tree before it is searched for; otherwise selectItemOf would fall
    // back to the first form.
    refreshTree(true);
    ui->treeFolderView->selectItemOf(FROM_FORM, entry->data);
}

void Form_Return::addTaxNote()
{
    if (!doc)
        return;
    doc->AddTaxNote(0);
    ui->treeFolderView->refreshTaxNotes();
}

void Form_Return::addGIFISchedule(int gifiType)
{
    if (!doc)
        return;
    const ENUMTYPE_GIFI type = ENUMTYPE_GIFI(gifiType);
    if (type == GIFI_BALANCE || type == GIFI_BALANCE101) {
        // These two schedules are allowed once each, so a second request ends with a message.
        if (doc->hasGIFISchedule(type)) {
            AppMsgInformation(tr("The tax form or GIFI schedule is already in the tax return."));
            return;
        }
        doc->FindGIFISchedule(type, 0, true);
    } else if (type == GIFI_NONFARM_INCOME || type == GIFI_FARM_INCOME) {
        // No check for an existing schedule here: a return may hold several income statements.
        doc->AddGIFISchedule(type, 0);
        if (type == GIFI_NONFARM_INCOME)
            doc->linkPriorYearGIFI();
    } else {
        doc->FindGIFISchedule(type, 0, true);
    }
    ui->treeFolderView->refreshGifiSchedules();
}

void Form_Return::removeSelectedItem()
{
    if (!doc)
        return;
    FolderView *tree = ui->treeFolderView;
    ENUMTYPE_FROM category = FROM_NONE;
    CTaxData_Form *data = tree->getSelectedData(&category);
    QTreeWidgetItem *item = tree->getSelectedItem();
    if (!item || !data)
        return;
    QTreeWidgetItem *parent = item->parent();
    // The neighbour is chosen while the item is still in place: the following sibling, or else the
    // one before. For the last of three items, index 2, that is index 1; an only child leaves
    // null.
    QTreeWidgetItem *next = nullptr;
    if (parent) {
        const int index = parent->indexOfChild(item);
        if (index + 1 < parent->childCount())
            next = parent->child(index + 1);
        else if (index > 0)
            next = parent->child(index - 1);
    }

    const QString refused =
        tr("This tax form can NOT be removed, because it's mandatory or necessary for other tax slips/forms.");
    // Refusals are decided before anything is touched, so they leave the tree and the document
    // unchanged.
    if (category == FROM_GIFI) {
        if (doc->getGIFIDefaultFlag(data)) {
            AppMsgInformation(refused);
            return;
        }
    } else if (category == FROM_FORM) {
        if (doc->IsFormNeeded(ENUMTYPE_FORM(data->m_type))) {
            AppMsgInformation(refused);
            return;
        }
    } else if (category != FROM_TAXNOTE) {
        return;
    }

    // The removed object's pages must not outlive it on screen.
    if (data == currentForm) {
        clearPages();
        // If this kept pointing to the removed object, setPageFontSize would try to build pages
        // from it.
        currentForm = nullptr;
    }
    // The tree item goes first, because it holds a pointer into what the document removes next.
    if (!tree->removeSelectedItem())
        return;
    // The last branch can only be a note, as the checks above return for other categories.
    if (category == FROM_GIFI)
        doc->RemoveGIFISchedule(data);
    else if (category == FROM_FORM)
        doc->RemoveForm(data, true);
    else
        doc->RemoveTaxNote(static_cast<TaxData_TaxNote *>(data));

    // Calculated before the next selection, so the pages built for it already show values without
    // the removed object.
    doc->Calculate(nullptr);
    // When the group has no other child, the T2 form is selected instead.
    if (next)
        tree->setCurrentItem(next);
    else
        tree->selectItemOf(FROM_FORM, doc->getFormData(FORM_T2, false));
}

void Form_Return::addTaxForm()
{
    if (!doc)
        return;
    AddTaxFormDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ENUMTYPE_FORM formType = ENUMTYPE_FORM(dialog.getSelectedFormType());
    const auto tell = [this](const QString &text) {
        showMsgBox(QMessageBox::Information, productTitle(), text, QMessageBox::Ok,
                   QMessageBox::NoButton, this);
    };
    // The opening balance is a GIFI schedule and not a form, so this choice is dealt with before
    // formType is looked at.
    if (dialog.m_bOpeningBalance) {
        if (doc->hasGIFISchedule(GIFI_BALANCE101)) {
            tell(tr("The tax form or GIFI schedule is already in the tax return."));
            return;
        }
        doc->FindGIFISchedule(GIFI_BALANCE101, 0, true);
        ui->treeFolderView->refreshGifiSchedules();
        return;
    }
    // Only the types that IsMultiForm accepts may be added a second time.
    if (!IsMultiForm(formType) && doc->hasForm(formType)) {
        tell(tr("This tax form is already in the tax return."));
        return;
    }
    if (formType == ENUMTYPE_FORM_NONE)
        return;
    CTaxData_Form *form = doc->getFormData(formType, true);
    if (!form) {
        tell(tr("Add new tax form failed! Please notify Quorvin."));
        return;
    }
    onSignalCalc(form, nullptr);
    // onSignalCalc refills the tree only when the calculation reports a positive result, so this
    // call makes sure the new form gets its item.
    ui->treeFolderView->refreshTaxForms();
}

void Form_Return::arrangeFormOrder()
{
    if (!doc)
        return;
    DlgChangeFormOrder dialog(doc, this);
    // Items are refilled by position, which brings them into the new order.
    if (dialog.exec() == QDialog::Accepted)
        refreshTree(true);
}

void Form_Return::getSelectedFormItem(int *category, int *formType, int *entryId)
{
    // These values are reported when neither a form nor a schedule is selected; a tax note also
    // counts as neither.
    int c = -1, type = 0, id = 0;
    // A generic lambda, because form and schedule entries are different types that share the
    // fields read here. The category comes from the object's m_kind, not from the group it sits
    // in.
    const auto take = [&](const auto *entry) {
        if (!entry || !entry->data)
            return;
        c = entry->data->m_kind;
        type = entry->data->m_type;
        id = entry->id;
    };
    FolderView *tree = ui->treeFolderView;
    QTreeWidgetItem *item = tree->getSelectedItem();
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    // dynamic_cast on a null item gives null, so an empty selection needs no check of its own.
    if (auto *form = dynamic_cast<TreeItemForm *>(item); form && parent == tree->formsGroup())
        take(form->entry());
    else if (auto *gifi = dynamic_cast<TreeItemGifi *>(item); gifi && parent == tree->gifiGroup())
        take(gifi->entry());
    if (category)
        *category = c;
    if (formType)
        *formType = type;
    if (entryId)
        *entryId = id;
}

// ------------------------------------------------------------------- view

void Form_Return::setPageFontSize(int size)
{
    if (size == fontSize)
        return;
    fontSize = size;
    const bool dark = isDarkTheme();
    // The font size is part of each page's style sheet. Row -1 is needed because showFormPages
    // would otherwise return early for the form already on show.
    if (currentForm)
        showFormPages(-1, currentForm);
    applyTreeStyle(backgroundColor(), fontSize, dark);
}

bool Form_Return::toggleTreePane()
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Returns whether the pane is open afterwards. With 1000 pixels in all, an open pane of 270
    // closes to 1 and 999, and as 1 is not above the minimum, the next call opens it to 270 and
    // 730.
    if (sizes.value(0) > kMinimumPaneWidth) {
        ui->splitter->setSizes({1, total - 1});
        return false;
    }
    // When the splitter is no wider than the default pane, 30 is used so that the other side is
    // not squeezed out.
    const int width = total <= kDefaultPaneWidth ? 30 : kDefaultPaneWidth;
    ui->splitter->setSizes({width, total - width});
    return true;
}

void Form_Return::setLeftPaneWidth(int width)
{
    const QList<int> sizes = ui->splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // A width out of range gives way to the default. With 1000 pixels in all, 300 is kept and
    // leaves 700, while 0 becomes 270. In a splitter of 270 or less the pane shrinks to 1.
    if (width > total || width < kMinimumPaneWidth)
        width = total <= kDefaultPaneWidth ? 1 : kDefaultPaneWidth;
    ui->splitter->setSizes({width, total - width});
}

void Form_Return::saveLeftPaneSize()
{
    // Stored as text; showEvent reads it back when a return window is shown.
    if (CT2AppConfig *config = GetAppConfig())
        config->LeftPaneSize = QStringLiteral("%1").arg(ui->splitter->sizes().value(0));
}

bool Form_Return::isDarkTheme() const
{
    // An empty or unreadable colour counts as light. #1E1E1E has a lightness of 30 and is dark,
    // #FFFFFF has 255 and is light.
    const QColor colour(settingText(&CT2AppConfig::BKColor));
    return colour.isValid() && colour.lightness() < 128;
}

QString Form_Return::backgroundColor() const
{
    const QString text = settingText(&CT2AppConfig::BKColor);
    // With an empty setting isDarkTheme() is false, so the fallback is the light background,
    // #FFFFFF.
    return text.isEmpty() ? QString::fromLatin1(colours(isDarkTheme()).background) : text;
}

void Form_Return::applyColorTheme()
{
    const bool dark = isDarkTheme();
    const QString background = backgroundColor();
    applyTabStyle(dark);
    applyTreeStyle(background, fontSize, dark);
    const QString style = makePageStyleSheet(fontSize, dark);
    // Open tabs are restyled in place, so no page is rebuilt and the user stays where he was.
    for (int i = 0; i < ui->tabForm->count(); ++i) {
        auto *scroll = qobject_cast<ScrollTaxForm *>(ui->tabForm->widget(i));
        if (!scroll)
            continue;
        scroll->setBKColor(background);
        if (QWidget *content = scroll->getCtntWgt())
            content->setStyleSheet(style);
    }
}

void Form_Return::applyTabStyle(bool dark)
{
    const ThemeColours &c = colours(dark);
    const QString background = backgroundColor();
    // The first arg() puts 8 into %1; the seven strings of the second then fill %2 to %8 in the
    // order given. Changing the order of either the markers or the arguments means changing both.
    ui->tabForm->setStyleSheet(QString::fromLatin1(kTabStyle)
                                   .arg(8)
                                   .arg(QLatin1String(c.tabAccent), background, QLatin1String(c.tabBack),
                                        QLatin1String(c.tabBorder), QLatin1String(c.tabText), background,
                                        QLatin1String(c.tabSelected)));
    // Extra width is shared out as one part for the tree and three for the pages.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 3);
    ui->frame->setStyleSheet(QStringLiteral("QFrame {background-color: %1;border-radius: 4px;}").arg(QLatin1String(c.frame)));
    ui->frame_2->setStyleSheet(
        QStringLiteral("QFrame {background-color: %1;border: 1px;border-radius: 4px;}").arg(QLatin1String(c.frame)));
    ui->lblFormDesc->setStyleSheet(
        QStringLiteral("QLabel {color: %1;font-size: 14pt;font-weight: bold;padding: 4px;}").arg(QLatin1String(c.label)));
}

void Form_Return::applyTreeStyle(const QString &bkColor, int size, bool dark)
{
    FolderView *tree = ui->treeFolderView;
    tree->setStyleSheet(
        QString::fromLatin1(kTreeStyle).arg(bkColor, QString::number(size), QLatin1String(colours(dark).treeText)));
    tree->setItemsExpandable(true);
    tree->setExpandsOnDoubleClick(true);
    tree->setMouseTracking(true);
    tree->viewport()->setMouseTracking(true);
    // Lets tooltips appear even while the window is inactive.
    tree->setAttribute(Qt::WA_AlwaysShowToolTips);
    tree->viewport()->setAttribute(Qt::WA_AlwaysShowToolTips);
    // This runs again at each change of theme or font size, so the filter is removed before it is
    // installed. It feeds the tooltips handled in eventFilter.
    tree->viewport()->removeEventFilter(this);
    tree->viewport()->installEventFilter(this);
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QString Form_Return::makePageStyleSheet(int size, bool dark)
{
    const ThemeColours &c = colours(dark);
    return QString::fromLatin1(kPageStyle)
        .arg(QString::number(size), QLatin1String(c.pageText), QLatin1String(c.pageBorder));
}

// ------------------------------------------------------------ the file

void Form_Return::setReturnFile(const QFileInfo *file)
{
    // Folder and file name are set or emptied together, since hasReturnFile needs both.
    if (file) {
        folder = QDir::toNativeSeparators(file->absolutePath());
        fileName = file->fileName();
    } else {
        folder.Empty();
        fileName.Empty();
    }
    // For example "Return 2 - Untitled (unsaved)" while there is no file.
    showAction->setText(name + QStringLiteral(" - ") + getDisplayFileName());
}

QString Form_Return::getDisplayFileName() const
{
    if (!hasReturnFile())
        return tr("Untitled (unsaved)");
    return folder.m_str + QDir::separator() + fileName.m_str;
}

void Form_Return::getReturnFilePath(QString &path) const
{
    const TabWndApp *app = GetTabWndApp();
    // The application's own separator is preferred; the platform's serves when there is no
    // application object or its text is empty.
    const QString separator = app && !app->pathSeparator.isEmpty() ? app->pathSeparator : QString(QDir::separator());
    path = folder.m_str + separator + fileName.m_str;
}

bool Form_Return::hasReturnFile() const
{
    return !folder.IsEmpty() && !fileName.IsEmpty();
}

int Form_Return::recordRecentFile()
{
    TabWndApp *app = GetTabWndApp();
    // 99 tells that nothing was recorded, 0 that the file was.
    if (!doc || !hasReturnFile() || !app)
        return 99;
    CString corporation;
    double value = 0.0;
    // The call wants a place for the number as well; only the text is used.
    doc->GetFormDataByFieldNum(FORM_T2, 101, corporation, &value);
    QString path;
    getReturnFilePath(path);
    app->recordReturnFile(corporation.m_str, path);
    return 0;
}

bool Form_Return::isModified()
{
    // Without a document there is nothing to save, so the answer is false.
    return doc && returnStateDiffers(*doc, *savedCopy);
}

void Form_Return::takeSavedState()
{
    if (doc)
        copyReturnState(*savedCopy, *doc);
}

int Form_Return::saveReturn(QString &path)
{
    WaitCursorScope wait;
    // The path is filled in before anything can fail, so the caller and the error message have it
    // in either case.
    getReturnFilePath(path);
    TabWndApp *app = GetTabWndApp();
    // Written beside the file and put in its place only when complete.
    QSaveFile file(path);
    // Starts as a failure, so the branches that never reach Serialize report one as well.
    int result = IndividualTaxData::STORE_WRITE_FAILED;
    QString reason;
    if (!doc) {
        reason = tr("There is no return to save.");
    } else if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        if (app)
            app->writeLog(QStringLiteral("%1 write open failed").arg(path));
    } else {
        MyDataStream ar(&file);
        result = doc->Serialize(ar);
        // Serialize may return 0 although the stream or the device failed on the way, so both are
        // asked before the commit.
        if (result == 0 && (ar.HasWriteError() || file.error() != QFileDevice::NoError))
            result = IndividualTaxData::STORE_WRITE_FAILED;
        // Putting the finished file in place can fail too, for instance when the target is locked,
        // and that counts as a failed write.
        if (result == 0 && !file.commit())
            result = IndividualTaxData::STORE_WRITE_FAILED;
        if (result != 0) {
            // Read before cancelWriting(), while error() still describes the failure. Without a
            // device error, as when Serialize itself reports one, the general text is used.
            reason = file.error() != QFileDevice::NoError ? file.errorString() : tr("The return could not be written.");
            file.cancelWriting();
        }
        if (app)
            app->writeLog(QStringLiteral("%1 saved %2").arg(path).arg(result));
    }
    if (result == 0) {
        // The baseline moves only after a complete save; after a failed one isModified() answers
        // as it did before.
        takeSavedState();
        recordRecentFile();
    } else {
        AppMsgInformation(tr(kSaveFailed).arg(QDir::toNativeSeparators(path), reason), this);
    }
    saveLeftPaneSize();
    return result;
}

bool Form_Return::saveReturnFile(CString &path)
{
    // Remembers that the name is chosen in this call. Only such a name is withdrawn when the write
    // fails; a return that already had a file keeps it.
    const bool named = !hasReturnFile();
    if (named) {
        const QString retPath = settingText(&CT2AppConfig::RetPath);
        const QString suggestion = retPath + QDir::separator()
                                   + (doc ? IndividualTaxData::GetReturnFileBaseName(*doc).m_str : QString())
                                   + QStringLiteral(".t26");
        QString answer =
            askSaveFileName(this, tr("Save Return File"), suggestion, tr("Return file (*.t26)"));
        // Cancelled in the dialog: neither the name nor a file has been touched yet.
        if (answer.isEmpty())
            return false;
        // "smith" becomes "smith.t26", while "SMITH.T26" is kept as typed.
        if (!answer.endsWith(QStringLiteral(".t26"), Qt::CaseInsensitive))
            answer += QStringLiteral(".t26");
        const QFileInfo chosen(answer);
        setReturnFile(&chosen);
    }
    QString written;
    const bool saved = saveReturn(written) == 0;
    path = written;
    if (!saved && named) {
        // A return that could not be written keeps no name of a file it is not in.
        setReturnFile(nullptr);
    }
    return saved;
}

int Form_Return::saveBeforeOutput(QString &path, bool ask)
{
    // The result is 1 when the file holds the current return and the output may go on, and 0
    // otherwise.
    if (!hasReturnFile()) {
        AppMsgInformation(tr("Please save tax return to a tax return file first by menu \"Start | Save\" or click "
                             "Save icon."),
                          this);
        return 0;
    }
    // Must come before isModified(), which compares documents and would miss a value still only on
    // the page.
    putdatatodoc();
    getReturnFilePath(path);
    if (!isModified())
        return 1;
    if (ask
        && !AppMsgQuestion(tr("Quorvin is going to save tax return file before generating the .pdf file.\n\n"
                              "Do you want to continue?"),
                           this))
        return 0;
    // Turns the status of saveReturn, where 0 is success, into this method's 1 for success.
    return saveReturn(path) == 0 ? 1 : 0;
}

bool Form_Return::queryClose(CString &path)
{
    // Stores the page in front first, so that its last edit counts as a change below. The method
    // returns true when the window may close.
    putdatatodoc();
    // A return without a file is asked about even when nothing has changed.
    if (!hasReturnFile() || isModified()) {
        const int answer = AppQuestionBox(tr("Do you want to save changed data to return file before closing?\n\n"
                                             "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
                                          this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return false;
        // A save that fails or is cancelled also stops the closing, so the data stays on screen.
        if (answer == QMessageBox::Yes && !saveReturnFile(path))
            return false;
    }
    // Done while the document still exists, because a pending edit is stored on the way.
    clearPages();
    return true;
}

// ------------------------------------------------------- document values

void Form_Return::getResultText(CString &text)
{
    // Without a document the text stays as the caller passed it.
    if (doc)
        text = IndividualTaxData::GetRefundOrBalanceText(*doc);
}

int Form_Return::getFormDataByFieldNum(int formType, int fieldNumber, CString &text, double *value)
{
    return doc ? doc->GetFormDataByFieldNum(ENUMTYPE_FORM(formType), fieldNumber, text, value) : 0;
}

QString Form_Return::formItemText(int formType, int fieldNumber)
{
    CString text;
    double value = 0;
    getFormDataByFieldNum(formType, fieldNumber, text, &value);
    return text.m_str;
}

bool Form_Return::getFormEntryId(bool flag, int formType, int *id)
{
    if (flag || !doc)
        return false;
    STRUCT_TAXFORM_ENTRY *entry = doc->FindForm(ENUMTYPE_FORM(formType), 0, false);
    if (!entry)
        return false;
    if (id)
        *id = entry->id;
    return true;
}

int GetFilingTypeName(int formType, CString &name)
{
    // Types not listed get "T2", so the name is set in each case.
    switch (formType) {
    case 140:
        name = "AT1";
        break;
    case 173:
        name = "T1135";
        break;
    case 191:
        name = "T106";
        break;
    case 193:
        name = "T1134";
        break;
    default:
        name = "T2";
        break;
    }
    return 0;
}

// ----------------------------------------------------------------- events

bool Form_Return::event(QEvent *e)
{
    if (e->type() == QEvent::Type(EVENTID_FORWARD_EDIT)) {
        // The event id alone does not prove the class, so the cast is checked before value() is
        // used as the form type.
        if (auto *forward = dynamic_cast<MyEvent *>(e)) {
            const int target = forward->value();
            const QString text = tr("Do you want to go to form [%1]?")
                                     .arg(QString::fromLatin1(getFormInfo(target).title));
            // Asked first because navigateToForm adds the form when the return does not have it
            // yet.
            if (AppMsgQuestion(text, this))
                navigateToForm(target);
        }
        return true;
    }
    if (e->type() == QEvent::Type(EVENTID_T183_REQUEST_ESIGN)) {
        requestT183CorpESignature();
        return true;
    }
    if (e->type() == QEvent::Type(EVENTID_T183_ESIGN_TIME)) {
        getT183CorpESignTime();
        return true;
    }
    return QWidget::event(e);
}

bool Form_Return::eventFilter(QObject *watched, QEvent *e)
{
    FolderView *tree = ui->treeFolderView;
    if (watched == tree->viewport() && e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        QTreeWidgetItem *item = tree->itemAt(help->pos());
        const QString caption = item ? item->text(0) : QString();
        // The tip appears only when the caption is cut off: one 300 pixels wide in a 200 pixel
        // item shows it, one of 150 hides it.
        if (item && QFontMetrics(tree->font()).horizontalAdvance(caption) > tree->visualItemRect(item).width())
            QToolTip::showText(help->globalPos(), caption, tree->viewport());
        else
            QToolTip::hideText();
        // The event ends here, so the view does not handle the tooltip as well.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Form_Return::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void Form_Return::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An empty setting gives 0, which setLeftPaneWidth replaces with the default width.
    setLeftPaneWidth(settingText(&CT2AppConfig::LeftPaneSize).toInt());
    if (!doc)
        return;
    doc->linkPriorYearGIFI();
    // Selecting the T2 form runs onFolderViewSelChange, which builds its pages. This happens on
    // each show event, not just the first.
    ui->treeFolderView->selectItemOf(FROM_FORM, doc->getFormData(FORM_T2, false));
}

// --------------------------------------------------------------- delegate

void TreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    // The base class paints the item as unselected, so the style adds no highlight of its own; the
    // selection is drawn over it below.
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_Selected))
        return;
    // The view uses the same painter for the other items, so the pen and render hint must not leak
    // out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The fill goes over the finished text and has to stay translucent: 40 of 255 on a dark base,
    // 25 on a light one.
    const int alpha = option.palette.color(QPalette::Base).lightness() <= 128 ? 40 : 25;
    painter->fillRect(option.rect.adjusted(2, 1, -2, -1), QColor(0, 120, 215, alpha));
    painter->setPen(QPen(QColor(0, 120, 212), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
}
