/*
 * Drives the line edits and the ActionOnEvent filter with simulated input and checks text,
 * selection, focus and the requests they post. Tests that need focus or a parent build a
 * PageFixture, whose page logs worksheet events and the key presses passed up to it; the others
 * use a lone edit that is never shown. Input goes through QTest to a widget or straight into
 * eventFilter, and deferred results appear only once the test has posted events delivered. Two
 * settings are global: the default locale, set once at the start, and
 * DoubleLineEdit::s_defDecimals, which the test that changes it puts back.
 */
#include "widgets/events.h"
#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"

#include <QAction>
#include <QApplication>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// Stands in for a form page: records the worksheet requests and the keys
// the edits let through.
class RecordingPage : public QWidget
{
public:
    QList<int> worksheetRequests;
    QList<int> keysReachingPage;

protected:
    bool event(QEvent *e) override
    {
        // The id alone decides that the event is consumed. The cast guards the read of m_value, so
        // an event with this id but another class is swallowed without being recorded.
        if (e->type() == QEvent::Type(EVENTID_NEED_WORKSHEET)) {
            if (auto *w = dynamic_cast<EventNeedWorksheet *>(e))
                worksheetRequests << w->m_value;
            return true;
        }
        return QWidget::event(e);
    }
    // A key press gets here when the focused edit ignores it, since Qt then offers it to the
    // parent.
    void keyPressEvent(QKeyEvent *e) override { keysReachingPage << e->key(); }
};

// A shown page with three edits. Its neighbours give the amount edit somewhere to send the focus
// on Tab and on Shift+Tab. The edits are children of the page and die with it, so the pointers are
// good as long as the fixture lives.
struct PageFixture
{
    RecordingPage page;
    StringLineEdit *first;
    DoubleLineEdit *amount;
    StringLineEdit *last;

    PageFixture()
    {
        auto *layout = new QVBoxLayout(&page);
        first = new StringLineEdit(&page);
        amount = new DoubleLineEdit(&page);
        last = new StringLineEdit(&page);
        layout->addWidget(first);
        layout->addWidget(amount);
        layout->addWidget(last);
        page.show();
        QApplication::setActiveWindow(&page);
    }
    // Must return true before a test relies on focus, because hasFocus stays false while the
    // window is inactive. It returns false if the wait times out.
    bool ready() { return QTest::qWaitForWindowActive(&page); }
};
}

class TestLineEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void amountShown_data();
    void amountShown();
    void amountRead_data();
    void amountRead();
    void decimalsCopiedAtConstruction();
    void looksAndModes();
    void launcher_data();
    void launcher();
    void typingAndFinishing();
    void rightClickSelection_data();
    void rightClickSelection();
    void amountFilterSelectsZero_data();
    void amountFilterSelectsZero();
    void textFilterResetsCursorLater();
    void textFilterSurvivesDeletedEdit();
    void fieldMaxLength_data();
    void fieldMaxLength();
    void windowShortcutDoesNotTakeEditingKeys();
};

// Runs once before the other tests. German swaps the separators and would write 1234.5 as
// 1.234,50, so a conversion that used the default locale would fail the text comparisons below.
void TestLineEdits::initTestCase()
{
    // Amount text must never follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// With no decimals the fraction is cut, so 1234.99 shows 1234; with decimals the value is rounded,
// so -3.456 shows -3.46.
void TestLineEdits::amountShown_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole: cut") << 0 << 1234.99 << "1234";
    // Cutting -0.5 gives negative zero, which must not show as "-0". The row with -0.001 checks
    // the same for a value that rounds to zero.
    QTest::newRow("whole: -0.5") << 0 << -0.5 << "0";
    QTest::newRow("whole: -0.4") << 0 << -0.4 << "0";
    QTest::newRow("whole: -12.7") << 0 << -12.7 << "-12";
    QTest::newRow("whole: no separators") << 0 << 12345678.0 << "12345678";
    // Far beyond the range of a 32-bit int, so the cut must not pass through one. It must not
    // switch to exponent notation either.
    QTest::newRow("whole: large") << 0 << 9007199254740991.0 << "9007199254740991";
    QTest::newRow("cents") << 2 << 1234.5 << "1234.50";
    QTest::newRow("cents: negative zero") << 2 << -0.001 << "0.00";
    QTest::newRow("cents: negative") << 2 << -3.456 << "-3.46";
    QTest::newRow("factor 0.6") << 4 << 0.6 << "0.6000";
    // Values that are not finite show as zero, with the usual number of decimals.
    QTest::newRow("not a number") << 2 << std::nan("") << "0.00";
    QTest::newRow("infinite") << 0 << inf << "0";
}

