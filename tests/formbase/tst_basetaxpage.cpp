/*
 * Exercises the page class that binds widgets to the fields of a tax form, stores edits and asks
 * for recalculation. A test page creates a widget for every kind of binding; its first syncData()
 * binds and fills them, and later edits travel from widget to field and then out through
 * signalCalc, which a spy records. Further tests cover forward and worksheet requests, focus
 * messages, the CSV import, the scroll host and the last-year column. Form, return window, page
 * and spy share one fixture, built in that order.
 */
#include "widgets/basetaxpage.h"

#include "decimalrows.h"
#include "msgrecorder.h"
#include "pagebuilder.h"
#include "forms/wsbasedata.h"
#include "testform.h"
#include "widgets/csvimportdialog.h"
#include "widgets/events.h"
#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"
#include "widgets/wizardbase.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// The test form with a factor, which plain amounts cannot hold.
class FactorForm : public TestForm
{
public:
    FactorForm()
        : fld_Factor(4, 0.0, 210)
    {
        // Registered here because the base constructor runs before fld_Factor exists. The name
        // matches the object name of the edit that shows it.
        registerField(fld_Factor, "fld_Factor");
    }
    CDecimalFloatField fld_Factor;
};

// Records the forward requests a page posts to the return window.
class ReturnWindow : public QWidget
{
public:
    QList<int> forwardedTo;

protected:
    // Compares the event number first and then the class, since the number alone does not prove
    // that m_value exists. An event with this number is consumed even if the cast fails.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Type(EVENTID_FORWARD_EDIT)) {
            if (auto *f = dynamic_cast<EventForwardEdit *>(e))
                forwardedTo << f->m_value;
            return true;
        }
        return QWidget::event(e);
    }
};

// Smallest worksheet data a wizard page can be given: one amount. The field list holds the address
// of a member, so a copied sheet would point into the original.
class NoteSheet : public CWSBaseData
{
public:
    NoteSheet()
        : amount(false, 0.0, 1, true, FIELD_ATTR_NONE, 0, FIELD_FIRST_VERSION)
    {
        m_fields = {&amount};
    }
    CFloatField amount;
};

class NotePage : public PpgWizardPage
{
public:
    // The sheet is borrowed from TestPage, which has to outlive the page.
    explicit NotePage(NoteSheet *sheet)
        : PpgWizardPage(sheet, nullptr, nullptr)
    {
        m_nExtraWidth = 30;
        m_nExtraHeight = 60;
    }
};

// Gives each widget the object name of the form field it shows. Tests may still change captions
// and length limits after construction, because binding waits for the first syncData().
class TestPage : public BaseTaxPage
{
public:
    TestPage(FactorForm *form, QWidget *parent)
        : BaseTaxPage(2, form, parent), f(form)
    {
        auto *layout = new QVBoxLayout(this);
        amount = addNamed<DoubleLineEdit>(this, layout, "fld_Amount");
        balance = addNamed<DoubleLineEdit>(this, layout, "fld_Balance");
        rate = addNamed<DoubleLineEdit>(this, layout, "fld_Rate");
        factor = addNamed<DoubleLineEdit>(this, layout, "fld_Factor");
        flag = addNamed<StyledCheckBox>(this, layout, "fld_Flag");
        radios = new QButtonGroup(this);
        radios->setObjectName("fld_Count");
        // The button ids 1 to 3 are the values stored in fld_Count, so a click on button 2 stores
        // 2.
        for (int id = 1; id <= 3; ++id)
            radios->addButton(addNamed<QRadioButton>(this, layout, qPrintable(QString("rb%1").arg(id))), id);
        choice = addNamed<CT2ComboBox>(this, layout, "fld_Choice");
        // The list needs its entries before the first fill, which selects one by its stored code.
        choice->LoadProvs();
        start = addNamed<StyledDateEdit>(this, layout, "fld_Start");
        filed = addNamed<StyledDateEdit>(this, layout, "fld_Filed");
        stamp = addNamed<StyledDateTimeEdit>(this, layout, "fld_Stamp");
        name = addNamed<StringLineEdit>(this, layout, "fld_Name");
        nameShown = addNamed<QLineEdit>(this, layout, "fld_NameShown");
        note = addNamed<QPlainTextEdit>(this, layout, "fld_Note");
        launcher = addNamed<StringLineEdit>(this, layout, "fld_Launcher");
        // The same 31 is the key in m_mapForward; the id links this edit to its forward target.
        launcher->setAttID(31);
    }

