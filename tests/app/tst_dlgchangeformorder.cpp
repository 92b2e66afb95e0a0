/*
 * Checks that the form order dialog rearranges the forms of a return while the summary forms,
 * types 11 and 214, stay in their places and out of the list. Each test fills a return, opens the
 * dialog on it and reads the rows; the move and cancel tests also press Up or Down and finish with
 * OK or Cancel. The list shows a move at once, but the return's m_formList takes the new order
 * only on OK.
 */
#include "returnfixture.h"

#include "document/individualtaxdata.h"
#include "forms/taxdataform.h"
#include "windows/dlgchangeformorder.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList rowsOf(QListWidget &list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << list.item(i)->text();
    return rows;
}

// Expected rows come from the same form table as the titles, so rewording a title does not break
// these tests.
QString title(int type)
{
    return QString::fromLatin1(getFormInfo(type).title);
}

// The order of the types matters: moves() expects the return to hold them exactly as given here.
void fill(IndividualTaxData &doc, const QList<int> &types)
{
    for (int type : types)
        QVERIFY(doc.AddForm(ENUMTYPE_FORM(type), false, 0));
}

QPushButton *button(QDialog &dlg, const char *name)
{
    return dlg.findChild<QPushButton *>(name);
}

QPushButton *boxButton(QDialog &dlg, QDialogButtonBox::StandardButton which)
{
    auto *box = dlg.findChild<QDialogButtonBox *>("buttonBox");
    return box ? box->button(which) : nullptr;
}

} // namespace

class TestDlgChangeFormOrder : public QObject
{
    Q_OBJECT

private slots:
    void summariesAreNotListed();
    void moves_data();
    void moves();
    void cancelLeavesTheReturnAlone();
};

void TestDlgChangeFormOrder::summariesAreNotListed()
{
    IndividualTaxData doc;
    fill(doc, {1, 11, 2, 214, 12});
    DlgChangeFormOrder dlg(&doc);
    auto *list = dlg.findChild<QListWidget *>("listFormsWgt");
    QVERIFY(list);
    QCOMPARE(rowsOf(*list), (QStringList{title(1), title(2), title(12)}));
}

void TestDlgChangeFormOrder::moves_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("row");       // selected before the presses; -1 none
    QTest::addColumn<QString>("presses"); // u: Up, d: Down
    QTest::addColumn<QList<int>>("after");

    const QList<int> plain{1, 11, 2, 12};
    // Rows are 1, 2, 12, so row 2 is type 12. The first Up swaps it with 2, giving 1, 11, 12, 2;
    // the second swaps it with 1, giving 12, 11, 1, 2. Type 11 stays at index 1.
    QTest::newRow("Schedule 8 up twice") << plain << 2 << "uu" << QList<int>{12, 11, 1, 2};
    QTest::newRow("T2 down once") << plain << 0 << "d" << QList<int>{2, 11, 1, 12};
    QTest::newRow("up on the first row") << plain << 0 << "u" << plain;
    QTest::newRow("down on the last row") << plain << 2 << "d" << plain;
    QTest::newRow("nothing selected") << plain << -1 << "ud" << plain;
    // Passes only if the selection follows the moved form; otherwise Down would move its
    // neighbour.
    QTest::newRow("there and back") << plain << 1 << "ud" << plain;
    // Type 12 changes places with 2 across 214, then with 1 across 11, while both summaries stay
    // at indexes 1 and 3.
    QTest::newRow("both summaries keep their places")
        << QList<int>{1, 11, 2, 214, 12} << 2 << "uu" << QList<int>{12, 11, 1, 214, 2};
}

void TestDlgChangeFormOrder::moves()
{
    QFETCH(QList<int>, before);
    QFETCH(int, row);
    QFETCH(QString, presses);
    QFETCH(QList<int>, after);

    IndividualTaxData doc;
    fill(doc, before);
    // Keyed by type, which works because no row of the test data holds a type twice.
    QMap<int, CTaxData_Form *> formOfType;
    for (const STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList))
        formOfType.insert(int(entry->formType), entry->data);

    DlgChangeFormOrder dlg(&doc);
    auto *list = dlg.findChild<QListWidget *>("listFormsWgt");
    list->setCurrentRow(row);
    for (const QChar press : presses)
        button(dlg, press == 'u' ? "btnUp" : "btnDown")->click();

    // The list shows the order the return will take, without the summaries.
    QStringList expectedRows;
    for (int type : after)
        if (type != 11 && type != 214)
            expectedRows << title(type);
    QCOMPARE(rowsOf(*list), expectedRows);
    // Until OK is pressed, the return itself must be unchanged.
    QCOMPARE(formTypesOf(doc), before);

    boxButton(dlg, QDialogButtonBox::Ok)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(formTypesOf(doc), after);
    // Only the order changes: the same entries hold the same forms.
    for (const STRUCT_TAXFORM_ENTRY *entry : qAsConst(doc.m_formList))
        QCOMPARE(entry->data, formOfType.value(int(entry->formType)));
}

void TestDlgChangeFormOrder::cancelLeavesTheReturnAlone()
{
    IndividualTaxData doc;
    fill(doc, {1, 11, 2, 12});
    // A copy of the entry pointers, so the final comparison demands the very same entries in the
    // same places.
    const QList<STRUCT_TAXFORM_ENTRY *> entries = doc.m_formList;
    DlgChangeFormOrder dlg(&doc);
    dlg.findChild<QListWidget *>("listFormsWgt")->setCurrentRow(2);
    button(dlg, "btnUp")->click();
    boxButton(dlg, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(doc.m_formList, entries);
}

QTEST_MAIN(TestDlgChangeFormOrder)
#include "tst_dlgchangeformorder.moc"
