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
class GroupRefill
{
public:
    explicit GroupRefill(TreeItem *group) : m_group(group) {}
    void begin();
    template <class Item, class Entry>
    void put(const QString &caption, Entry *entry)
    {
        if (!m_cursor) {
            m_group->addChild(new Item(caption, entry));
            return;
        }
        reuse(caption, entry);
    }
    void end();

private:
    void reuse(const QString &caption, void *entry);

    TreeItem *m_group;
    QTreeWidgetItem *m_cursor = nullptr;
};

class CPopFormObj : public CEnumTaxFormObj
{
public:
    explicit CPopFormObj(TreeItem *group) : m_refill(group) {}
    bool onBegin(void *context) override;
    bool visit(STRUCT_TAXFORM_ENTRY *entry, void *context) override;
    bool onEnd(void *context) override;

private:
    GroupRefill m_refill;
};

class CPopGifiObj : public CEnumTaxGIFIScheduleObj
{
public:
    explicit CPopGifiObj(TreeItem *group) : m_refill(group) {}
    bool onBegin(void *context) override;
    bool visit(STRUCT_GIFI_ENTRY *entry, void *context) override;
    bool onEnd(void *context) override;

private:
    GroupRefill m_refill;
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
