/*
 * Checks the tree that lists the contents of a return: its groups, the captions below them, its
 * selection, its context menu and how it follows the document. The tests build an
 * IndividualTaxData in memory, hand it to a FolderView through setDocument() and read the tree
 * items back. The refresh tests then change the document behind the tree's back and call the
 * matching refresh method, which has to bring the rows in line again. Rows are addressed by
 * position, so the order in which forms are added to the document decides what each check looks
 * at. The document is declared before the tree, so it is destroyed after it.
 */
#include "windows/folderview.h"

#include "apphome.h"
#include "returnwindowfixture.h"

#include "document/individualtaxdata.h"
#include "document/t2allprovtaxmgr.h"
#include "forms/taxdataform.h"
#include "shell/tabwndapp.h"
#include "taxnote/taxdata_taxnote.h"
#include "windows/mainwindow.h"

#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

// Form types are plain numbers cast to the enumeration. The expectations pass the same numbers to
// title(), so title(12) is the caption of kSch8.
const ENUMTYPE_FORM kT2 = ENUMTYPE_FORM(1);
const ENUMTYPE_FORM kSch1 = ENUMTYPE_FORM(2);
const ENUMTYPE_FORM kSch8 = ENUMTYPE_FORM(12);
const ENUMTYPE_FORM kSummary = ENUMTYPE_FORM(11);
const ENUMTYPE_FORM kSummaryPriorYear = ENUMTYPE_FORM(214);

QStringList childCaptions(QTreeWidgetItem *group)
{
    QStringList out;
    for (int i = 0; i < group->childCount(); ++i)
        out << group->child(i)->text(0);
    return out;
}

// Returns the item pointers themselves, so that a test can tell a reused item from a new one with
// the same caption. After a refresh some of them may be gone, so they are good for comparing, not
// for reading.
QList<QTreeWidgetItem *> childItems(QTreeWidgetItem *group)
{
    QList<QTreeWidgetItem *> out;
    for (int i = 0; i < group->childCount(); ++i)
        out << group->child(i);
    return out;
}

// Takes the title from the same form table for each type, so the expectations do not repeat the
// wording of the titles.
QString title(int formType)
{
    return QString::fromLatin1(getFormInfo(formType).title);
}

// A return with a few forms, in this order: T2, Schedule 1, Schedule 8.
std::unique_ptr<IndividualTaxData> smallReturn()
{
    std::unique_ptr<IndividualTaxData> doc(new IndividualTaxData);
    doc->createProvincialManagers();
    // The order counts: tests take row 0 for the T2, row 1 for Schedule 1 and row 2 for Schedule
    // 8.
    doc->AddForm(kT2, false, 0);
    doc->AddForm(kSch1, false, 0);
    doc->AddForm(kSch8, false, 0);
    return doc;
}

// A federal form of which a return may hold several copies.
ENUMTYPE_FORM federalMultiForm(IndividualTaxData &probe)
{
    // Takes the first type of the table that passes both checks below. ENUMTYPE_FORM_NONE means
    // that none did, and the caller has to handle that.
    for (int i = 0; i < Multi_Forms_Num; ++i) {
        const ENUMTYPE_FORM type = ENUMTYPE_FORM(Multi_Forms_Info[i]);
        // A province other than 0 marks a provincial form, which is passed over.
        if (getFormProv(type) != 0)
            continue;
        // Being in the table does not prove that the form can be made, so one is created to find
        // out. It is removed again at once, because the caller goes on using the same document as
        // its return.
        if (CTaxData_Form *form = probe.CreateForm(type, false, false)) {
            probe.RemoveForm(form, false);
            return type;
        }
    }
    return ENUMTYPE_FORM_NONE;
}

} // namespace

// Each slot builds its own document and tree, so the slots can run in any order after
// initTestCase(). A slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class TestFolderView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void groupsInOrderBoldAndExpanded();
    void leftOutEntries();
    void captions_data();
    void captions();
    void refreshAfterAddReusesItems();
    void refreshAfterRemoveShiftsCaptions();
    void refreshTaxNotesRebuilds();
    void selectItemOfFallsBack();
    void selectedData_data();
    void selectedData();
    void removeSelectedItem();
    void contextMenu_data();
    void contextMenu();
    void noDocumentLeavesTreeEmpty();
};

void TestFolderView::initTestCase()
{
    // When this fails, Qt Test runs none of the other slots.
    QVERIFY(usePagedPlugin(QStringLiteral(PAGED_PLUGIN_DIR)));
}

