/*
 * Drives the dialog for adding a tax form through its named child widgets and checks what it shows
 * and what it reports once closed. The helpers read the list either as titles or as form ids, with
 * entry 0 being the prompt whose id is 0. The filter text outlives a dialog, so init() empties it
 * before a test or data row starts. The tests then cover the layout, the forms offered and
 * withheld, the filter, the quick buttons, OK, and the two ways of dismissing the dialog. The
 * outcome is read from result(), getSelectedFormType() and m_bOpeningBalance.
 */
#include "windows/addtaxformdlg.h"

#include "widgetchecks.h"

#include "forms/formregistry.h"
#include "widgets/t2combobox.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const char kSch8Title[] = "Schedule 8 - Capital Cost Allowance";
const char kSch6Title[] = "Schedule 6 - Summary Of Dispositions Of Capital Property";

// The lookup goes by object name, so the names in the dialog are part of what these tests rely on.
// Renaming a widget there means changing it here too.
CT2ComboBox *formList(AddTaxFormDlg &dlg)
{
    return dlg.findChild<CT2ComboBox *>("cmbTaxForms");
}

QLineEdit *filterEdit(AddTaxFormDlg &dlg)
{
    return dlg.findChild<QLineEdit *>("edtFilter");
}

// Entries come in list order with the prompt first, so index i here and index i in formIds()
// describe the same entry.
QStringList titles(AddTaxFormDlg &dlg)
{
    QStringList out;
    CT2ComboBox *list = formList(dlg);
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

QList<int> formIds(AddTaxFormDlg &dlg)
{
    QList<int> out;
    CT2ComboBox *list = formList(dlg);
    for (int i = 0; i < list->count(); ++i)
        out << list->itemData(i).toInt();
    return out;
}

// click() runs the connected slots before it returns, so the dialog's result can be read straight
// after this call.
void pressDialogButton(AddTaxFormDlg &dlg, QDialogButtonBox::StandardButton which)
{
    dlg.findChild<QDialogButtonBox *>("buttonBox")->button(which)->click();
}

// Starts each case from an empty filter, which the dialogs of a run share.
void clearSharedFilter()
{
    // The Clear button of a throwaway dialog does the reset, so this leans on the behaviour that
    // filterSurvivesForTheNextDialog() checks: a cleared filter also carries over to later
    // dialogs.
    AddTaxFormDlg dlg;
    dlg.findChild<QPushButton *>("btnClear")->click();
}
} // namespace

class TestAddTaxFormDlg : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and before each of its data rows, so one
    // row's filter cannot narrow the list of the next.
    void init() { clearSharedFilter(); }
    void layout();
    void listHoldsFederalAndEveryProvince();
    void neverOffered_data();
    void neverOffered();
    void filter_data();
    void filter();
    void filterSurvivesForTheNextDialog();
    void quickButtons_data();
    void quickButtons();
    void okTakesTheCurrentEntry();
    void cancelOrCloseChoosesNothing_data();
    void cancelOrCloseChoosesNothing();
};

void TestAddTaxFormDlg::layout()
{
    AddTaxFormDlg dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Add a Tax Form"));
    QCOMPARE(dlg.font().pointSize(), 10);
    checkSeparators(dlg, {"line"});
    checkWidgets(dlg, {
                          {"label_3", "QLabel", "Quick options, otherwise use the listbox underneath."},
                          {"btnAddSch101", "QPushButton", "Add GIFI Sch101"},
                          {"btnAddSch7", "QPushButton", "Add Sch. 7"},
                          {"btnAddSch8", "QPushButton", "Add  Sch. 8"},
                          {"btnAddSch23", "QPushButton", "Add  Sch. 23"},
                          {"btnAddSch50", "QPushButton", "Add Sch. 50"},
                          {"btnAddSch3", "QPushButton", "Add Sch. 3"},
                          {"btnAddSch4", "QPushButton", "Add Sch. 4"},
                          {"label", "QLabel", "Filter the tax forms by part of form number, name, or description"},
                          {"edtFilter", "QLineEdit", nullptr},
                          {"btnClear", "QPushButton", "Clear"},
                          {"label_2", "QLabel", "Choose a tax form type and click 'OK' button to add to return"},
                          {"cmbTaxForms", "CT2ComboBox", nullptr},
                      });
    auto *box = dlg.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(box->centerButtons());

    // Each step asks for the direct neighbour in the tab order, so the chain must run
    // btnAddSch101, edtFilter, cmbTaxForms, btnClear with nothing in between. A widget inserted
    // between two of them fails the comparison.
    QWidget *chain = dlg.findChild<QWidget *>("btnAddSch101");
    for (const char *next : {"edtFilter", "cmbTaxForms", "btnClear"}) {
        chain = chain->nextInFocusChain();
        QCOMPARE(chain->objectName(), QString::fromLatin1(next));
    }
}