    // Runs on the first syncData(). The bindCalc variants are display only. fld_Name is bound
    // twice, once editable and once for display, so a test can tell which of the two widgets
    // writes to it.
    void AssociateFormData() override
    {
        ++associateCalls;
        bindAmount(amount, &f->fld_Amount);
        bindCalcAmount(balance, &f->fld_Balance);
        bindAmount(rate, &f->fld_Rate);
        bindAmount(factor, &f->fld_Factor);
        bindCheckBox(flag, &f->fld_Flag);
        bindRadioGroup(radios, &f->fld_Count);
        bindCodeList(choice, &f->fld_Choice);
        bindDate(start, &f->fld_Start);
        bindCalcDate(filed, &f->fld_Filed);
        bindDateTime(stamp, &f->fld_Stamp);
        bindText(name, &f->fld_Name);
        bindCalcText(nameShown, &f->fld_Name);
        bindMultiLineText(note, &f->fld_Note);
        // The 6 is the value that later arrives in ReturnWindow::forwardedTo when the launcher is
        // clicked.
        m_mapForward.insert(31, STRUCT_FORWARD_FORM_INFO{0, 6, 1});
    }

    // Keeps the arguments in call order, so a test can check both that the hook ran and which
    // previous value it was given.
    int AfterFieldChanged(ENUMTYPE_FIELD kind, int number, int previous) override
    {
        changes << QList<int>{kind, number, previous};
        return 0;
    }

    // Type 77 is the one with a page; null for other types stands for "no worksheet". The page is
    // new on each call, while the sheet behind it is shared and keeps its amount.
    PpgWizardPage *getWorksheetEditDlg(int type, long, QString &title) override
    {
        if (type != 77)
            return nullptr;
        title = QStringLiteral("Worksheet %1").arg(type);
        return new NotePage(&sheet);
    }


    QMap<int, STRUCT_FORWARD_FORM_INFO> &forwards() { return m_mapForward; }

    FactorForm *f;
    NoteSheet sheet;
    int associateCalls = 0;
    QList<QList<int>> changes;
    DoubleLineEdit *amount, *balance, *rate, *factor;
    StyledCheckBox *flag;
    QButtonGroup *radios;
    CT2ComboBox *choice;
    StyledDateEdit *start, *filed;
    StyledDateTimeEdit *stamp;
    StringLineEdit *name;
    QLineEdit *nameShown;
    QPlainTextEdit *note;
    StringLineEdit *launcher;
};

// A bound page on a filled form, with its recalculation requests recorded.
struct Fixture
{
    // Members are destroyed in reverse order: first the spy, then the window with the page, and
    // last the form, whose fields the page's bindings point to. Moving the form down would leave
    // the page with dangling pointers.
    FactorForm form;
    ReturnWindow window;
    TestPage *page;
    std::unique_ptr<QSignalSpy> calcs;

    Fixture()
    {
        // Filled before the page binds, so the first sync already shows real values. The spy comes
        // last and starts at zero, whatever the first fill does.
        form.fill();
        auto *layout = new QVBoxLayout(&window);
        // The window is the parent and deletes the page, so the plain pointer needs no delete.
        page = new TestPage(&form, &window);
        layout->addWidget(page);
        page->syncData();
        calcs.reset(new QSignalSpy(page, &BaseTaxPage::signalCalc));
    }

    // Needed by tests that follow the keyboard focus, which Qt gives to widgets of the active
    // window. Tests that set values or emit signals directly do without it.
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    // Argument 0 of the signal is the form and argument 1 the changed field. At least one signal
    // must have been recorded, because last() on an empty list is invalid.
    CField *lastCalcField() const { return calcs->last().at(1).value<CField *>(); }
};

// A CSV file and the import dialog's choices, as the page receives them.
struct CsvImport
{
    // Declared first, so the folder exists while the constructor writes the file, and is removed
    // with its contents at the end of the test.
    QTemporaryDir dir;
    CImportFromExcelDlg dlg{"Import", nullptr};

    CsvImport(const QByteArray &bytes, int codeColumn, int amountColumn)
    {
        dlg.m_strCSVFilePath = CString(dir.filePath("import.csv"));
        // Columns count from 1, as the rows of csvImport_data show.
        dlg.m_nFieldCodeColumn = codeColumn;
        dlg.m_nAmountColumn = amountColumn;
        // Opened without text mode, so line ends reach the disk exactly as given. The local QFile
        // closes at the end of the constructor, before the page reads the file.
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the CSV fixture");
    }
    QString path() const { return dlg.m_strCSVFilePath.m_str; }
};
}

// Both pointer types travel through QSignalSpy as QVariants; value<CField *>() does not compile
// without a declared type.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

class TestBaseTaxPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void amountEditStoresAndSignalsOnce_data();
    void amountEditStoresAndSignalsOnce();
    void fillShowsEveryKind();
    void editsStoreEveryKind();
    void putDataToDocReadsEditableKinds();
    void ratesAndFactorsKeepDecimals_data();
    void ratesAndFactorsKeepDecimals();
    void textLengthFromField();
    void radioWithoutMatchUnchecksAll();
    void datePlaceholderStoresMinimum();
    void multiLineStoresWithoutSignal();
    void codeListReportsChange();
    void boldCaptions_data();
    void boldCaptions();
    void enterMovesToNextWidget();
    void unboundSenderIgnored();
    void forwardAndWorksheetRequests();
    void worksheetWizardRuns();
    void focusReports();
    void titles();
    void csvImport_data();
    void csvImport();
    void csvImportRowLimit_data();
    void csvImportRowLimit();
    void csvImportBadPath();
    void scrollHost();
    void lastYearColumn();
};

