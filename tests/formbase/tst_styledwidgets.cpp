/*
 * Checks styled Qt widgets: a combo box whose items carry an integer code, date editors, a check
 * box and a label. The combo tests follow the path from text to index to code and back, including
 * what happens when a code is missing. The date tests separate what the editor displays from the
 * null date it remembers. The last test puts each widget on a scrolling page and checks that the
 * mouse wheel moves the page and leaves the value alone, which needs a GUI application and an
 * exposed window.
 */
#include "widgets/styledwidgets.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

class TestStyledWidgets : public QObject
{
    Q_OBJECT
private slots:
    void comboItemData();
    void comboSelectByData_data();
    void comboSelectByData();
    void dateEditNullDate();
    void dateEditValidDateAndClear();
    void dateTimeEdit();
    void styleSheetsExact();
    void checkBoxBold();
    void wheelScrollsPageNotValue_data();
    void wheelScrollsPageNotValue();
};

void TestStyledWidgets::comboItemData()
{
    StyledComboBox combo;
    // StrongFocus leaves out focus by wheel, so scrolling across the box does not make it the
    // active field.
    QCOMPARE(combo.focusPolicy(), Qt::StrongFocus);
    // With nothing selected the code is 0, the same as for an item without data, so 0 cannot tell
    // the two apart.
    QCOMPARE(combo.GetCurSelData(), 0);
    QCOMPARE(combo.AddString("Alberta"), 0);
    // A null text still adds an item, with empty text, so the indexes of later items stay in step.
    QCOMPARE(combo.AddString(nullptr), 1);
    // The byte E9 is read as Latin-1. The literal is split because a following b would be taken as
    // another hex digit of the escape.
    QCOMPARE(combo.AddString("Qu\xE9" "bec"), 2);
    QCOMPARE(combo.itemText(1), QString());
    QCOMPARE(combo.itemText(2), QString::fromUtf8("Qu\u00e9bec"));
    QCOMPARE(combo.GetCount(), 3);

    combo.SetItemData(0, 1);
    combo.SetItemData(2, 11);
    QCOMPARE(combo.GetItemData(2), 11);
    QCOMPARE(combo.GetItemData(1), 0);
    // The code lies under Qt::UserRole, so Qt's own itemData() reads the same value.
    QCOMPARE(combo.itemData(2, Qt::UserRole).toInt(), 11);

    combo.SetCurSel(2);
    QCOMPARE(combo.GetCurSel(), 2);
    QCOMPARE(combo.GetCurSelData(), 11);
    // EnableWindow(false) is expected to leave the widget enabled.
    combo.EnableWindow(false);
    QVERIFY(combo.isEnabled());
}

void TestStyledWidgets::comboSelectByData_data()
{
    QTest::addColumn<QList<int>>("data");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("index");
    QTest::newRow("found") << QList<int>{0, 5, 9} << 9 << 1 << 2;
    QTest::newRow("twice: lower index") << QList<int>{3, 7, 7} << 7 << 1 << 1;
    // An unknown code returns 0 and moves to item 0 rather than keeping the old choice. An empty
    // combo has no item 0 and stays at -1.
    QTest::newRow("absent: item 0") << QList<int>{3, 7, 8} << 99 << 0 << 0;
    QTest::newRow("empty combo") << QList<int>{} << 1 << 0 << -1;
}

void TestStyledWidgets::comboSelectByData()
{
    QFETCH(QList<int>, data);
    QFETCH(int, wanted);
    QFETCH(int, result);
    QFETCH(int, index);
    StyledComboBox combo;
    for (int d : data)
        combo.SetItemData(combo.AddString("x"), d);
    // Starting on the last item makes the duplicate and absent rows prove a real move, from index
    // 2 to 1 and from 2 to 0.
    if (!data.isEmpty())
        combo.SetCurSel(data.size() - 1);
    QCOMPARE(combo.SetCurSelData(wanted), result);
    QCOMPARE(combo.GetCurSel(), index);
}

