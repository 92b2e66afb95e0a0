#ifndef FOLDERVIEW_H
#define FOLDERVIEW_H

#include "document/formvisitors.h"
#include "document/taxformentries.h"
#include "windows/enumtypefrom.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

class CTaxData_Form;
class IndividualTaxData;
class QMenu;
class TaxData_TaxNote;

// A tree item with one untyped reference to what it stands for; the
// document owns that, never the tree.
class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem() = default;
    explicit TreeItem(const QString &caption, void *target = nullptr);

    void *getTarget() const { return m_target; }
    void setTarget(void *target) { m_target = target; }

private:
    void *m_target = nullptr;
};

// A child of "Tax Forms": the reference is the form entry.
class TreeItemForm : public TreeItem
{
public:
    TreeItemForm(const QString &caption, STRUCT_TAXFORM_ENTRY *entry) : TreeItem(caption, entry) {}
    STRUCT_TAXFORM_ENTRY *entry() const { return static_cast<STRUCT_TAXFORM_ENTRY *>(getTarget()); }
};

// A child of "GIFI Schedules": the reference is the schedule entry.
class TreeItemGifi : public TreeItem
{
public:
    TreeItemGifi(const QString &caption, STRUCT_GIFI_ENTRY *entry) : TreeItem(caption, entry) {}
    STRUCT_GIFI_ENTRY *entry() const { return static_cast<STRUCT_GIFI_ENTRY *>(getTarget()); }
};

// The navigation tree of a return window: five fixed groups filled from the
// return document and refreshed in place when its form set changes.
class FolderView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit FolderView(QWidget *parent = nullptr);
    ~FolderView() override;

    void setDocument(IndividualTaxData *doc);
    IndividualTaxData *document() const { return m_doc; }

    void refreshTaxForms();
    void refreshGifiSchedules();
    void refreshTaxNotes();
    void refreshFormCaptions();
    void refreshNoteCaptions();

    void selectItemOf(ENUMTYPE_FROM category, CTaxData_Form *data);
    QTreeWidgetItem *getSelectedItem() const;
    CTaxData_Form *getSelectedData(ENUMTYPE_FROM *category) const;
    bool removeSelectedItem();

    // The context menu for the selected item, owned by the caller; null when
    // that item has none.
    QMenu *createContextMenu();

    TreeItem *startItem() { return &m_startItem; }
    TreeItem *gifiGroup() { return &m_gifiGroup; }
    TreeItem *notesGroup() { return &m_notesGroup; }
    TreeItem *formsGroup() { return &m_formsGroup; }
    TreeItem *resultItem() { return &m_resultItem; }

public slots:
    void ShowContextMenu(const QPoint &pos);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void addGroup(TreeItem &group, const char *text);

    TreeItem m_startItem;
    TreeItem m_gifiGroup;
    TreeItem m_notesGroup;
    TreeItem m_formsGroup;
    TreeItem m_resultItem;
    IndividualTaxData *m_doc = nullptr;
};

// Refills a group in place, in step with the entries of a walk: the first
// items are reused in order, missing ones appended, surplus ones removed.
// An entry without a caption is left out.
template <class Base, class Entry, class Item>
class CPopGroupObj : public Base
{
public:
    using Caption = QString (*)(Entry *entry);

    CPopGroupObj(TreeItem *group, Caption caption) : m_group(group), m_caption(caption) {}

    bool onBegin(void *) override
    {
        m_cursor = m_group->childCount() > 0 ? m_group->child(0) : nullptr;
        return true;
    }
    bool visit(Entry *entry, void *) override
    {
        const QString caption = entry ? m_caption(entry) : QString();
        if (caption.isNull())
            return true;
        ++this->m_count;
        if (!m_cursor) {
            m_group->addChild(new Item(caption, entry));
            return true;
        }
        m_cursor->setText(0, caption);
        static_cast<TreeItem *>(m_cursor)->setTarget(entry);
        const int next = m_group->indexOfChild(m_cursor) + 1;
        m_cursor = next < m_group->childCount() ? m_group->child(next) : nullptr;
        return true;
    }
    bool onEnd(void *) override
    {
        const int surplus = m_cursor ? m_group->indexOfChild(m_cursor) : -1;
        while (surplus >= 0 && m_group->childCount() > surplus)
            delete m_group->takeChild(m_group->childCount() - 1);
        return true;
    }

private:
    TreeItem *m_group;
    Caption m_caption;
    QTreeWidgetItem *m_cursor = nullptr;
};

// The forms group: every form but the summaries, reached through "Result".
class CPopFormObj : public CPopGroupObj<CEnumTaxFormObj, STRUCT_TAXFORM_ENTRY, TreeItemForm>
{
public:
    explicit CPopFormObj(TreeItem *group);
};

// The GIFI group: every schedule but the prior-year copies.
class CPopGifiObj : public CPopGroupObj<CEnumTaxGIFIScheduleObj, STRUCT_GIFI_ENTRY, TreeItemGifi>
{
public:
    explicit CPopGifiObj(TreeItem *group);
};

// Appends one item per note; the group is emptied first by the caller.
class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    explicit CPopNoteObj(TreeItem *group) : m_group(group) {}
    bool visit(int number, TaxData_TaxNote *note, void *context) override;

private:
    TreeItem *m_group;
};

#endif