void TestBaseTaxPage::initTestCase()
{
    // QSignalSpy can record just those argument types that are registered by the time it is
    // created, so this has to come before the first Fixture.
    qRegisterMetaType<CTaxData_Form *>();
    qRegisterMetaType<CField *>();
    // As the program sets them at start-up.
    DoubleLineEdit::s_defDecimals = 0;
    CFloatField::p_for_quorvin = true;
}

void TestBaseTaxPage::amountEditStoresAndSignalsOnce_data()
{
    QTest::addColumn<int>("finishKey");
    QTest::newRow("tab") << int(Qt::Key_Tab);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestBaseTaxPage::amountEditStoresAndSignalsOnce()
{
    QFETCH(int, finishKey);
    Fixture fx;
    QVERIFY(fx.show());
    typeInto(fx.page->amount, "1,234");
    // Typing alone must not recalculate; the request comes when the edit is finished.
    QCOMPARE(fx.calcs->count(), 0);
    QTest::keyClick(fx.page->amount, Qt::Key(finishKey));
    // Return has to move the focus on, as Tab does. QLineEdit may then report the end of editing
    // twice, once for the key and once for the lost focus, which is why exactly one signal is
    // required below.
    QVERIFY(!fx.page->amount->hasFocus());
    QCOMPARE(fx.form.fld_Amount.m_value, 1234.0);
    QCOMPARE(fx.calcs->count(), 1);
    QCOMPARE(fx.calcs->first().at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&fx.form));
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Amount));
}

void TestBaseTaxPage::fillShowsEveryKind()
{
    Fixture fx;
    TestPage *p = fx.page;
    QCOMPARE(p->associateCalls, 1);
    // With no decimals shown, amounts are cut and not rounded: 1234.56 appears as 1234 and 99.5 as
    // 99. The rate keeps its four decimals.
    QCOMPARE(p->amount->text(), QString("1234"));
    QCOMPARE(p->balance->text(), QString("99"));
    QCOMPARE(p->rate->text(), QString("12.3456"));
    QVERIFY(p->flag->isChecked());
    // QButtonGroup reports -1 while no button is checked.
    QCOMPARE(p->radios->checkedId(), -1);
    QCOMPARE(p->choice->GetCurSelData(), 4);
    QCOMPARE(p->start->date(), QDate(2025, 4, 1));
    QCOMPARE(p->filed->date(), QDate(2026, 3, 15));
    QCOMPARE(p->stamp->dateTime(), QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6)));
    QCOMPARE(p->name->text(), QString::fromUtf8("Caf\u00e9 <Nord> & Fils"));
    QCOMPARE(p->nameShown->text(), p->name->text());
    QCOMPARE(p->note->toPlainText(), QString("note"));

    // A second sync only refills, and filling signals nothing.
    fx.form.fld_Count.m_value = 3;
    // Fields are changed behind the page's back; nothing shows until the next sync copies them
    // into the widgets.
    fx.form.fld_Flag.m_value = 0;
    fx.form.fld_Choice.m_value = 9;
    fx.form.fld_Start.m_date = QDate(2024, 1, 1);
    p->syncData();
    QCOMPARE(p->associateCalls, 1);
    QCOMPARE(p->radios->checkedId(), 3);
    QVERIFY(!p->flag->isChecked());
    QCOMPARE(p->choice->currentText(), QString("Ontario"));
    QCOMPARE(fx.calcs->count(), 0);
    QVERIFY(p->changes.isEmpty());

    // A stored code out of the table selects the empty entry.
    fx.form.fld_Choice.m_value = 250;
    p->GetDataFromDoc();
    QCOMPARE(p->choice->currentIndex(), 0);
    // Showing a code the list does not know must not write the empty entry back, or merely opening
    // a page would lose the stored value.
    QCOMPARE(fx.form.fld_Choice.m_value, 250);
}