void TestStyledWidgets::dateEditNullDate()
{
    StyledDateEdit edit;
    edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit.setDate(QDate(2025, 3, 31));
    QCOMPARE(edit.nullDate(), QDate(2025, 3, 31));

    // A null or invalid date must not leave the previous date showing.
    edit.setDate(QDate());
    // The editor cannot hold a null date, so the minimum date stands in for it. Code that must
    // know whether a date is present has to ask nullDate(), not date().
    QCOMPARE(edit.date(), edit.minimumDate());
    QCOMPARE(edit.text(), QStringLiteral("0000/01/01"));
    QVERIFY(edit.nullDate().isNull());

    edit.setDate(QDate(2025, 3, 31));
    // 30 February gives an invalid QDate. The valid date set just before would still be showing if
    // the call were ignored.
    edit.setDate(QDate(2025, 2, 30));
    QCOMPARE(edit.date(), edit.minimumDate());

    QCOMPARE(edit.locale().language(), QLocale::English);
    QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void TestStyledWidgets::dateEditValidDateAndClear()
{
    StyledDateEdit edit;
    edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit.setDate(QDate(2024, 12, 31));
    QCOMPARE(edit.text(), QStringLiteral("2024/12/31"));
    // clear() ends in the same state as setting a null date.
    edit.clear();
    QCOMPARE(edit.text(), QStringLiteral("0000/01/01"));
    QVERIFY(edit.nullDate().isNull());
}

void TestStyledWidgets::dateTimeEdit()
{
    StyledDateTimeEdit edit;
    const QDateTime when(QDate(2025, 6, 30), QTime(14, 5));
    edit.setDatetime(when);
    QCOMPARE(edit.dateTime(), when);
    // Unlike setDate() on the date editor, setDatetime() with a valid value leaves nullDate()
    // null.
    QVERIFY(edit.nullDate().isNull());
    QVERIFY(edit.styleSheet().isEmpty());
    QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
}

void TestStyledWidgets::styleSheetsExact()
{
    // Lengths guard the blanks inside the sheets, which are applied as given.
    QCOMPARE(int(qstrlen(g_szLineEditStyleTemplate)), 269);
    QCOMPARE(int(qstrlen(g_szDateEditStyleSheet)), 429);
    // The colour passed in ends up as the background of the hover rule.
    QCOMPARE(lineEditStyleSheet("#DEAC37"),
             QStringLiteral("QLineEdit{ border-width: 1px; border-style: solid; border-color: white white black white; } "
                            "QLineEdit:hover { border: 1px solid #808080; background-color:#DEAC37; border-radius: 2px; } "
                            "QLineEdit:disabled {background:#C0C0C0;color:black;} QLineEdit:read-only {color:#324aa8;}"));

    StyledDateEdit date;
    QCOMPARE(date.styleSheet(), QString::fromLatin1(g_szDateEditStyleSheet));
    QVERIFY(date.styleSheet().startsWith(QLatin1String("QDateEdit {     background-color: white;")));

    UnderlineLabel label;
    QCOMPARE(label.styleSheet(),
             QStringLiteral("QLabel { border-width: 1px; border-style: dotted; border-color: white white black white; }"));
}

void TestStyledWidgets::checkBoxBold()
{
    StyledCheckBox box;
    QCOMPARE(box.styleSheet(), QStringLiteral("QCheckBox:checked{color:blue}"));
    // The indicator rule is put in front and the colour rule is kept, so both apply.
    box.makeBold();
    QCOMPARE(box.styleSheet(),
             QStringLiteral("QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}"));
}

void TestStyledWidgets::wheelScrollsPageNotValue_data()
{
    // The numbers select the cases in the test below. Its default branch builds the label, so a
    // new kind needs a case of its own.
    QTest::addColumn<int>("kind");
    QTest::newRow("combo box") << 0;
    QTest::newRow("date edit") << 1;
    QTest::newRow("date-time edit") << 2;
    QTest::newRow("check box") << 3;
    QTest::newRow("underline label") << 4;
}

void TestStyledWidgets::wheelScrollsPageNotValue()
{
    QFETCH(int, kind);
    QScrollArea area;
    area.resize(300, 200);
    auto *page = new QWidget;
    // A page of 2000 in an area 200 high gives the scroll bar room to move.
    page->setMinimumHeight(2000);
    auto *layout = new QVBoxLayout(page);

    QWidget *w = nullptr;
    // Reads the widget's state as text, so one comparison serves the different kinds. The lambdas
    // hold plain pointers and are valid while the area owns the widgets.
    std::function<QString()> value;
    switch (kind) {
    case 0: {
        auto *c = new StyledComboBox;
        c->AddString("a");
        c->AddString("b");
        c->AddString("c");
        // The middle of three items, so a wheel step in either direction could change the
        // selection.
        c->SetCurSel(1);
        value = [c] { return QString::number(c->currentIndex()); };
        w = c;
        break;
    }
    case 1: {
        auto *d = new StyledDateEdit;
        d->setDate(QDate(2025, 6, 15));
        value = [d] { return d->date().toString(Qt::ISODate); };
        w = d;
        break;
    }
    case 2: {
        auto *d = new StyledDateTimeEdit;
        d->setDatetime(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
        value = [d] { return d->dateTime().toString(Qt::ISODate); };
        w = d;
        break;
    }
    case 3: {
        auto *b = new StyledCheckBox;
        b->setText(QStringLiteral("Yes"));
        value = [b] { return QString::number(b->checkState()); };
        w = b;
        break;
    }
    default: {
        auto *l = new UnderlineLabel;
        l->setText(QStringLiteral("1234"));
        value = [l] { return l->text(); };
        w = l;
        break;
    }
    }
    layout->addWidget(w);
    layout->addStretch();
    // The area takes over the page, and the page already owns the widget through its layout, so
    // the area on the stack frees everything.
    area.setWidget(page);
    area.show();
    // The scroll range is settled only once the window is laid out and shown; before that the bar
    // may have nowhere to go.
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    const QString before = value();
    QScrollBar *bar = area.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    const QPoint pos = w->rect().center();
    // An angle delta of -120 is one wheel notch towards the user, which scrolls the page down and
    // raises the bar's value above 0.
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Only a wheel from the window system travels up to the parents; notify()
    // keeps the event spontaneous where sendEvent() would not.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(w, &wheel);

    QCOMPARE(value(), before);
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(TestStyledWidgets)
#include "tst_styledwidgets.moc"
