/*
 * Fills and reads a navigation tree whose five top-level groups are members of the view, not heap
 * items. setDocument adds the groups and calls the refresh methods, which send visitors through
 * the document's entries; the form and GIFI visitors reuse existing children, while notes are
 * rebuilt from nothing. The selection is read back by comparing an item's parent with the groups
 * and casting its untyped target. Items only point to what the document owns, so they must be
 * refreshed when its set of entries changes.
 */
#include "windows/folderview.h"

#include "document/individualtaxdata.h"
#include "taxnote/taxdata_taxnote.h"
#include "windows/mainwindow.h"

#include <QMenu>

namespace {

// Kinds of MainWindow::addContextAction.
enum { MENU_FORMS_GROUP = 10, MENU_FORM = 11, MENU_NOTES_GROUP = 20, MENU_NOTE = 21 };

// The "Summary" and its prior-year copy are reached through "Result".
bool isLeftOutForm(ENUMTYPE_FORM formType)
{
    return formType == 11 || formType == 214;
}

bool isPriorYearGifi(ENUMTYPE_GIFI gifiType)
{
    return gifiType == GIFI_BALANCE_PRIORYEAR || gifiType == GIFI_NONFARM_INCOME_PRIORYEAR
           || gifiType == GIFI_FARM_INCOME_PRIORYEAR;
}

// Never null: a null caption leaves the entry out of the tree.
QString formCaption(STRUCT_TAXFORM_ENTRY *entry)
{
    QString caption = QLatin1String("");
    IndividualTaxData::GetFormEntryCaption(entry, caption);
    return caption;
}

QString gifiCaption(const STRUCT_GIFI_ENTRY *entry)
{
    return QString::fromLatin1(getGIFIInfo(entry->gifiType).title);
}

QString noteCaption(TaxData_TaxNote *note)
{
    CString name;
    if (note)
        note->GetDisplayName(name);
    return name.m_str;
}

// Takes out and deletes the children of the group from index on.
void dropChildrenFrom(QTreeWidgetItem *group, int index)
{
    // Works from the end, so the indexes of the children that stay do not shift. takeChild() hands
    // ownership over, hence the delete.
    while (group->childCount() > index)
        delete group->takeChild(group->childCount() - 1);
}

} // namespace

TreeItem::TreeItem(const QString &caption, void *target)
    : m_target(target)
{
    setText(0, caption);
}