// Each edit below should store its value and send one request naming its own field. The count is
// checked after the sixth edit, so a doubled signal anywhere before would show.
void TestBaseTaxPage::editsStoreEveryKind()
{
    Fixture fx;
    TestPage *p = fx.page;

    // The box is checked after the fill, so one click stores 0.
    p->flag->click();
    QCOMPARE(fx.form.fld_Flag.m_value, 0);
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Flag));

    p->radios->button(2)->click();
    QCOMPARE(fx.form.fld_Count.m_value, 2);
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Count));

    p->start->setDate(QDate(2026, 7, 1));
    QCOMPARE(fx.form.fld_Start.m_date, QDate(2026, 7, 1));
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Start));

    const QDateTime when(QDate(2026, 5, 6), QTime(7, 8, 9));
    p->stamp->setDateTime(when);
    QCOMPARE(fx.form.fld_Stamp.m_dateTime, when);
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Stamp));

    // Text is stored as typed, trailing blanks and all.
    typeAndFinish(p->name, "Acme Ltd  ");
    QCOMPARE(fx.form.fld_Name.m_value.m_str, QString("Acme Ltd  "));
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Name));

    // An emptied amount is stored as zero.
    typeAndFinish(p->amount, "");
    QCOMPARE(fx.form.fld_Amount.m_value, 0.0);
    // Six edits so far: flag, radio button, start date, time stamp, name and amount.
    QCOMPARE(fx.calcs->count(), 6);

    // Calculated kinds are display only.
    p->balance->setText("5");
    p->nameShown->setText("other");
    p->filed->setDate(QDate(2020, 1, 1));
    // setText() does not emit editingFinished, so it is emitted by hand. A display-only widget
    // wrongly connected for storing would then change its field or raise the count.
    emit p->balance->editingFinished();
    emit p->nameShown->editingFinished();
    QCOMPARE(fx.calcs->count(), 6);
    QCOMPARE(fx.form.fld_Balance.m_value, 99.5);
    QCOMPARE(fx.form.fld_Filed.m_date, QDate(2026, 3, 15));
}

void TestBaseTaxPage::putDataToDocReadsEditableKinds()
{
    Fixture fx;
    TestPage *p = fx.page;
    {
        // Widgets changed without their signals, as a restore of the tab would.
        QSignalBlocker b1(p->flag), b2(p->choice), b3(p->start), b4(p->note), b5(p->radios), b6(p->stamp);
        // Line edits need no blocker, because setText() does not emit editingFinished.
        p->amount->setText("-75");
        p->balance->setText("1");
        p->flag->setChecked(false);
        p->radios->button(1)->setChecked(true);
        p->choice->SetCurSelData(13);
        p->start->setDate(QDate(2027, 2, 1));
        p->stamp->setDateTime(QDateTime(QDate(2027, 1, 1), QTime(1, 2, 3)));
        p->name->setText("  padded  ");
        // Shares fld_Name with the editable edit; if display widgets were read too, this text
        // could replace "padded".
        p->nameShown->setText("ignored");
        p->note->setPlainText("  memo\n");
    }
    // Reads the widgets in one pass and sends no request, so a caller who needs new totals has to
    // ask for them.
    p->PutDataToDoc();
    QCOMPARE(fx.calcs->count(), 0);
    QCOMPARE(fx.form.fld_Amount.m_value, -75.0);
    QCOMPARE(fx.form.fld_Balance.m_value, 99.5);
    QCOMPARE(fx.form.fld_Flag.m_value, 0);
    QCOMPARE(fx.form.fld_Count.m_value, 1);
    QCOMPARE(fx.form.fld_Choice.m_value, 13);
    QCOMPARE(fx.form.fld_Start.m_date, QDate(2027, 2, 1));
    QCOMPARE(fx.form.fld_Stamp.m_dateTime, QDateTime(QDate(2027, 1, 1), QTime(1, 2, 3)));
    // This path trims: "  padded  " becomes "padded", and the memo loses its line break. Finishing
    // an edit, by contrast, keeps trailing blanks, as "Acme Ltd  " shows in editsStoreEveryKind.
    QCOMPARE(fx.form.fld_Name.m_value.m_str, QString("padded"));
    QCOMPARE(fx.form.fld_Note.m_value.m_str, QString("memo"));
}

void TestBaseTaxPage::ratesAndFactorsKeepDecimals_data()
{
    // The shared rows must supply the columns edit, typed, stored and shown, which the test
    // fetches by name.
    addDecimalEditRows();
}

void TestBaseTaxPage::ratesAndFactorsKeepDecimals()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    Fixture fx;
    // The column holds an object name given in TestPage; a name without such an edit would yield a
    // null pointer here.
    auto *e = fx.page->findChild<DoubleLineEdit *>(edit);
    typeAndFinish(e, typed);
    // Taking the field from the signal saves a table from edit name to form member, and proves
    // that a request was sent.
    auto *field = static_cast<CFloatField *>(fx.lastCalcField());
    QCOMPARE(field->m_value, stored);
    // Refills the edit from the field, so the text compared is formatted from the stored number
    // and is not what was typed.
    fx.page->GetDataFromDoc();
    QCOMPARE(e->text(), shown);
}

void TestBaseTaxPage::textLengthFromField()
{
    FactorForm form;
    QWidget window;
    // A page on the stack with a parent must be declared after that parent. It is then destroyed
    // first and leaves the window's child list; otherwise the window would try to delete it.
    TestPage page(&form, &window);
    page.nameShown->setMaxLength(20);
    page.syncData();
    // The field allows 60 characters, and binding passes that limit to the edit, whose Qt default
    // is far larger.
    QCOMPARE(page.name->maxLength(), 60);
    // Calculated texts are not typed in; a layout limit stays.
    QCOMPARE(page.nameShown->maxLength(), 20);

    // Of 70 typed characters the edit accepts 60, so the field never receives the rest.
    typeAndFinish(page.name, QString(70, QLatin1Char('x')));
    QCOMPARE(form.fld_Name.m_value.m_str.size(), 60);

    // A tighter layout limit wins.
    FactorForm other;
    TestPage tight(&other, &window);
    tight.name->setMaxLength(25);
    tight.syncData();
    // The smaller limit holds: 25 from the layout against 60 from the field.
    QCOMPARE(tight.name->maxLength(), 25);
}