void TestAddTaxFormDlg::listHoldsFederalAndEveryProvince()
{
    AddTaxFormDlg dlg;
    const QList<int> ids = formIds(dlg);
    QCOMPARE(formList(dlg)->currentIndex(), 0);
    QCOMPARE(titles(dlg).first(), QStringLiteral("Choose a Form Type"));
    QCOMPARE(ids.first(), 0);
    // Each entry shows its own form's title.
    for (int i = 1; i < ids.size(); ++i)
        QCOMPARE(titles(dlg)[i], QString::fromLatin1(getFormInfo(ids[i]).title));
    // Schedule 8, then forms of Alberta, Quebec and Yukon, whatever the return.
    QVERIFY(ids.contains(12));
    // Counts provinces, not forms. For each province the loop takes the first form that has not
    // expired, requires it in the list, and breaks, so a province adds at most 1. One without a
    // table, or with nothing but expired forms, adds 0 and would leave the total below 13.
    int provinces = 0;
    for (int province = 1; province < ENUMTYPE_PROVINCE_COUNT; ++province) {
        const STRUCT_PROV_FORMS_INFO &list = Province_Forms_Info[province];
        for (int i = 0; list.forms && i < list.count; ++i) {
            if (IsFormExpired(ENUMTYPE_FORM(list.forms[i].formId)))
                continue;
            QVERIFY2(ids.contains(list.forms[i].formId), qPrintable(QString::number(list.forms[i].formId)));
            ++provinces;
            break;
        }
    }
    QCOMPARE(provinces, 13);
}

// The filters are chosen to match titles of withheld forms: "T2" is part of "T2 General", for
// instance. Rebuilding the list for a filter must not bring back what the full list leaves out.
void TestAddTaxFormDlg::neverOffered_data()
{
    QTest::addColumn<QString>("filter");
    QTest::newRow("no filter") << QString();
    QTest::newRow("T2") << QStringLiteral("T2");
    QTest::newRow("Summary") << QStringLiteral("Summary");
}

void TestAddTaxFormDlg::neverOffered()
{
    QFETCH(QString, filter);
    AddTaxFormDlg dlg;
    filterEdit(dlg)->setText(filter);
    const QList<int> ids = formIds(dlg);
    // These ids must be absent whether or not they have expired, which is why they are checked
    // apart from the loop over expired forms below.
    for (int always : {1, 9, 11, 214})
        QVERIFY2(!ids.contains(always), qPrintable(QString::number(always)));
    QVERIFY(!titles(dlg).contains(QStringLiteral("T2 General")));
    // Expired forms, federal and provincial alike.
    int expiredProvincial = 0;
    for (int id = 1; id < ENUMTYPE_FORM_COUNT; ++id) {
        if (!IsFormExpired(ENUMTYPE_FORM(id)))
            continue;
        QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
        if (getFormProv(ENUMTYPE_FORM(id)) > 0)
            ++expiredProvincial;
    }
    // Guards the loop against passing on nothing: at least one expired form must belong to a
    // province, or the provincial half of the check would have tested no form.
    QVERIFY(expiredProvincial > 0);
}

// "kept" lists titles that must survive the filter and "dropped" titles that must go; neither
// needs to be complete, as filter() also checks the text of each entry shown. An empty "kept"
// marks the row where nothing matches and switches on the extra OK check.
void TestAddTaxFormDlg::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("dropped");
    const QStringList capital = {kSch8Title, kSch6Title};
    QTest::newRow("lower case") << "capital" << capital << QStringList{"Schedule 50 - Shareholder Information"};
    QTest::newRow("upper case") << "CAPITAL" << capital << QStringList{"Schedule 50 - Shareholder Information"};
    QTest::newRow("form number") << "Schedule 50" << QStringList{"Schedule 50 - Shareholder Information"}
                                 << QStringList{kSch8Title};
    QTest::newRow("no match") << "no such form zq" << QStringList() << capital;
}