FolderView::FolderView(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With this policy Qt emits customContextMenuRequested instead of calling contextMenuEvent().
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView()
{
    // The groups are members: take them out before the view would delete them.
    while (topLevelItemCount() > 0)
        takeTopLevelItem(0);
}

void FolderView::addGroup(TreeItem &group, const char *text)
{
    group.setText(0, tr(text));
    QFont bold = font();
    // 75 is QFont::Bold on the weight scale of 0 to 99.
    bold.setWeight(75);
    group.setFont(0, bold);
    addTopLevelItem(&group);
}

void FolderView::setDocument(IndividualTaxData *doc)
{
    m_doc = doc;
    if (!m_doc)
        return;
    // The order of the calls is the order of the groups on screen. Each group is added before
    // setExpanded(), which has no effect on an item outside a view.
    addGroup(m_startItem, QT_TR_NOOP("Start"));
    addGroup(m_gifiGroup, QT_TR_NOOP("GIFI Schedules"));
    refreshGifiSchedules();
    m_gifiGroup.setExpanded(true);
    addGroup(m_notesGroup, QT_TR_NOOP("Tax Notes"));
    refreshTaxNotes();
    m_notesGroup.setExpanded(true);
    addGroup(m_formsGroup, QT_TR_NOOP("Tax Forms"));
    refreshTaxForms();
    m_formsGroup.setExpanded(true);
    addGroup(m_resultItem, QT_TR_NOOP("Result"));
}

void FolderView::refreshTaxForms()
{
    if (!m_doc)
        return;
    // Existing items are matched to entries by position, so after a refresh an item may stand for
    // another form. Do not keep an item pointer as a handle to a form.
    CPopFormObj visitor(&m_formsGroup);
    m_doc->EnumTaxForms(visitor, nullptr);
}

void FolderView::refreshGifiSchedules()
{
    if (!m_doc)
        return;
    CPopGifiObj visitor(&m_gifiGroup);
    m_doc->EnumGIFISchedules(visitor, nullptr);
}

void FolderView::refreshTaxNotes()
{
    // Emptied before the check for a document, so that without one no old notes stay on show.
    dropChildrenFrom(&m_notesGroup, 0);
    if (!m_doc)
        return;
    CPopNoteObj visitor(&m_notesGroup);
    m_doc->EnumTaxNotes(visitor, nullptr);
}

void FolderView::refreshFormCaptions()
{
    // Reads through the entry pointers already held, so it is valid only while the set of forms is
    // unchanged; otherwise refreshTaxForms is the one to call.
    for (int i = 0; i < m_formsGroup.childCount(); ++i)
        if (auto *item = dynamic_cast<TreeItemForm *>(m_formsGroup.child(i)))
            item->setText(0, formCaption(item->entry()));
}

void FolderView::refreshNoteCaptions()
{
    for (int i = 0; i < m_notesGroup.childCount(); ++i)
        if (auto *item = dynamic_cast<TreeItem *>(m_notesGroup.child(i)))
            item->setText(0, noteCaption(static_cast<TaxData_TaxNote *>(item->getTarget())));
}

// Finds the item by its data pointer. When nothing matches, or for another category such as
// FROM_TAXNOTE, the first form is selected, and without any forms the selection is cleared.
void FolderView::selectItemOf(ENUMTYPE_FROM category, CTaxData_Form *data)
{
    if (category == FROM_FORM) {
        for (int i = 0; i < m_formsGroup.childCount(); ++i) {
            auto *item = dynamic_cast<TreeItemForm *>(m_formsGroup.child(i));
            if (item && item->entry() && item->entry()->data == data) {
                setCurrentItem(item);
                return;
            }
        }
    } else if (category == FROM_GIFI) {
        for (int i = 0; i < m_gifiGroup.childCount(); ++i) {
            auto *item = dynamic_cast<TreeItemGifi *>(m_gifiGroup.child(i));
            if (item && item->entry() && item->entry()->data == data) {
                setCurrentItem(item);
                return;
            }
        }
    }
    if (m_formsGroup.childCount() > 0) {
        setCurrentItem(m_formsGroup.child(0));
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
}

QTreeWidgetItem *FolderView::getSelectedItem() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

// The parent group decides which type the untyped target has. With no selection, or on a top-level
// item, the result is null and the category FROM_NONE.
CTaxData_Form *FolderView::getSelectedData(ENUMTYPE_FROM *category) const
{
    ENUMTYPE_FROM found = FROM_NONE;
    CTaxData_Form *data = nullptr;
    QTreeWidgetItem *item = getSelectedItem();
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (parent == &m_formsGroup) {
        if (auto *form = dynamic_cast<TreeItemForm *>(item); form && form->entry()) {
            found = FROM_FORM;
            data = form->entry()->data;
        }
    } else if (parent == &m_gifiGroup) {
        if (auto *gifi = dynamic_cast<TreeItemGifi *>(item); gifi && gifi->entry()) {
            found = FROM_GIFI;
            data = gifi->entry()->data;
        }
    } else if (parent == &m_notesGroup) {
        if (auto *note = dynamic_cast<TreeItem *>(item); note && note->getTarget()) {
            found = FROM_TAXNOTE;
            // The target was stored as a TaxData_TaxNote pointer and must be cast back to that
            // type first; only then is the conversion to the base class valid.
            data = static_cast<TaxData_TaxNote *>(note->getTarget());
        }
    }
    if (category)
        *category = found;
    return data;
}

bool FolderView::removeSelectedItem()
{
    QTreeWidgetItem *item = getSelectedItem();
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    // Top-level items have no parent and are refused, which also keeps the member groups from
    // being deleted. Only the tree item goes; removing the object from the document is up to the
    // caller.
    if (!parent)
        return false;
    delete parent->takeChild(parent->indexOfChild(item));
    return true;
}

QMenu *FolderView::createContextMenu()
{
    QTreeWidgetItem *item = getSelectedItem();
    // The menu's actions come from the main window, so there is no menu when the view sits in
    // another top-level window.
    auto *mainWindow = qobject_cast<MainWindow *>(window());
    if (!item || !mainWindow)
        return nullptr;
    QTreeWidgetItem *parent = item->parent();
    const char *title = nullptr;
    int kind = 0;
    if (item == &m_formsGroup) {
        title = QT_TR_NOOP("Forms menu");
        kind = MENU_FORMS_GROUP;
    } else if (parent == &m_formsGroup || parent == &m_gifiGroup) {
        title = QT_TR_NOOP("Form menu");
        kind = MENU_FORM;
    } else if (item == &m_notesGroup) {
        title = QT_TR_NOOP("Forms menu");
        kind = MENU_NOTES_GROUP;
    } else if (parent == &m_notesGroup) {
        title = QT_TR_NOOP("Form menu");
        kind = MENU_NOTE;
    } else {
        return nullptr;
    }
    auto *menu = new QMenu(tr(title), this);
    mainWindow->addContextAction(kind, menu);
    return menu;
}

void FolderView::ShowContextMenu(const QPoint &pos)
{
    QMenu *menu = createContextMenu();
    if (!menu)
        return;
    // exec() returns once the menu has closed, so it can be deleted right after. The position is
    // relative to the viewport, not to the whole view.
    menu->exec(viewport()->mapToGlobal(pos));
    delete menu;
}

void FolderView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
}

// ------------------------------------------------------------- visitors

CPopFormObj::CPopFormObj(TreeItem *group)
    : CPopGroupObj(group, [](STRUCT_TAXFORM_ENTRY *entry) {
        // The null string makes visit() skip the entry without counting it.
        return isLeftOutForm(entry->formType) ? QString() : formCaption(entry);
    })
{
}

CPopGifiObj::CPopGifiObj(TreeItem *group)
    : CPopGroupObj(group, [](STRUCT_GIFI_ENTRY *entry) {
        return isPriorYearGifi(entry->gifiType) ? QString() : gifiCaption(entry);
    })
{
}

bool CPopNoteObj::visit(int, TaxData_TaxNote *note, void *)
{
    ++m_count;
    m_group->addChild(new TreeItem(noteCaption(note), note));
    return true;
}