void TestBaseTaxPage::radioWithoutMatchUnchecksAll()
{
    Fixture fx;
    // Checks a button first, so that there is one to clear. An exclusive group does not let its
    // checked button be unchecked, hence the test that exclusive() is on again after the refill.
    fx.page->radios->button(2)->click();
    QVERIFY(fx.page->radios->exclusive());
    fx.form.fld_Count.m_value = 9;
    fx.page->GetDataFromDoc();
    QCOMPARE(fx.page->radios->checkedId(), -1);
    QVERIFY(fx.page->radios->exclusive());
    // As with unknown list codes, a value without a button stays in the field.
    QCOMPARE(fx.form.fld_Count.m_value, 9);
}

void TestBaseTaxPage::datePlaceholderStoresMinimum()
{
    Fixture fx;
    // Clearing shows the placeholder text but stores the widget's minimum date.
    fx.page->start->clear();
    QCOMPARE(fx.form.fld_Start.m_date, fx.page->start->minimumDate());
    QCOMPARE(fx.page->start->text(), QString("0000/01/01"));

    // A real date goes in first; otherwise the placeholder checked below could be left over from
    // clear() instead of coming from the null field.
    fx.page->start->setDate(QDate(2026, 1, 1));
    fx.form.fld_Start.setNull();
    fx.page->GetDataFromDoc();
    QCOMPARE(fx.page->start->text(), QString("0000/01/01"));
}

void TestBaseTaxPage::multiLineStoresWithoutSignal()
{
    Fixture fx;
    QVERIFY(!fx.page->note->document()->isUndoRedoEnabled());
    fx.page->note->setFocus();
    // Without this the new text would go in front of "note".
    fx.page->note->moveCursor(QTextCursor::End);
    QTest::keyClicks(fx.page->note, " two");
    // Stored while typing, with no need to leave the widget, unlike the single-line edits.
    QCOMPARE(fx.form.fld_Note.m_value.m_str, QString("note two"));
    QCOMPARE(fx.calcs->count(), 0);

    // A later sync leaves this widget as it is, in contrast to the kinds refilled in
    // fillShowsEveryKind: the field holds "changed" while the widget keeps "note two".
    fx.form.fld_Note.m_value = CString("changed");
    fx.page->syncData();
    QCOMPARE(fx.page->note->toPlainText(), QString("note two"));
}

void TestBaseTaxPage::codeListReportsChange()
{
    Fixture fx;
    // Also an expectation: QtTest fails the test if this message does not appear. It joins the
    // object name and the field number 110.
    QTest::ignoreMessage(QtInfoMsg, "cmb: fld_Choice:110");
    fx.page->choice->SetCurSelData(11);
    QCOMPARE(fx.form.fld_Choice.m_value, 11);
    // Kind 0, field number 110 and previous code 4, the one the form was filled with. The extra
    // parentheses keep the commas from splitting the macro's arguments.
    QCOMPARE(fx.page->changes, (QList<QList<int>>{{0, 110, 4}}));
    QCOMPARE(fx.calcs->count(), 1);
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(&fx.form.fld_Choice));
}

void TestBaseTaxPage::boldCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    // The limit lies between ten and eleven characters: longer captions are bold, shorter ones are
    // not. An empty caption is the exception and counts as bold.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("short") << "Yes" << false;
    QTest::newRow("ten") << "0123456789" << false;
    QTest::newRow("eleven") << "0123456789A" << true;
}

void TestBaseTaxPage::boldCaptions()
{
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    FactorForm form;
    TestPage page(&form, nullptr);
    // Set before the sync, because the style is chosen from the caption at that time.
    page.flag->setText(caption);
    page.syncData();
    QCOMPARE(page.flag->styleSheet(),
             QString::fromLatin1(bold ? g_szBoldCheckBoxStyleSheet : g_szCheckBoxStyleSheet));
}

void TestBaseTaxPage::enterMovesToNextWidget()
{
    // Focus moves in the order in which TestPage creates its widgets: name, nameShown, note. Both
    // the keypad Enter and Return are tried, and a display-only edit passes the focus on too.
    Fixture fx;
    QVERIFY(fx.show());
    fx.page->name->setFocus();
    QTest::keyClick(fx.page->name, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fx.page->nameShown));
    QTest::keyClick(fx.page->nameShown, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fx.page->note));
}