void TestAddTaxFormDlg::filter()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, dropped);
    AddTaxFormDlg dlg;
    // Taken before the filter is set, as the measure that the narrowed list must fall below.
    const int all = formList(dlg)->count();
    filterEdit(dlg)->setText(filter);
    const QStringList shown = titles(dlg);
    QCOMPARE(shown.first(), QStringLiteral("Choose a Form Type"));
    QCOMPARE(formList(dlg)->currentIndex(), 0);
    QVERIFY(shown.size() < all);
    // Starts at 1 because the prompt stays at the top whatever the filter, and its own text need
    // not match.
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(shown[i].contains(filter, Qt::CaseInsensitive), qPrintable(shown[i]));
    for (const QString &title : kept)
        QVERIFY2(shown.contains(title), qPrintable(title));
    for (const QString &title : dropped)
        QVERIFY2(!shown.contains(title), qPrintable(title));
    // With the prompt alone in the list, OK still accepts the dialog but reports form 0. A caller
    // therefore can't take Accepted to mean that a form was chosen.
    if (kept.isEmpty()) {
        QCOMPARE(shown.size(), 1);
        pressDialogButton(dlg, QDialogButtonBox::Ok);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.getSelectedFormType(), 0);
    }
}

// The inner scopes destroy each dialog before the next is built, so the text can't be passed
// between live windows. The second dialog must open with both the text and the already narrowed
// list, and clearing it there must reach the third.
void TestAddTaxFormDlg::filterSurvivesForTheNextDialog()
{
    QStringList narrowed;
    {
        AddTaxFormDlg first;
        filterEdit(first)->setText("capital");
        narrowed = titles(first);
    }
    {
        AddTaxFormDlg second;
        QCOMPARE(filterEdit(second)->text(), QStringLiteral("capital"));
        QCOMPARE(titles(second), narrowed);
        second.findChild<QPushButton *>("btnClear")->click();
        QCOMPARE(filterEdit(second)->text(), QString());
        QVERIFY(titles(second).size() > narrowed.size());
    }
    AddTaxFormDlg third;
    QCOMPARE(filterEdit(third)->text(), QString());
}

// The GIFI 101 row is the exception: it selects no form (0) and reports its choice through
// m_bOpeningBalance. The other buttons give a form id and leave that flag false; "Sch. 8", for
// example, gives id 12, so schedule numbers and form ids must not be mixed up.
void TestAddTaxFormDlg::quickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("openingBalance");
    QTest::newRow("GIFI 101") << "btnAddSch101" << 0 << true;
    QTest::newRow("Sch. 7") << "btnAddSch7" << 7 << false;
    QTest::newRow("Sch. 8") << "btnAddSch8" << 12 << false;
    QTest::newRow("Sch. 23") << "btnAddSch23" << 30 << false;
    QTest::newRow("Sch. 50") << "btnAddSch50" << 8 << false;
    QTest::newRow("Sch. 3") << "btnAddSch3" << 4 << false;
    QTest::newRow("Sch. 4") << "btnAddSch4" << 5 << false;
}

void TestAddTaxFormDlg::quickButtons()
{
    QFETCH(QString, button);
    AddTaxFormDlg dlg;
    // Shown first, because a dialog that was never visible would pass the later check that the
    // click closed it.
    dlg.show();
    // Whatever the list shows.
    formList(dlg)->SetCurSelData(18);
    // Form 18 was asked for in the list and belongs to none of the buttons, so a result taken from
    // the list instead of the button would not match the row.
    dlg.findChild<QPushButton *>(button)->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // QTEST compares the value with the named column of the current row, which is why "form" and
    // "openingBalance" are not fetched above.
    QTEST(dlg.getSelectedFormType(), "form");
    QTEST(dlg.m_bOpeningBalance, "openingBalance");
}

void TestAddTaxFormDlg::okTakesTheCurrentEntry()
{
    AddTaxFormDlg dlg;
    filterEdit(dlg)->setText("capital");
    // Form 12 is Schedule 8, whose title contains "Capital", so it is still selectable under this
    // filter. Narrowing shifts the row numbers, so the expected 12 has to come from the entry's
    // data, not from its position.
    QVERIFY(formList(dlg)->SetCurSelData(12));
    pressDialogButton(dlg, QDialogButtonBox::Ok);
    QCOMPARE(dlg.getSelectedFormType(), 12);
    QVERIFY(!dlg.m_bOpeningBalance);
}

void TestAddTaxFormDlg::cancelOrCloseChoosesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestAddTaxFormDlg::cancelOrCloseChoosesNothing()
{
    QFETCH(bool, escape);
    AddTaxFormDlg dlg;
    dlg.show();
    // A real form is selected first, so the 0 expected at the end shows that dismissing the dialog
    // discards the selection.
    QVERIFY(formList(dlg)->SetCurSelData(12));
    // QDialog answers the Escape key with reject(), so both paths must end in the same state.
    if (escape)
        QTest::keyClick(&dlg, Qt::Key_Escape);
    else
        pressDialogButton(dlg, QDialogButtonBox::Cancel);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.getSelectedFormType(), 0);
    QVERIFY(!dlg.m_bOpeningBalance);
}

QTEST_MAIN(TestAddTaxFormDlg)

#include "tst_addtaxformdlg.moc"