void TestFolderView::groupsInOrderBoldAndExpanded()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    const QStringList expected{"Start", "GIFI Schedules", "Tax Notes", "Tax Forms", "Result"};
    // Runs parallel to the captions above: the entry at index i belongs to the group at index i.
    // The three groups that can hold children start open, the two single entries do not.
    const QList<bool> expanded{false, true, true, true, false};
    QCOMPARE(tree.topLevelItemCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QTreeWidgetItem *group = tree.topLevelItem(i);
        QCOMPARE(group->text(0), expected.at(i));
        // 75 is the value of QFont::Bold on the weight scale from 0 to 99.
        QCOMPARE(group->font(0).weight(), 75);
        QCOMPARE(group->isExpanded(), expanded.at(i));
    }
    // Start and Result are entries in their own right, not groups, so they stay without children.
    QCOMPARE(tree.startItem()->childCount(), 0);
    QCOMPARE(tree.resultItem()->childCount(), 0);
    // The parentheses around the list keep the preprocessor from taking its commas for separators
    // of macro arguments.
    QCOMPARE(childCaptions(tree.formsGroup()), (QStringList{title(1), title(2), title(12)}));
}

void TestFolderView::leftOutEntries()
{
    auto doc = smallReturn();
    // Both summaries are forms of the document, yet they get no row: five forms in the list, three
    // rows in the group.
    doc->AddForm(kSummary, false, 0);
    doc->AddForm(kSummaryPriorYear, false, 0);
    // Four schedules go in and one row comes out, since the three prior-year types are left out of
    // the tree.
    for (ENUMTYPE_GIFI type : {GIFI_BALANCE, GIFI_BALANCE_PRIORYEAR, GIFI_NONFARM_INCOME_PRIORYEAR,
                               GIFI_FARM_INCOME_PRIORYEAR})
        doc->AddGIFISchedule(type, 0);
    FolderView tree;
    tree.setDocument(doc.get());
    QCOMPARE(childCaptions(tree.formsGroup()), (QStringList{title(1), title(2), title(12)}));
    QCOMPARE(childCaptions(tree.gifiGroup()), QStringList{QStringLiteral("Sch. 100 - Balance Sheet Information")});
}

void TestFolderView::captions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("two non-farm statements share their caption") << "gifi";
    QTest::addRow("a multi-copy form shows title, name and id") << "multi";
}

void TestFolderView::captions()
{
    QFETCH(QString, kind);
    auto doc = smallReturn();
    FolderView tree;
    if (kind == QLatin1String("gifi")) {
        // The document takes a second schedule of this type, and the caption carries no number or
        // id to tell the two apart.
        doc->AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
        doc->AddGIFISchedule(GIFI_NONFARM_INCOME, 0);
        tree.setDocument(doc.get());
        const QString caption = QStringLiteral("Sch. 125 - Non-Farm Income Statement");
        QCOMPARE(childCaptions(tree.gifiGroup()), (QStringList{caption, caption}));
        return;
    }
    // The document that becomes the return also serves as the probe, which works because the trial
    // form is removed from it.
    const ENUMTYPE_FORM multi = federalMultiForm(*doc);
    // Without such a form there is nothing to check, so the row counts as skipped rather than
    // failed. QSKIP also leaves the function.
    if (multi == ENUMTYPE_FORM_NONE)
        QSKIP("the federal factory makes no multi-copy form");
    STRUCT_TAXFORM_ENTRY *entry = doc->AddForm(multi, false, 0);
    QVERIFY(entry);
    tree.setDocument(doc.get());
    CString name;
    entry->data->GetDisplayName(name);
    // With title A, name B and id 3 this gives "A - B (3)"; without a name it is just "A". The
    // first arg() fills %1 and %2 together, the second one then fills %3.
    const QString expected = name.IsEmpty() ? title(multi)
                                            : QStringLiteral("%1 - %2 (%3)").arg(title(multi), name.m_str).arg(entry->id);
    // AddForm() put the new form behind the three others, so its row is the last.
    QCOMPARE(childCaptions(tree.formsGroup()).last(), expected);
}

void TestFolderView::refreshAfterAddReusesItems()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    tree.formsGroup()->setExpanded(false);
    // Taken before the change, to find out afterwards which items survived.
    const QList<QTreeWidgetItem *> before = childItems(tree.formsGroup());
    // A form added at the front: every caption moves down one row.
    STRUCT_TAXFORM_ENTRY *added = doc->AddForm(ENUMTYPE_FORM(4), false, 0);
    QVERIFY(added);
    // AddForm() appends, so the new entry is moved from the end to index 0. The list then reads 4,
    // 1, 2, 12.
    doc->m_formList.move(doc->m_formList.size() - 1, 0);
    tree.refreshTaxForms();
    const QList<QTreeWidgetItem *> after = childItems(tree.formsGroup());
    QCOMPARE(after.size(), 4);
    // The three old items keep rows 0 to 2 and one new item follows them. An item thus belongs to
    // a row, not to a form: the one that showed the T2 now shows form 4.
    QCOMPARE(after.mid(0, 3), before);
    QCOMPARE(childCaptions(tree.formsGroup()), (QStringList{title(4), title(1), title(2), title(12)}));
    // Captions alone are not enough. The reused item must also point to the new entry, or a click
    // on it would lead to the wrong form.
    QCOMPARE(static_cast<TreeItemForm *>(after.first())->entry(), added);
}