void TestBaseTaxPage::unboundSenderIgnored()
{
    Fixture fx;
    // Connected like a bound edit but never bound, so the slot finds no field for its name.
    auto *stray = new DoubleLineEdit(fx.page);
    stray->setObjectName("fld_Stray");
    // Connections by SIGNAL and SLOT text are resolved at run time; a renamed slot would still
    // compile and leave just a warning.
    QObject::connect(stray, SIGNAL(editingFinished()), fx.page, SLOT(onFloatEditFinished()));
    auto *twin = new StringLineEdit(fx.page);
    twin->setObjectName("fld_Amount"); // bound name, but not a text binding
    QObject::connect(twin, SIGNAL(editingFinished()), fx.page, SLOT(onStringEditFinished()));
    stray->setText("5");
    emit stray->editingFinished();
    emit twin->editingFinished();
    // Called directly, the slot has no sender(), so it cannot tell which box is meant and must do
    // nothing.
    fx.page->onBoolChanged(Qt::Checked);
    QCOMPARE(fx.calcs->count(), 0);
    QCOMPARE(fx.form.fld_Amount.m_value, 1234.56);
}

void TestBaseTaxPage::forwardAndWorksheetRequests()
{
    Fixture fx;
    TestPage *p = fx.page;
    // Id 31 is in the forward map, so the tip names the source form; 32 is not, so the tip offers
    // a worksheet.
    QCOMPARE(p->getTooltip(31), QString("Calculated from tax form [Schedule 5]"));
    QCOMPARE(p->getTooltip(32), QString("Press key or mouse to open worksheet"));

    // A click on the launcher reaches the return window as a forward request.
    QTest::mouseClick(p->launcher, Qt::LeftButton);
    // The request is posted, not sent, so the check has to wait for the event loop to deliver it.
    QTRY_COMPARE(fx.window.forwardedTo, QList<int>{6});

    // Without a worksheet page nothing opens and nothing is recalculated.
    QCoreApplication::postEvent(p, new EventNeedWorksheet(40));
    QCoreApplication::processEvents();
    QCOMPARE(fx.calcs->count(), 0);
    QCOMPARE(fx.window.forwardedTo.size(), 1);

    // An id event sharing the number is not a worksheet request.
    QCoreApplication::postEvent(p, new EventByEventID(EVENTID_NEED_WORKSHEET));
    QCoreApplication::processEvents();
    QCOMPARE(fx.window.forwardedTo.size(), 1);
}

void TestBaseTaxPage::worksheetWizardRuns()
{
    Fixture fx;
    QSize shownSize;
    QString shownTitle;
    bool noCancel = false;
    // Must be set up before the dialog opens, because ShowWorksheetEditDlg() does not return until
    // the dialog is closed. The callback copies what it sees into locals, which are compared
    // afterwards.
    whenModalShown([&](QWidget *w) {
        auto *wizard = qobject_cast<WizardBase *>(w);
        QVERIFY(wizard);
        shownSize = wizard->size();
        shownTitle = wizard->windowTitle();
        noCancel = wizard->testOption(QWizard::NoCancelButton) && wizard->wizardStyle() == QWizard::ClassicStyle;
        // Ends the modal loop; without it the test would hang.
        wizard->accept();
    });
    QCOMPARE(fx.page->ShowWorksheetEditDlg(77, 0), 0);
    QCOMPARE(shownSize, QSize(800, 700));
    QCOMPARE(shownTitle, QString("Worksheet 77"));
    QVERIFY(noCancel);
    // Closing the worksheet asks for one recalculation with a null field, as no single form field
    // was edited.
    QCOMPARE(fx.calcs->count(), 1);
    QCOMPARE(fx.lastCalcField(), static_cast<CField *>(nullptr));
}

void TestBaseTaxPage::focusReports()
{
    MsgRecorder rec;
    Fixture fx;
    // These edits have no parent and are never shown; the page is told of their focus directly.
    StringLineEdit forward, worksheet, plain;
    forward.setForwardFormType(5);
    worksheet.setWorksheetType(8);
    fx.page->onFocussed(true, &forward);
    // Losing focus and a null edit are both ignored. They do not change the remembered edit
    // either, so the next call still counts as a repeat of the first.
    fx.page->onFocussed(false, &worksheet);
    fx.page->onFocussed(true, nullptr);
    fx.page->onFocussed(true, &forward); // the same edit again: forgotten, no box
    fx.page->onFocussed(true, &worksheet);
    // An edit with neither a forward form nor a worksheet type reports nothing, which leaves two
    // entries for six calls.
    fx.page->onFocussed(true, &plain);
    QCOMPARE(rec.entries.size(), 2);
    QCOMPARE(rec.entries[0].title, QString("Forward form"));
    QCOMPARE(rec.entries[0].text, QString("to type 5"));
    QCOMPARE(rec.entries[1].title, QString("worksheet"));
    QCOMPARE(rec.entries[1].text, QString("to field 8"));
}