void TestLineEdits::amountShown()
{
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    DoubleLineEdit edit;
    edit.setDecimals(decimals);
    edit.setDouble(value);
    QCOMPARE(edit.text(), text);
}

// Commas are dropped wherever they stand, without a check of the grouping: "12,3,4" reads as 1234.
// Text that is no finite number reads as 0.
void TestLineEdits::amountRead_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole: commas dropped, cut") << 0 << "1,234.99" << 1234.0;
    QTest::newRow("whole: 12,3,4") << 0 << "12,3,4" << 1234.0;
    QTest::newRow("whole: 99.99") << 0 << "99.99" << 99.0;
    // The cut goes towards zero; rounding down would give -13.
    QTest::newRow("whole: -12.7") << 0 << "-12.7" << -12.0;
    QTest::newRow("blanks around") << 0 << " 15 " << 15.0;
    QTest::newRow("letters") << 0 << "abc" << 0.0;
    QTest::newRow("empty") << 0 << "" << 0.0;
    QTest::newRow("cents") << 2 << "1,234.50" << 1234.5;
    QTest::newRow("rate keeps its fraction") << 2 << "11.5" << 11.5;
    QTest::newRow("infinity is no amount") << 2 << "inf" << 0.0;
    QTest::newRow("nan is no amount") << 2 << "nan" << 0.0;
    // Larger than a double can hold, about 1.8e308, so the conversion overflows and the result
    // counts as no amount.
    QTest::newRow("overflow") << 2 << "1e400" << 0.0;
}

void TestLineEdits::amountRead()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(double, value);
    DoubleLineEdit edit;
    edit.setDecimals(decimals);
    // Sets the raw text as if typed, without the formatting of setDouble, so the reading side is
    // tested on its own.
    edit.setText(text);
    QCOMPARE(edit.getDouble(), value);
}

// The static default is read when an edit is constructed; changing it later must not alter edits
// that already exist.
void TestLineEdits::decimalsCopiedAtConstruction()
{
    QCOMPARE(DoubleLineEdit::s_defDecimals, 2);
    DoubleLineEdit before;
    DoubleLineEdit::s_defDecimals = 0;
    DoubleLineEdit after;
    // Put back before the comparisons, because a failed QCOMPARE leaves the function at once and
    // would leave 0 behind for the tests that follow.
    DoubleLineEdit::s_defDecimals = 2;
    QCOMPARE(before.decimals(), 2);
    QCOMPARE(after.decimals(), 0);
    after.setDouble(1234.99);
    QCOMPARE(after.text(), QStringLiteral("1234"));
}

