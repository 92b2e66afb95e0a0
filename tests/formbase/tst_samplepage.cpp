/*
 * Builds the Test_tab1 page inside a host widget, without showing it, and checks the properties
 * its controls start with. Controls are looked up by object name and class together, so renaming
 * one or changing its type breaks the lookup.
 */
#include "widgets/samplepage.h"
#include "widgets/styledwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestSamplePage : public QObject
{
    Q_OBJECT
private slots:
    void layout();
};

void TestSamplePage::layout()
{
    QWidget host;
    // The host owns the page and deletes it on leaving the function, so there is no delete here.
    auto *page = new Test_tab1(&host);
    QCOMPARE(page->parentWidget(), &host);
    QCOMPARE(page->objectName(), QStringLiteral("Test_tab1"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Form"));

    auto *readOnly = page->findChild<QLineEdit *>(QStringLiteral("lineEdit_3"));
    QVERIFY(readOnly && readOnly->isReadOnly());
    QVERIFY(!page->findChild<QComboBox *>(QStringLiteral("comboBox"))->isEnabled());
    auto *date = page->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
    QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    // In this mode an out-of-range date moves to the nearest valid one instead of returning to the
    // previous value.
    QCOMPARE(date->correctionMode(), QAbstractSpinBox::CorrectToNearestValue);

    auto *underline = page->findChild<UnderlineLabel *>(QStringLiteral("label"));
    QVERIFY(underline);
    QCOMPARE(underline->styleSheet(), QStringLiteral("background: black; color: white;"));
    QVERIFY(underline->wordWrap());
    // Alignment is a set of flags; testing one bit leaves the vertical part open.
    QVERIFY(underline->alignment() & Qt::AlignRight);

    auto *edit = page->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(edit->maxLength(), 30);
    QCOMPARE(edit->toolTip(), QStringLiteral("tooltip for testedit"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("123456789RC0001"));

    auto *box = page->findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QCOMPARE(box->text(), QStringLiteral("CheckBox description"));
    // The reversed direction puts the indicator to the right of the text.
    QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    // The style is compared as an exact string, so even its line breaks and indentation matter.
    QCOMPARE(box->styleSheet(),
             QStringLiteral("QCheckBox::indicator {\n    border: 3px solid #5A5A5A;\n    background: none;\n}"));

    auto *first = page->findChild<QRadioButton *>(QStringLiteral("radioButton_2"));
    // A button outside a group returns null, so this is tested before the group is used.
    QVERIFY(first->group());
    QCOMPARE(first->group()->objectName(), QStringLiteral("buttonGroup_2"));
    QCOMPARE(first->group()->buttons().size(), 2);
    // radioButton_2 was found above; this covers the remaining numbers, 3 to 8.
    for (int i = 3; i <= 8; ++i)
        QVERIFY(page->findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(i)));
    QCOMPARE(page->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(), QStringLiteral("GroupBox"));
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QCOMPARE(button->text(), QStringLiteral("PushButtonPressMe"));
    QVERIFY(!button->isFlat());
    QVERIFY(page->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit")));
    QVERIFY(page->findChild<QLineEdit *>(QStringLiteral("lineEdit_4")));
}

QTEST_MAIN(TestSamplePage)
#include "tst_samplepage.moc"