void TestBaseTaxPage::titles()
{
    FactorForm form;
    BaseTaxPage numbered(3, &form, nullptr);
    QCOMPARE(numbered.getTitle(), QString("Page 3"));
    // Blanks around a given title are trimmed.
    BaseTaxPage named("  Part 2 ", &form, nullptr);
    QCOMPARE(named.getTitle(), QString("Part 2"));
    // The cast chooses the text constructor. A null title falls back to the page number, which is
    // 0 here.
    BaseTaxPage unnamed(static_cast<const char *>(nullptr), &form, nullptr);
    QCOMPARE(unnamed.getTitle(), QString("Page 0"));
    QCOMPARE(numbered.CalcFormData(nullptr), 1);
    QCOMPARE(numbered.formData(), static_cast<CTaxData_Form *>(&form));
}

void TestBaseTaxPage::csvImport_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("codeColumn");
    QTest::addColumn<int>("amountColumn");
    // Each row states both amounts, so it also shows which line must stay untouched. The last
    // column holds text the message must contain; empty means that no message may appear.
    QTest::addColumn<double>("amount");  // line 160, 1234.56 before
    QTest::addColumn<double>("balance"); // line 170, 99.5 before
    QTest::addColumn<QString>("reported");

    QTest::newRow("plain") << QByteArray("160,1500\n170,25.75\n") << 1 << 2 << 1500.0 << 25.75 << "";
    // The quotes keep the comma inside one cell, and the thousands comma is then dropped:
    // "1,234.50" is stored as 1234.5. Windows line ends are accepted as well.
    QTest::newRow("quoted thousands") << QByteArray("\"160\",\"1,234.50\"\r\n") << 1 << 2 << 1234.5 << 99.5 << "";
    QTest::newRow("dollar sign") << QByteArray("160,$99\n") << 1 << 2 << 99.0 << 99.5 << "";
    // Counted from 1, column 2 is 160 and column 4 is 300.
    QTest::newRow("other columns") << QByteArray("Cash,160,x,300\n") << 2 << 4 << 300.0 << 99.5 << "";
    QTest::newRow("short row skipped") << QByteArray("160\n170,40\n") << 1 << 2 << 1234.56 << 40.0 << "";
    // A code that is not a number skips the row silently; a bad amount beside a valid code is
    // reported instead.
    QTest::newRow("heading row skipped") << QByteArray("Code,Amount\n160,5\n") << 1 << 2 << 5.0 << 99.5 << "";
    QTest::newRow("blank lines") << QByteArray("\n\n160,7\n\n") << 1 << 2 << 7.0 << 99.5 << "";
    QTest::newRow("line not on the form") << QByteArray("999,5\n170,6\n") << 1 << 2 << 1234.56 << 6.0 << "";
    QTest::newRow("fractional code truncated") << QByteArray("170.9,8\n") << 1 << 2 << 1234.56 << 8.0 << "";
    // Column 0 refers to no cell, so nothing is imported and nothing reported.
    QTest::newRow("column 0") << QByteArray("160,1\n") << 0 << 2 << 1234.56 << 99.5 << "";
    QTest::newRow("column past the row") << QByteArray("160,1\n") << 1 << 3 << 1234.56 << 99.5 << "";
    QTest::newRow("text amount kept and reported")
        << QByteArray("160,abc\n170,12\n") << 1 << 2 << 1234.56 << 12.0
        << "Row 1, line 160: \"abc\" is not a number; the amount was kept.";
    // The amount cell exists but is empty, so it is reported, unlike a row too short to have that
    // cell.
    QTest::newRow("empty amount kept and reported")
        << QByteArray("170,,x\n") << 1 << 2 << 1234.56 << 99.5
        << "Row 1, line 170: \"\" is not a number; the amount was kept.";
    // The tags have to appear in the message as they stand in the file.
    QTest::newRow("markup shown as text")
        << QByteArray("160,<b>1</b>x\n") << 1 << 2 << 1234.56 << 99.5 << "\"<b>1</b>x\"";
}

void TestBaseTaxPage::csvImport()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, codeColumn);
    QFETCH(int, amountColumn);
    QFETCH(double, amount);
    QFETCH(double, balance);
    QFETCH(QString, reported);

    CsvImport csvFile(csv, codeColumn, amountColumn);
    MsgRecorder rec;
    Fixture fx;
    // The result is 0 even when single rows were refused; -1 is for files that cannot be used at
    // all.
    QCOMPARE(fx.page->importCSVFile(&csvFile.dlg), 0);
    QCOMPARE(fx.form.fld_Amount.m_value, amount);
    QCOMPARE(fx.form.fld_Balance.m_value, balance);
    // The page refreshes and recalculates when its caller asks.
    QCOMPARE(fx.calcs->count(), 0);
    // The edit still shows the filled amount although the field may have changed.
    QCOMPARE(fx.page->amount->text(), QString("1234"));
    if (reported.isEmpty()) {
        QCOMPARE(rec.entries.size(), 0);
    } else {
        QCOMPARE(rec.entries.size(), 1);
        // The message holds more than the reported row, the file path among it, so a part is
        // searched for.
        QVERIFY2(rec.entries[0].text.contains(reported), qPrintable(rec.entries[0].text));
        QVERIFY(rec.entries[0].text.contains(csvFile.path()));
    }
}

