/*
 * Builds wizard pages with one widget per data field and checks that values travel correctly in
 * both directions. A fill runs prepareForDisplay on the data and then sets the widgets; a finished
 * edit is stored in its field and the page is filled again. validatePage copies the widgets to the
 * data when a page is left, so it also catches changes that sent no signal. Binding has to come
 * before the first fill: BoundPage does both by hand, initUI does them for the pages of a whole
 * wizard.
 */
#include "widgets/wizardbase.h"

#include "decimalrows.h"
#include "pagebuilder.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "forms/wsbasedata.h"
#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Wizard data whose display form of the name is upper case.
class WizardData : public CWSBaseData
{
public:
    WizardData()
        : amount(false, 0.0, 1, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
        , rate(0.0, 2, false, FIELD_FIRST_VERSION)
        , factor(4, 0.0, 3)
        , name(4, "", 12, FIELD_FIRST_VERSION)
        , flag(5, 0)
        , choice(6, 0, FIELD_ATTR_NONE)
        , province(7, 0, FIELD_ATTR_NONE)
        , start(8, FIELD_ATTR_NONE)
        , memo(9, "", 200, FIELD_FIRST_VERSION)
    {
        // The list holds addresses of this object's own members, so a copied list would still
        // point into the original.
        m_fields = {&amount, &rate, &factor, &name, &flag, &choice, &province, &start, &memo};
    }

    // Changes the stored name itself, not a copy for the screen, so after a refresh the field is
    // upper case too. The counter lets a test tell whether a refresh ran.
    int prepareForDisplay() override
    {
        ++prepareCalls;
        name.m_value.MakeUpper();
        return 0;
    }

    CFloatField amount;
    CPercentField rate;
    CDecimalFloatField factor;
    CStringField name;
    CBoolField flag;
    CIntField choice;
    CIntField province;
    CDateField start;
    CStringField memo;
    int prepareCalls = 0;
};

class WizardPage : public PpgWizardPage
{
public:
    explicit WizardPage(WizardData *data)
        : PpgWizardPage(data, nullptr, nullptr), d(data)
    {
        auto *layout = new QVBoxLayout(this);
        amount = addNamed<DoubleLineEdit>(this, layout, "fld_Amount");
        rate = addNamed<DoubleLineEdit>(this, layout, "fld_Rate");
        factor = addNamed<DoubleLineEdit>(this, layout, "fld_Factor");
        name = addNamed<StringLineEdit>(this, layout, "fld_ws_Name");
        flag = addNamed<StyledCheckBox>(this, layout, "fld_ws_Flag");
        radio1 = addNamed<QRadioButton>(this, layout, "rb1");
        radio2 = addNamed<QRadioButton>(this, layout, "rb2");
        group = new QButtonGroup(this);
        group->setObjectName("fld_ws_Choice");
        group->addButton(radio1, 1);
        group->addButton(radio2, 2);
        province = addNamed<CT2ComboBox>(this, layout, "fld_ws_Province");
        // The entries must exist before a fill can select one by its code, such as 11 for Quebec.
        province->LoadProvs();
        start = addNamed<StyledDateEdit>(this, layout, "fld_ws_Start");
        memo = addNamed<QPlainTextEdit>(this, layout, "fld_ws_Memo");
    }

    void AssociateFormData() override
    {
        ++associateCalls;
        bindAmount(amount, &d->amount);
        bindAmount(rate, &d->rate);
        bindAmount(factor, &d->factor);
        bindText(name, &d->name);
        bindCheckBox(flag, &d->flag);
        bindRadioGroup(group, &d->choice);
        bindCodeList(province, &d->province);
        bindDate(start, &d->start);
        bindMultiLineText(memo, &d->memo);
    }


    WizardData *d;
    int associateCalls = 0;
    DoubleLineEdit *amount, *rate, *factor;
    StringLineEdit *name;
    StyledCheckBox *flag;
    QRadioButton *radio1, *radio2;
    QButtonGroup *group;
    CT2ComboBox *province;
    StyledDateEdit *start;
    QPlainTextEdit *memo;
};

// A page bound and filled as initUI does it.
struct BoundPage
{
    // Members are built in this order and destroyed in reverse, so the data exists before the page
    // takes its address and is still there when the page goes.
    WizardData data;
    WizardPage page{&data};
    BoundPage()
    {
        page.AssociateFormData();
        page.GetDataFromDoc();
    }
};

}

class TestWizardBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frameAndInitUI();
    void editsStoreAndRefresh();
    void decimalsOfRatesSurvive_data();
    void decimalsOfRatesSurvive();
    void fillsEveryKind();
    void radioWithoutMatchKeepsState();
    void typingInMultiLineKeepsOrder();
    void textLimitedToField();
    void zeroAmountSelectedOnFocus();
    void wizardRunsItsPages();
    void smallDataDefaults();
};