void TestFolderView::refreshAfterRemoveShiftsCaptions()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    const QList<QTreeWidgetItem *> before = childItems(tree.formsGroup());
    // Removes the middle one of three forms, so the row behind it has to move up.
    doc->RemoveForm(doc->getFormData(kSch1, false), true);
    tree.refreshTaxForms();
    QCOMPARE(childCaptions(tree.formsGroup()), (QStringList{title(1), title(12)}));
    // The item of row 1 now shows Schedule 8 and the surplus third item is gone. The old list is
    // cut to two because its last pointer may no longer be valid.
    QCOMPARE(childItems(tree.formsGroup()), before.mid(0, 2));
}

void TestFolderView::refreshTaxNotesRebuilds()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    // The group exists even while the return has no notes.
    QCOMPARE(tree.notesGroup()->childCount(), 0);
    TaxData_TaxNote *first = doc->AddTaxNote(0);
    doc->AddTaxNote(0);
    tree.refreshTaxNotes();
    QCOMPARE(tree.notesGroup()->childCount(), 2);
    // The order of the rows follows the order in which the notes were added, so the first row must
    // point to the first note. Both sides are void pointers, so this compares addresses.
    QCOMPARE(static_cast<TreeItem *>(tree.notesGroup()->child(0))->getTarget(), static_cast<void *>(first));
    // Captions only: no item comes or goes.
    QTreeWidgetItem *item = tree.notesGroup()->child(0);
    // A wrong text is planted to prove that the caption is written anew. The same pointer
    // afterwards proves that the item itself was kept.
    item->setText(0, QStringLiteral("stale"));
    tree.refreshNoteCaptions();
    QCOMPARE(tree.notesGroup()->child(0), item);
    QVERIFY(item->text(0) != QLatin1String("stale"));
}

void TestFolderView::selectItemOfFallsBack()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    // Schedule 8 was added third, which makes it child 2.
    tree.selectItemOf(FROM_FORM, doc->getFormData(kSch8, false));
    QCOMPARE(tree.getSelectedItem(), tree.formsGroup()->child(2));

    // This form belongs to no return, so no row can match it and the first form is selected
    // instead.
    CTaxData_Form outsider;
    tree.selectItemOf(FROM_FORM, &outsider);
    QCOMPARE(tree.getSelectedItem(), tree.formsGroup()->child(0));

    // A return without forms has no first form to fall back on, so the selection must end up
    // empty.
    IndividualTaxData empty;
    FolderView emptyTree;
    emptyTree.setDocument(&empty);
    // Selecting something first makes the check meaningful: the null afterwards must come from
    // clearing, not from a tree in which nothing was ever selected.
    emptyTree.setCurrentItem(emptyTree.startItem());
    emptyTree.selectItemOf(FROM_FORM, nullptr);
    QCOMPARE(emptyTree.getSelectedItem(), nullptr);
    QCOMPARE(emptyTree.currentItem(), nullptr);
}

// The category travels as an int, a type that QTest columns know without a metatype declaration.
// Both the group row and the row without a selection expect FROM_NONE.
void TestFolderView::selectedData_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<int>("category");
    QTest::addRow("form") << "form" << int(FROM_FORM);
    QTest::addRow("GIFI schedule") << "gifi" << int(FROM_GIFI);
    QTest::addRow("note") << "note" << int(FROM_TAXNOTE);
    QTest::addRow("group item") << "group" << int(FROM_NONE);
    QTest::addRow("nothing selected") << "none" << int(FROM_NONE);
}

void TestFolderView::selectedData()
{
    QFETCH(QString, select);
    QFETCH(int, category);
    auto doc = smallReturn();
    // AddGIFISchedule() returns a list entry that holds the form in its data member, while
    // AddTaxNote() returns the note itself.
    CTaxData_Form *gifi = doc->AddGIFISchedule(GIFI_BALANCE, 0)->data;
    CTaxData_Form *note = doc->AddTaxNote(0);
    FolderView tree;
    tree.setDocument(doc.get());
    // Stays null for "group" and "none". The latter sets no current item, so it relies on
    // setDocument() selecting nothing.
    CTaxData_Form *expected = nullptr;
    if (select == QLatin1String("form")) {
        tree.setCurrentItem(tree.formsGroup()->child(1));
        expected = doc->getFormData(kSch1, false);
    } else if (select == QLatin1String("gifi")) {
        tree.setCurrentItem(tree.gifiGroup()->child(0));
        expected = gifi;
    } else if (select == QLatin1String("note")) {
        tree.setCurrentItem(tree.notesGroup()->child(0));
        expected = note;
    } else if (select == QLatin1String("group")) {
        tree.setCurrentItem(tree.formsGroup());
    }
    // Starts with a value other than FROM_NONE, so that the rows expecting FROM_NONE fail if the
    // call leaves the variable alone.
    ENUMTYPE_FROM found = FROM_FORM;
    QCOMPARE(tree.getSelectedData(&found), expected);
    QCOMPARE(int(found), category);
}