void TestBaseTaxPage::csvImportRowLimit_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("last");
    QTest::addColumn<bool>("reported");
    QTest::newRow("999") << 999 << 999.0 << false;
    // Exactly 1000 rows still fit, so no message is due; with 1500 the rest is dropped and
    // reported.
    QTest::newRow("1000") << 1000 << 1000.0 << false;
    QTest::newRow("1500") << 1500 << 1000.0 << true;
}

void TestBaseTaxPage::csvImportRowLimit()
{
    QFETCH(int, rows);
    QFETCH(double, last);
    QFETCH(bool, reported);
    QByteArray csv;
    for (int i = 1; i <= rows; ++i)
        csv += "160," + QByteArray::number(i) + "\n";
    CsvImport csvFile(csv, 1, 2);
    MsgRecorder rec;
    Fixture fx;
    QCOMPARE(fx.page->importCSVFile(&csvFile.dlg), 0);
    QCOMPARE(fx.form.fld_Amount.m_value, last);
    QCOMPARE(rec.entries.size(), reported ? 1 : 0);
    if (reported)
        QVERIFY(rec.entries[0].text.contains("Only the first 1000 rows of the file were imported."));
}

void TestBaseTaxPage::csvImportBadPath()
{
    QTemporaryDir dir;
    MsgRecorder rec;
    Fixture fx;
    CImportFromExcelDlg dlg("Import", nullptr);
    dlg.m_nFieldCodeColumn = 1;
    dlg.m_nAmountColumn = 2;

    // Four unusable inputs follow: a folder, a missing file, an empty path and no dialog.
    dlg.m_strCSVFilePath = CString(dir.path());
    QCOMPARE(fx.page->importCSVFile(&dlg), -1);
    dlg.m_strCSVFilePath = CString(dir.filePath("missing.csv"));
    QCOMPARE(fx.page->importCSVFile(&dlg), -1);
    dlg.m_strCSVFilePath = CString();
    QCOMPARE(fx.page->importCSVFile(&dlg), -1);
    QCOMPARE(fx.page->importCSVFile(nullptr), -1);

    // Three messages for four failures: a null dialog returns -1 without one.
    QCOMPARE(rec.entries.size(), 3);
    QCOMPARE(rec.entries[0].text, QString("\"%1\" is a folder. Please choose a CSV file.").arg(dir.path()));
    QCOMPARE(rec.entries[1].text, QString("The file \"%1\" cannot be read.").arg(dir.filePath("missing.csv")));
    QCOMPARE(rec.entries[2].text, QString("The file \"\" cannot be read."));
    QCOMPARE(fx.form.fld_Amount.m_value, 1234.56);
}

void TestBaseTaxPage::scrollHost()
{
    QWidget window;
    // QPointer turns null when its widget is deleted, which is how the test sees below that the
    // scroll area took ownership.
    QPointer<QWidget> page = new QWidget;
    {
        ScrollTaxForm scroll("#ffffff", &window, page);
        QCOMPARE(scroll.getCtntWgt(), page.data());
        QCOMPARE(scroll.widget(), page.data());
        // QScrollArea moves its widget under the viewport, so the page's parent is not the scroll
        // area itself.
        QCOMPARE(page->parentWidget(), scroll.viewport());
        QVERIFY(scroll.widgetResizable());
        QCOMPARE(scroll.styleSheet(), QString("background:#ffffff"));
        QCOMPARE(scroll.verticalScrollBar()->styleSheet(), QString("background: #e0e0e0;"));
        QCOMPARE(scroll.horizontalScrollBar()->styleSheet(), QString("background: #e0e0e0;"));
        // Replaces the earlier style; the old colour must not remain in the sheet.
        scroll.setBKColor("#f0f0d0");
        QCOMPARE(scroll.styleSheet(), QString("background:#f0f0d0"));
    }
    // The scroll area was destroyed at the end of the inner block and took the page with it.
    QVERIFY(page.isNull());
}

void TestBaseTaxPage::lastYearColumn()
{
    QWidget window;
    LastYearDataFields column;
    auto *a = new QLineEdit(&window);
    auto *b = new QLineEdit(&window);
    column.m_lastYearWidgets << a << b;
    // isVisible() is false for children of a hidden window, so the window has to be shown before
    // the checks mean anything.
    window.show();
    // The first argument shows or hides the widgets, the second enables them. The two are
    // independent: hidden widgets are still enabled here.
    column.displayLastYearFields(false, true);
    QVERIFY(!a->isVisible() && !b->isVisible());
    QVERIFY(a->isEnabled());
    column.displayLastYearFields(true, false);
    QVERIFY(a->isVisible() && b->isVisible());
    QVERIFY(!b->isEnabled());
    // A widget may be deleted before the column that lists it; the next call has to get past b and
    // still reach a.
    delete b;
    column.displayLastYearFields(true, true);
    QVERIFY(a->isEnabled());
}

// Creates the QApplication that widgets require, unlike the test main without an application.
QTEST_MAIN(TestBaseTaxPage)
#include "tst_basetaxpage.moc"