void TestWizardBase::initTestCase()
{
    // Set once for the whole run, as the static is shared: expected texts such as "0", "1234" and
    // "-250" rely on a default of no decimals.
    DoubleLineEdit::s_defDecimals = 0;
}

void TestWizardBase::frameAndInitUI()
{
    // Declared before the wizard so that the wizard dies first and leaves its parent's child list;
    // the other way round, the parent would delete an object on the stack.
    QWidget parent;
    WizardBase wizard(&parent, "New return");
    QCOMPARE(wizard.windowTitle(), QString("New return"));
    QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
    QCOMPARE(wizard.parentWidget(), &parent);

    WizardData first, second;
    first.name.m_value = CString("acme");
    auto *p1 = new WizardPage(&first);
    auto *p2 = new WizardPage(&second);
    wizard.addPage(p1);
    wizard.addPage(new QWizardPage);
    wizard.addPage(p2);
    wizard.initUI(500, 400);
    QCOMPARE(wizard.size(), QSize(500, 400));
    QCOMPARE(p1->associateCalls, 1);
    QCOMPARE(p2->associateCalls, 1);
    QCOMPARE(first.prepareCalls, 1);
    QCOMPARE(p1->name->text(), QString("ACME"));
    QCOMPARE(p1->m_nExtraWidth, 0);
    QCOMPARE(p1->m_nExtraHeight, 0);
    QCOMPARE(p1->data(), static_cast<CWSBaseData *>(&first));
}

void TestWizardBase::editsStoreAndRefresh()
{
    BoundPage b;
    typeAndFinish(b.page.amount, "1,234");
    QCOMPARE(b.data.amount.m_value, 1234.0);
    QCOMPARE(b.page.amount->text(), QString("1234"));

    // Stored as typed, then shown in the form the data gives it.
    typeAndFinish(b.page.name, "acme ltd ");
    QCOMPARE(b.data.name.m_value.m_str, QString("ACME LTD "));
    QCOMPARE(b.page.name->text(), QString("ACME LTD "));

    b.page.flag->click();
    QCOMPARE(b.data.flag.m_value, 1);
    b.page.radio2->click();
    QCOMPARE(b.data.choice.m_value, 2);
    b.page.province->setCurrentIndex(9);
    QCOMPARE(b.data.province.m_value, 9);
    b.page.start->setDate(QDate(2025, 12, 31));
    QCOMPARE(b.data.start.m_date, QDate(2025, 12, 31));
    // The fill in BoundPage and the six edits above, from amount to date, make seven refreshes. It
    // is a lower bound because one edit may refresh more than once.
    QVERIFY(b.data.prepareCalls >= 7);

    // Widgets not in the tables are ignored.
    auto *stray = new DoubleLineEdit(&b.page);
    stray->setObjectName("stray");
    QObject::connect(stray, SIGNAL(editingFinished()), &b.page, SLOT(onFloatEditFinished()));
    const int calls = b.data.prepareCalls;
    typeAndFinish(stray, "5");
    QCOMPARE(b.data.prepareCalls, calls);
}

void TestWizardBase::decimalsOfRatesSurvive_data()
{
    addDecimalEditRows();
}

void TestWizardBase::decimalsOfRatesSurvive()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    BoundPage b;
    auto *e = b.page.findChild<DoubleLineEdit *>(edit);
    typeAndFinish(e, typed);
    // Any name other than fld_Rate and fld_Factor ends up at amount, so a row for a further edit
    // needs its own branch here.
    const CFloatField *field = edit == "fld_Rate" ? static_cast<CFloatField *>(&b.data.rate)
        : edit == "fld_Factor"                    ? &b.data.factor
                                                     : &b.data.amount;
    QCOMPARE(field->m_value, stored);
    QCOMPARE(e->text(), shown);
}