void TestLineEdits::looksAndModes()
{
    StringLineEdit text;
    QCOMPARE(text.styleSheet(), lineEditStyleSheet("#DEAC37"));
    QCOMPARE(int(text.alignment()), 0x83);
    QCOMPARE(text.mode(), 0);
    QCOMPARE(text.attID(), 0);
    QVERIFY(!text.isReadOnly());

    // One call switches the mode, stores the target and changes the style sheet, so the three are
    // checked together.
    text.setForwardFormType(31);
    QCOMPARE(text.mode(), int(StringLineEdit::MODE_FORWARD));
    QCOMPARE(text.target(), 31);
    QCOMPARE(text.styleSheet(), lineEditStyleSheet("#3EAC37"));

    StringLineEdit ws;
    ws.setWorksheetType(88);
    QCOMPARE(ws.mode(), int(StringLineEdit::MODE_WORKSHEET));
    QCOMPARE(ws.target(), 88);
    ws.setAttID(5);
    QVERIFY(ws.isReadOnly());
    QCOMPARE(ws.toolTip(), QStringLiteral("press key/mouse to open worksheet"));

    DoubleLineEdit amount;
    QCOMPARE(amount.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(amount.minimumWidth(), 90);
    // On this edit nothing but the id is set, which shows that an id alone makes it read-only.
    amount.setAttID(9);
    QVERIFY(amount.isReadOnly());
    QCOMPARE(amount.attID(), 9);

    MyDateEdit bare;
    QVERIFY(!bare.parent());
}

// An id of 0 means that none is set. The posted column is the expected number of requests, and
// focusMoves tells whether the key must take the focus away instead.
void TestLineEdits::launcher_data()
{
    QTest::addColumn<int>("attId");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("posted");
    QTest::addColumn<bool>("focusMoves");
    QTest::newRow("left click") << 7 << "left" << 1 << false;
    QTest::newRow("letter key") << 7 << "key" << 1 << false;
    QTest::newRow("Return") << 7 << "return" << 1 << false;
    QTest::newRow("Tab") << 7 << "tab" << 0 << true;
    QTest::newRow("Shift+Tab") << 7 << "backtab" << 0 << true;
    QTest::newRow("right click") << 7 << "right" << 0 << false;
    QTest::newRow("no id: left click") << 0 << "left" << 0 << false;
    QTest::newRow("no id: letter key") << 0 << "key" << 0 << false;
}

void TestLineEdits::launcher()
{
    QFETCH(int, attId);
    QFETCH(QString, action);
    QFETCH(int, posted);
    QFETCH(bool, focusMoves);

    PageFixture f;
    QVERIFY(f.ready());
    // Skipped for 0, so those rows test an edit on which setAttID was never called.
    if (attId)
        f.amount->setAttID(attId);
    f.amount->setDouble(250);
    f.amount->setFocus();
    QVERIFY(f.amount->hasFocus());

    if (action == QLatin1String("left"))
        QTest::mouseClick(f.amount, Qt::LeftButton);
    else if (action == QLatin1String("right"))
        QTest::mouseClick(f.amount, Qt::RightButton);
    else if (action == QLatin1String("key"))
        QTest::keyClick(f.amount, Qt::Key_5);
    else if (action == QLatin1String("return"))
        QTest::keyClick(f.amount, Qt::Key_Return);
    else if (action == QLatin1String("tab"))
        QTest::keyClick(f.amount, Qt::Key_Tab);
    else
        QTest::keyClick(f.amount, Qt::Key_Backtab, Qt::ShiftModifier);

    // Posted, not sent: nothing arrives before the event loop runs.
    QVERIFY(f.page.worksheetRequests.isEmpty());
    // Delivers what is queued for the page without running the event loop, so the requests can be
    // counted at a known point.
    QCoreApplication::sendPostedEvents(&f.page);
    QCOMPARE(f.page.worksheetRequests.size(), posted);
    if (posted)
        QCOMPARE(f.page.worksheetRequests.first(), attId);
    // Opening a worksheet must leave the focus on the edit; Tab and Shift+Tab must still move it
    // on, or the keyboard user would be stuck there.
    QCOMPARE(!f.amount->hasFocus(), focusMoves);
    if (attId)
        QCOMPARE(f.amount->text(), QStringLiteral("250.00"));
}

void TestLineEdits::typingAndFinishing()
{
    PageFixture f;
    QVERIFY(f.ready());
    f.amount->setDecimals(0);
    // Both spies are connected before the first setFocus, since a spy records only what is emitted
    // after its creation.
    QSignalSpy finished(f.amount, &QLineEdit::editingFinished);
    QSignalSpy focussed(f.amount, &StringLineEdit::focussed);

    f.amount->setFocus();
    QCOMPARE(focussed.count(), 1);
    QCOMPARE(focussed.at(0).at(0).toBool(), true);
    QCOMPARE(focussed.at(0).at(1).value<StringLineEdit *>(), static_cast<StringLineEdit *>(f.amount));

    QTest::keyClicks(f.amount, QStringLiteral("1,234"));
    QTest::keyClick(f.amount, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.amount->getDouble(), 1234.0);
    // The page moves on to the next field on Enter, so the key must reach it.
    QCOMPARE(f.page.keysReachingPage, QList<int>{Qt::Key_Return});

    // Edits the text again after Return, so that leaving the field has something new to finish.
    // Removing the 4 turns the amount 1234 into 123.
    QTest::keyClick(f.amount, Qt::Key_Backspace);
    f.last->setFocus();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(focussed.count(), 2);
    QCOMPARE(focussed.at(1).at(0).toBool(), false);
    QCOMPARE(f.amount->getDouble(), 123.0);

    QSignalSpy textFinished(f.last, &QLineEdit::editingFinished);
    // The trailing blank must survive finishing: the text is neither trimmed nor changed by Enter.
    QTest::keyClicks(f.last, QStringLiteral("Acme Ltd. "));
    // The keypad key has its own code, Key_Enter, apart from Key_Return, so it is tested
    // separately.
    QTest::keyClick(f.last, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(textFinished.count(), 1);
    QCOMPARE(f.last->text(), QStringLiteral("Acme Ltd. "));
}

// A right click selects the whole text, but not when it is empty or a zero amount.
void TestLineEdits::rightClickSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::newRow("amount") << "1234" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("zero cents") << "0.00" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLineEdits::rightClickSelection()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    StringLineEdit edit;
    edit.setText(text);
    // Clears any earlier selection, so that what is found after the press was made by it.
    edit.deselect();
    QTest::mousePress(&edit, Qt::RightButton);
    QCOMPARE(edit.hasSelectedText(), selected);
    if (selected)
        QCOMPARE(edit.selectedText(), text);
    QTest::mouseRelease(&edit, Qt::RightButton);
}

void TestLineEdits::amountFilterSelectsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("selected");
    const int focusIn = QEvent::FocusIn;
    const int release = QEvent::MouseButtonRelease;
    QTest::newRow("0 focus-in") << "0" << focusIn << true;
    QTest::newRow("0.00 focus-in") << "0.00" << focusIn << true;
    QTest::newRow("0.0000 release") << "0.0000" << release << true;
    // The filter goes by the exact text, not by the value: zero with three decimals is not among
    // the forms it recognises, while zero with none, two or four is.
    QTest::newRow("0.000 is not a zero text") << "0.000" << focusIn << false;
    QTest::newRow("amount") << "15" << focusIn << false;
    QTest::newRow("key press passes") << "0" << int(QEvent::KeyPress) << false;
}