void TestFolderView::removeSelectedItem()
{
    auto doc = smallReturn();
    FolderView tree;
    tree.setDocument(doc.get());
    // A group is not removable: the call returns false and the three rows stay.
    tree.setCurrentItem(tree.formsGroup());
    QVERIFY(!tree.removeSelectedItem());
    QCOMPARE(tree.formsGroup()->childCount(), 3);
    tree.setCurrentItem(tree.formsGroup()->child(1));
    // Here the tree updates itself; no refresh call is needed after the removal.
    QVERIFY(tree.removeSelectedItem());
    QCOMPARE(childCaptions(tree.formsGroup()), (QStringList{title(1), title(12)}));
}

void TestFolderView::contextMenu_data()
{
    // An empty menuTitle stands for "no menu at all" in the rows below.
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("menuTitle");
    QTest::addColumn<QString>("entry");
    QTest::addRow("forms group") << "forms" << "Forms menu" << "Add a Tax Form ...";
    QTest::addRow("form") << "form" << "Form menu" << "Remove Selected Form/Slip";
    QTest::addRow("GIFI schedule") << "gifi" << "Form menu" << "Remove Selected Form/Slip";
    QTest::addRow("notes group") << "notes" << "Forms menu" << "Add a Tax Note";
    QTest::addRow("note") << "note" << "Form menu" << "Remove Selected Form/Slip";
    QTest::addRow("start item: none") << "start" << QString() << QString();
    QTest::addRow("GIFI group: none") << "gifigroup" << QString() << QString();
    QTest::addRow("result item: none") << "result" << QString() << QString();
    QTest::addRow("no selection: none") << "none" << QString() << QString();
}

void TestFolderView::contextMenu()
{
    QFETCH(QString, select);
    QFETCH(QString, menuTitle);
    QFETCH(QString, entry);
    auto doc = smallReturn();
    // One schedule and one note are needed so that child(0) exists in both groups when the map is
    // built.
    doc->AddGIFISchedule(GIFI_BALANCE, 0);
    doc->AddTaxNote(0);
    MainWindow mainWindow(GetTabWndApp(), nullptr);
    // The tree belongs to the main window, which deletes it. The document was declared earlier and
    // so is still there at that moment.
    auto *tree = new FolderView(&mainWindow);
    tree->setDocument(doc.get());
    const QMap<QString, QTreeWidgetItem *> items{
        {"forms", tree->formsGroup()},       {"form", tree->formsGroup()->child(0)},
        {"gifi", tree->gifiGroup()->child(0)}, {"notes", tree->notesGroup()},
        {"note", tree->notesGroup()->child(0)}, {"start", tree->startItem()},
        {"gifigroup", tree->gifiGroup()},     {"result", tree->resultItem()}};
    // "none" is not a key of the map, so that row asks for the menu without a current item.
    if (items.contains(select))
        tree->setCurrentItem(items.value(select));
    // The caller owns the menu that is returned. It is destroyed before the main window, as it was
    // declared after it.
    std::unique_ptr<QMenu> menu(tree->createContextMenu());
    if (menuTitle.isEmpty()) {
        // The answer for such items is a null pointer, not a menu without entries.
        QVERIFY(!menu);
        return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->title(), menuTitle);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), entry);
}

void TestFolderView::noDocumentLeavesTreeEmpty()
{
    FolderView tree;
    // Without a document not even the groups are created, so the three refresh calls must cope
    // with groups that are not there.
    tree.setDocument(nullptr);
    tree.refreshTaxForms();
    tree.refreshGifiSchedules();
    tree.refreshTaxNotes();
    QCOMPARE(tree.topLevelItemCount(), 0);
    // Preset to another value to show that the category is reset to FROM_NONE even without a
    // document.
    ENUMTYPE_FROM category = FROM_FORM;
    QCOMPARE(tree.getSelectedData(&category), nullptr);
    QCOMPARE(int(category), int(FROM_NONE));
    QVERIFY(!tree.createContextMenu());
}

// The class with Q_OBJECT is declared in a source file instead of a header, so its moc output has
// to be included below.
QUORVIN_ISOLATED_APP_TEST_MAIN(TestFolderView)
#include "tst_folderview.moc"