void TestWizardBase::fillsEveryKind()
{
    WizardData data;
    data.amount.m_value = -250;
    data.rate.m_value = 12.3456;
    data.name.m_value = CString("x");
    data.flag.m_value = 1;
    data.choice.m_value = 1;
    data.province.m_value = 11;
    data.start.m_date = QDate(2026, 1, 15);
    data.memo.m_value = CString("line 1\nline 2");
    WizardPage page(&data);
    page.AssociateFormData();
    page.GetDataFromDoc();
    QCOMPARE(page.amount->text(), QString("-250"));
    QCOMPARE(page.rate->text(), QString("12.3456"));
    QVERIFY(page.flag->isChecked());
    QVERIFY(page.radio1->isChecked());
    QCOMPARE(page.province->currentText(), QString("Quebec"));
    QCOMPARE(page.start->date(), QDate(2026, 1, 15));
    QCOMPARE(page.memo->toPlainText(), QString("line 1\nline 2"));

    // A corrupted code selects the empty entry.
    data.province.m_value = 99;
    page.GetDataFromDoc();
    // The fill changes the combo box but not the field, so 99 stays stored. The later validatePage
    // reads the box and puts 0 in the field.
    QCOMPARE(page.province->currentIndex(), 0);
    QCOMPARE(data.province.m_value, 99);

    // Back again, without the signals: texts trimmed, placeholder date kept.
    // (Each signalled edit refreshes the page, so the unsignalled text last.)
    page.memo->setPlainText("  memo \n");
    page.start->setDate(QDate());
    page.name->setText("  spaced  ");
    QVERIFY(page.validatePage());
    // Lower case shows that validatePage stores without a refresh afterwards, which would have
    // made it "SPACED".
    QCOMPARE(data.name.m_value.m_str, QString("spaced"));
    QCOMPARE(data.memo.m_value.m_str, QString("memo"));
    QCOMPARE(data.start.m_date, page.start->minimumDate());
    QCOMPARE(data.province.m_value, 0);
}

void TestWizardBase::radioWithoutMatchKeepsState()
{
    BoundPage b;
    b.page.radio2->click();
    // The group has only the ids 1 and 2, so 7 matches no button: the old choice stays checked,
    // and the fill must not write its 2 back over the 7.
    b.data.choice.m_value = 7;
    b.page.GetDataFromDoc();
    QVERIFY(b.page.radio2->isChecked());
    QCOMPARE(b.data.choice.m_value, 7);
}

void TestWizardBase::typingInMultiLineKeepsOrder()
{
    BoundPage b;
    b.page.memo->setFocus();
    // Each key changes the text, which is stored and shown again. If that refill put the cursor
    // back at the start, "a" then "b" would give "ba", and the result would be "cba".
    QTest::keyClicks(b.page.memo, "abc");
    QCOMPARE(b.data.memo.m_value.m_str, QString("abc"));
    QCOMPARE(b.page.memo->toPlainText(), QString("abc"));
}

void TestWizardBase::textLimitedToField()
{
    BoundPage b;
    QCOMPARE(b.page.name->maxLength(), 12);
    typeAndFinish(b.page.name, "abcdefghijklmnop");
    QCOMPARE(b.data.name.m_value.m_str, QString("ABCDEFGHIJKL"));
}

void TestWizardBase::zeroAmountSelectedOnFocus()
{
    BoundPage b;
    b.page.show();
    QApplication::setActiveWindow(&b.page);
    QVERIFY(QTest::qWaitForWindowActive(&b.page));
    QCOMPARE(b.page.amount->text(), QString("0"));
    // The amount may already hold the focus as the first widget of the page, and setFocus would
    // then do nothing; moving to the name first makes a real focus change.
    b.page.name->setFocus();
    b.page.amount->setFocus();
    // Polled, because the selection may be made only after control returns to the event loop.
    QTRY_COMPARE(b.page.amount->selectedText(), QString("0"));
}

void TestWizardBase::wizardRunsItsPages()
{
    WizardData first, second;
    WizardBase wizard(nullptr, "Worksheet");
    auto *p1 = new WizardPage(&first);
    auto *p2 = new WizardPage(&second);
    wizard.addPage(p1);
    wizard.addPage(p2);
    wizard.initUI(600, 500);

    QStringList visited;
    // exec blocks in its own event loop, so the clicks are queued beforehand and run once that
    // loop has started.
    QTimer::singleShot(0, &wizard, [&] {
        visited << wizard.currentPage()->objectName();
        // Set in code, these texts emit no editingFinished; the values reach the data through
        // validatePage, which QWizard calls on Next and again on Finish for the page then shown.
        p1->name->setText("  first ");
        p1->amount->setText("100");
        wizard.button(QWizard::NextButton)->click();
        QCOMPARE(wizard.currentPage(), static_cast<QWizardPage *>(p2));
        p2->amount->setText("200");
        wizard.button(QWizard::FinishButton)->click();
    });
    QCOMPARE(wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(first.name.m_value.m_str, QString("first"));
    QCOMPARE(first.amount.m_value, 100.0);
    QCOMPARE(second.amount.m_value, 200.0);
}

void TestWizardBase::smallDataDefaults()
{
    PpgBaseData data;
    QCOMPARE(data.initData(), 0);
    QCOMPARE(data.checkData(), 0);
}

QTEST_MAIN(TestWizardBase)
#include "tst_wizardbase.moc"