void TestLineEdits::amountFilterSelectsZero()
{
    QFETCH(QString, text);
    QFETCH(int, eventType);
    QFETCH(bool, selected);
    DoubleLineEdit edit;
    ActionOnEvent filter(ActionOnEvent::KIND_AMOUNT);
    filter.installOn(&edit);
    edit.setText(text);
    edit.deselect();

    // Owns the event made for the row and deletes it when the test returns, also after a failed
    // check.
    QScopedPointer<QEvent> e;
    if (eventType == QEvent::FocusIn)
        e.reset(new QFocusEvent(QEvent::FocusIn, Qt::MouseFocusReason));
    else if (eventType == QEvent::MouseButtonRelease)
        e.reset(new QMouseEvent(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier));
    else
        e.reset(new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
    // The filter is called directly, so the edit never sees the event and a selection can come
    // from the filter alone. It must return false, or an installed filter would keep the event
    // from the edit.
    QVERIFY(!filter.eventFilter(&edit, e.data()));
    QCOMPARE(edit.hasSelectedText(), selected);
}

void TestLineEdits::textFilterResetsCursorLater()
{
    // An empty masked field places the cursor where it was clicked; the
    // filter moves it to the start once Qt is done.
    QLineEdit edit;
    // The mask provides nine digit places. While they are blank, text() is empty, yet the cursor
    // can still stand at position 4.
    edit.setInputMask(QStringLiteral("000000000"));
    ActionOnEvent filter(ActionOnEvent::KIND_TEXT);
    filter.installOn(&edit);
    QVERIFY(edit.text().isEmpty());
    edit.setCursorPosition(4);

    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QVERIFY(!filter.eventFilter(&edit, &in));
    // Still 4 right after the call: the move is deferred, as a cursor set at once could be
    // overwritten by Qt's own handling of the click.
    QCOMPARE(edit.cursorPosition(), 4);
    QCoreApplication::processEvents();
    QCOMPARE(edit.cursorPosition(), 0);

    // A filled field keeps its cursor; a date filter never acts.
    edit.setText(QStringLiteral("123456789"));
    edit.setCursorPosition(4);
    QVERIFY(!filter.eventFilter(&edit, &in));
    // This filter is not installed but called by hand, which is enough to show that it leaves the
    // cursor alone.
    ActionOnEvent dateFilter(ActionOnEvent::KIND_DATE);
    QVERIFY(!dateFilter.eventFilter(&edit, &in));
    QCoreApplication::processEvents();
    QCOMPARE(edit.cursorPosition(), 4);
}

void TestLineEdits::textFilterSurvivesDeletedEdit()
{
    ActionOnEvent filter(ActionOnEvent::KIND_TEXT);
    auto *edit = new QLineEdit;
    filter.installOn(edit);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    filter.eventFilter(edit, &in);
    // The edit goes away while the cursor move is still queued. The queued call must notice this
    // and not touch the deleted object.
    delete edit;
    QCoreApplication::processEvents();
    // Getting here is the result; there is no value left to compare.
    QVERIFY(true);
}

// A layoutMax of -1 means the layout sets no limit, and a fieldLength of 0 means the field has
// none. With neither, QLineEdit's default of 32767 remains.
void TestLineEdits::fieldMaxLength_data()
{
    QTest::addColumn<int>("layoutMax");
    QTest::addColumn<int>("fieldLength");
    QTest::addColumn<int>("effective");
    QTest::newRow("layout none: field's") << -1 << 30 << 30;
    QTest::newRow("layout tighter: layout's") << 10 << 30 << 10;
    QTest::newRow("layout looser: field's") << 40 << 30 << 30;
    QTest::newRow("field without length") << -1 << 0 << 32767;
}

void TestLineEdits::fieldMaxLength()
{
    QFETCH(int, layoutMax);
    QFETCH(int, fieldLength);
    QFETCH(int, effective);
    StringLineEdit edit;
    if (layoutMax > 0)
        edit.setMaxLength(layoutMax);
    // Called after the layout's limit is set and may only tighten it: 10 against 30 stays 10,
    // while 40 against 30 becomes 30.
    edit.setFieldMaxLength(fieldLength);
    QCOMPARE(edit.maxLength(), effective);

    // Types five characters more than allowed, but at most 100, to keep the unlimited row quick: a
    // limit of 30 gets 35 and keeps 30, the default gets 100 and keeps them all.
    const QString typed(effective + 5 > 100 ? 100 : effective + 5, QLatin1Char('x'));
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text().size(), qMin(typed.size(), effective));
}

// Delete is both a window shortcut and an editing key. While an edit has the focus it must claim
// the key, so the a is deleted and the action is not triggered.
void TestLineEdits::windowShortcutDoesNotTakeEditingKeys()
{
    PageFixture f;
    QVERIFY(f.ready());
    // Declared after the fixture, so it is destroyed first, while the page it belongs to still
    // exists.
    QAction removeForm(&f.page);
    removeForm.setShortcut(QKeySequence(Qt::Key_Delete));
    removeForm.setShortcutContext(Qt::WindowShortcut);
    f.page.addAction(&removeForm);
    QSignalSpy triggered(&removeForm, &QAction::triggered);

    f.first->setText(QStringLiteral("abc"));
    f.first->setFocus();
    f.first->setCursorPosition(0);
    QTest::keyClick(f.first, Qt::Key_Delete);
    QCOMPARE(f.first->text(), QStringLiteral("bc"));
    QCOMPARE(triggered.count(), 0);
}

// Creates the QApplication that widgets need before running the tests.
QTEST_MAIN(TestLineEdits)
#include "tst_lineedits.moc"
