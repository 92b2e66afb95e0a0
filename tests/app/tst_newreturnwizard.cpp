/*
 * Drives the new-return wizard through its real widgets and checks what the two pages show, which
 * input the first page refuses and with which message, and which values reach the data object.
 * Tests that use the Wizard struct hold the data and the dialog side by side, so they can read the
 * data while the dialog is still open. The two tests of runNewReturnWizard cannot do that, because
 * the call returns only after the dialog has closed; they queue a zero timer first, whose handler
 * finds the dialog and operates it. Message boxes raised by a step are counted through a
 * MsgRecorder that must exist before that step.
 */
#include "windows/newreturnwizard.h"
#include "windows/ppgdatanewreturnbasic.h"

#include "msgrecorder.h"
#include "widgetchecks.h"

#include "forms/formregistry.h"

#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"
#include "widgets/wizardbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Compared in full with the text of the message box, so a change to the supported range or to the
// wording in the wizard needs the same change here and in the boundary rows of page1Checks_data.
const char kRangeText[] =
    "This version of Quorvin can only process tax year dates between 2024/01/01 to 2027/05/31";

// The new-return wizard as the main window builds it, shown.
struct Wizard
{
    // Declared before the wizard so that it is destroyed after it: the wizard writes into this
    // object while it is open, as businessNumberKeepsDigits shows by reading it without finishing
    // the dialog.
    PpgDataNewReturnBasic data;
    std::unique_ptr<WizardBase> wizard;

    Wizard()
    {
        // The dates must be set before the wizard is created, because pages() expects the date
        // edits to show them at once.
        data.fld_tys.m_date = QDate(2026, 1, 1);
        data.fld_tye.m_date = QDate(2026, 12, 31);
        wizard.reset(createNewReturnWizard(data, nullptr));
        // A QWizard has no current page until it is shown; without this, currentId() would be -1
        // and next() would have no page to check.
        wizard->show();
    }

    // Finds a widget by type and object name anywhere in the wizard. A wrong name ends the run
    // through qFatal, so callers use the result without a null check. Names that occur on both
    // pages, such as "label", have to be looked up from the page instead.
    template <class W>
    W *w(const char *name)
    {
        W *found = wizard->findChild<W *>(name);
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // Text put in as the user leaves the edit.
    void enter(const char *name, const QString &text)
    {
        auto *edit = w<StringLineEdit>(name);
        edit->setText(text);
        // setText() does not emit editingFinished, which normally comes with Return or the loss of
        // focus, so the signal is raised by hand to make the wizard take the text over.
        QMetaObject::invokeMethod(edit, "editingFinished");
    }

    // Sends the text key by key, so that limits applied to typing, such as the maximum length,
    // take effect as they do for a user.
    void type(const char *name, const QString &keys)
    {
        auto *edit = w<StringLineEdit>(name);
        // fld_BN2 opens with four characters, which is also its maximum length. Without clearing
        // it first, every typed key would be refused and the old text would stay.
        edit->clear();
        QTest::keyClicks(edit, keys);
        QMetaObject::invokeMethod(edit, "editingFinished");
    }

    void dates(const QDate &start, const QDate &end)
    {
        w<StyledDateEdit>("fld_tys")->setDate(start);
        w<StyledDateEdit>("fld_tye")->setDate(end);
    }

    // Fills only the two fields that have no usable start value. The program account and the dates
    // already hold valid ones, so next() passes after this call alone.
    void fillValidPage1()
    {
        enter("fld_BusiName", "Maple Leaf Holdings Inc.");
        type("fld_BN1", "123456789");
    }
};
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself but
// supplies the rows for the slot of the same name, which then runs once for each row.
class TestNewReturnWizard : public QObject
{
    Q_OBJECT
private slots:
    void pages();
    void basicPageLayout();
    void formsPageLayout();
    void page1Checks_data();
    void page1Checks();
    void businessNumberKeepsDigits_data();
    void businessNumberKeepsDigits();
    void producesTheReturnData();
    void runPresetsTheYear();
    void cancelProducesNothing();
};

void TestNewReturnWizard::pages()
{
    Wizard t;
    QCOMPARE(t.wizard->windowTitle(), QStringLiteral("Create a new tax return"));
    QCOMPARE(t.wizard->size(), QSize(700, 400));
    QCOMPARE(t.wizard->pageIds().size(), 2);
    // The pages are recognised by class name through the meta-object, so the test needs no header
    // of the page classes. The order of the ids is the order in which the user sees the pages.
    QVERIFY(t.wizard->page(t.wizard->pageIds()[0])->inherits("PpgNewReturnBasic_tab1"));
    QVERIFY(t.wizard->page(t.wizard->pageIds()[1])->inherits("PpgNewReturnBasic_FormOption"));
    // Filled from the data at once.
    QCOMPARE(t.w<StyledDateEdit>("fld_tys")->date(), QDate(2026, 1, 1));
    QCOMPARE(t.w<StyledDateEdit>("fld_tye")->date(), QDate(2026, 12, 31));
    // The fixture does not set this field, so the value is the default that comes with a new data
    // object and wizard.
    QCOMPARE(t.w<StringLineEdit>("fld_BN2")->text(), QStringLiteral("0001"));
}

void TestNewReturnWizard::basicPageLayout()
{
    Wizard t;
    QWidget *page = t.wizard->page(t.wizard->pageIds()[0]);
    QCOMPARE(page->windowTitle(), QStringLiteral("PpgNewReturnBasic_tab1"));
    QCOMPARE(page->font().pointSize(), 12);
    QVERIFY(!page->autoFillBackground());
    checkSeparators(*page, {"line", "line1"});
    checkWidgets(*page, {
                            {"label", "QLabel", "Company's basic information"},
                            {"label1", "QLabel", "Business Name"},
                            {"fld_BusiName", "StringLineEdit", nullptr},
                            {"label2", "QLabel", "Business Number"},
                            {"fld_BN1", "StringLineEdit", nullptr},
                            {"label3", "QLabel", "RC"},
                            {"fld_BN2", "StringLineEdit", nullptr},
                            {"label4", "QLabel", "Tax year start date"},
                            {"fld_tys", "StyledDateEdit", nullptr},
                            {"label5", "QLabel", "(yyyy/mm/dd)"},
                            {"label6", "QLabel", "Tax year end date"},
                            {"fld_tye", "StyledDateEdit", nullptr},
                            {"label7", "QLabel", "(yyyy/mm/dd)"},
                            {"label8", "QLabel", "Business province"},
                            {"fld_TaxProv", "CT2ComboBox", nullptr},
                            {"label9", "QLabel", "Business type"},
                            {"fld_BusiType", "CT2ComboBox", nullptr},
                        });
    QVERIFY(page->findChild<QLabel *>("label")->font().bold());
    QCOMPARE(t.w<StringLineEdit>("fld_BN1")->maxLength(), 9);
    QCOMPARE(t.w<StringLineEdit>("fld_BN2")->maxLength(), 4);
    for (const char *name : {"fld_tys", "fld_tye"}) {
        auto *date = t.w<StyledDateEdit>(name);
        QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        QVERIFY(date->calendarPopup());
        // A month and a day of one digit show that both are padded with a zero.
        date->setDate(QDate(2025, 3, 7));
        QCOMPARE(date->text(), QStringLiteral("2025/03/07"));
    }
    auto *province = t.w<CT2ComboBox>("fld_TaxProv");
    QCOMPARE(province->count(), int(ENUMTYPE_PROVINCE_COUNT));
    // Strong focus takes in Tab and mouse click but not the wheel, so scrolling over the page does
    // not move the focus into the box.
    QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
    auto *type = t.w<CT2ComboBox>("fld_BusiType");
    // producesTheReturnData selects index 1, so it relies on there being at least two entries.
    QVERIFY(type->count() > 1);
    QCOMPARE(type->focusPolicy(), Qt::StrongFocus);
}

void TestNewReturnWizard::formsPageLayout()
{
    Wizard t;
    // The page is taken by its id and checked without being the current one, so no valid first
    // page is needed here.
    QWidget *page = t.wizard->page(t.wizard->pageIds()[1]);
    QCOMPARE(page->windowTitle(), QStringLiteral("PpgNewReturnBasic_FormOption"));
    checkSeparators(*page, {"line", "line1"});
    checkWidgets(*page, {
                            {"label", "QLabel", "Forms and Schedules"},
                            {"fld_bSch3", "StyledCheckBox", "Schedule 3 for Dividend"},
                            {"fld_bSch4", "StyledCheckBox", "Schedule 4 for Loss Continuity and Application"},
                            {"fld_bSch6", "StyledCheckBox", "Schedule 6 for Disposition of Capital Property"},
                            {"fld_bSch7", "StyledCheckBox", "Schedule 7 for Active Business Income"},
                            {"fld_bSch8", "StyledCheckBox", "Schedule 8 for Capital Cost Allowance"},
                            {"fld_bSch50", "StyledCheckBox", "Schedule 50 - Shareholder information"},
                        });
    QVERIFY(page->findChild<QLabel *>("label")->font().bold());
    for (const char *box : {"fld_bSch3", "fld_bSch4", "fld_bSch6", "fld_bSch7", "fld_bSch8", "fld_bSch50"})
        QCOMPARE(page->findChild<StyledCheckBox *>(box)->focusPolicy(), Qt::StrongFocus);
}

// Apart from the last row, a refused row spoils one thing and keeps the rest valid, so the message
// shows which check refused it. The columns follow the order of the fetches in page1Checks.
void TestNewReturnWizard::page1Checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("bn");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("message"); // empty: on to page 2

    const QString name = QStringLiteral("Maple Leaf Holdings Inc.");
    const QString bn = QStringLiteral("123456789");
    const QString rc = QStringLiteral("0001");
    const QString badName = QStringLiteral("Please enter a valid business name.");
    const QString noNumber = QStringLiteral("Please enter business number.");
    const QString badDates = QStringLiteral("Please enter a valid tax year start and end date.");
    const QString range = QString::fromLatin1(kRangeText);
    const QDate jan1(2024, 1, 1), dec31(2024, 12, 31);

    QTest::newRow("2024 passes") << name << bn << rc << jan1 << dec31 << QString();
    QTest::newRow("accents of the filing set pass") << QString::fromUtf8("Café Élan Ltée") << bn << rc << jan1 << dec31
                                                    << QString();
    QTest::newRow("blank name") << "   " << bn << rc << jan1 << dec31 << badName;
    QTest::newRow("empty name") << "" << bn << rc << jan1 << dec31 << badName;
    QTest::newRow("name outside the filing set") << QString::fromUtf8("Acme™ Ltd") << bn << rc << jan1 << dec31
                                                 << badName;
    QTest::newRow("no business number") << name << "" << rc << jan1 << dec31 << noNumber;
    // The text is not empty, but no digit is left of it, so the outcome is the same as for an
    // empty number.
    QTest::newRow("letters only, no digits") << name << "abc" << rc << jan1 << dec31 << noNumber;
    QTest::newRow("no program account") << name << bn << "" << jan1 << dec31 << noNumber;
    QTest::newRow("blank program account") << name << bn << "  " << jan1 << dec31 << noNumber;
    QTest::newRow("equal dates") << name << bn << rc << dec31 << dec31 << badDates;
    QTest::newRow("end before start") << name << bn << rc << dec31 << jan1 << badDates;
    QTest::newRow("start before the range") << name << bn << rc << QDate(2023, 12, 31) << dec31 << range;
    // This row ends exactly on the last supported day. The next row moves both dates on by one
    // day, keeping the length of the year, so that only the upper bound can be what refuses it.
    QTest::newRow("last supported end") << name << bn << rc << QDate(2026, 6, 1) << QDate(2027, 5, 31) << QString();
    QTest::newRow("end after the range") << name << bn << rc << QDate(2026, 6, 2) << QDate(2027, 6, 1) << range;
    // Name, number and dates are all wrong here; only the message about the name may appear, which
    // fixes the order of the checks.
    QTest::newRow("checks in order") << "" << "" << rc << dec31 << jan1 << badName;
}

void TestNewReturnWizard::page1Checks()
{
    QFETCH(QString, name);
    QFETCH(QString, bn);
    QFETCH(QString, account);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QString, message);

    Wizard t;
    t.enter("fld_BusiName", name);
    t.enter("fld_BN1", bn);
    t.enter("fld_BN2", account);
    t.dates(start, end);
    // Noted before next(), so that the test can tell staying on the page from moving on.
    const int page1 = t.wizard->currentId();
    // Created after the fields are filled, so it records only what next() brings up.
    MsgRecorder messages;
    t.wizard->next();
    if (message.isEmpty()) {
        QCOMPARE(messages.entries.size(), 0);
        QVERIFY(t.wizard->currentId() != page1);
        return;
    }
    QCOMPARE(t.wizard->currentId(), page1);
    // Exactly one message: the first failed check ends the checking, and the user is not led
    // through a chain of boxes.
    QCOMPARE(messages.entries.size(), 1);
    QCOMPARE(messages.entries[0].text, message);
    QCOMPARE(messages.entries[0].icon, QMessageBox::Information);
}

void TestNewReturnWizard::businessNumberKeepsDigits_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nine digits") << "123456789" << "123456789";
    QTest::newRow("a tenth digit is refused") << "1234567890" << "123456789";
    // Nine keys, of which seven are digits: the blank and the dash are dropped, and "1234567"
    // stays.
    QTest::newRow("blanks and dashes go") << "12 34-567" << "1234567";
    // The letters are dropped but the digits after them are kept, so "12345RC00" becomes
    // "1234500".
    QTest::newRow("RC part typed too") << "12345RC00" << "1234500";
}

void TestNewReturnWizard::businessNumberKeepsDigits()
{
    QFETCH(QString, keys);
    Wizard t;
    t.type("fld_BN1", keys);
    // QTEST compares with the named column of the current row. The data and the edit are both
    // checked, since a filter on only one of them would let the screen and the return differ.
    QTEST(t.data.fld_BN1.m_value.m_str, "stored");
    QTEST(t.w<StringLineEdit>("fld_BN1")->text(), "stored");
}

void TestNewReturnWizard::producesTheReturnData()
{
    Wizard t;
    t.fillValidPage1();
    // Five keys go into a field of four characters: the last one is refused and "0002" remains, as
    // checked below.
    t.type("fld_BN2", "00025");
    t.dates(QDate(2025, 7, 1), QDate(2026, 6, 30));
    auto *province = t.w<CT2ComboBox>("fld_TaxProv");
    QVERIFY(province->SetCurSelData(PROVINCE_ON));
    auto *type = t.w<CT2ComboBox>("fld_BusiType");
    // A type other than the first entry is chosen, and its code is read from the box, so the test
    // does not depend on what the list contains.
    type->setCurrentIndex(1);
    const int typeCode = type->GetCurSelData();

    MsgRecorder messages;
    t.wizard->next();
    QCOMPARE(t.wizard->currentPage()->metaObject()->className(), "PpgNewReturnBasic_FormOption");
    t.w<StyledCheckBox>("fld_bSch3")->click();
    t.w<StyledCheckBox>("fld_bSch8")->click();
    // Three clicks switch the box on, off and on again, so the stored value must follow the final
    // state, 1, and not just the first click.
    t.w<StyledCheckBox>("fld_bSch50")->click();
    t.w<StyledCheckBox>("fld_bSch50")->click();
    t.w<StyledCheckBox>("fld_bSch50")->click();
    t.wizard->button(QWizard::FinishButton)->click();
    QCOMPARE(t.wizard->result(), int(QDialog::Accepted));
    QCOMPARE(messages.entries.size(), 0);

    const PpgDataNewReturnBasic &d = t.data;
    QCOMPARE(d.fld_BusiName.m_value.m_str, QStringLiteral("Maple Leaf Holdings Inc."));
    QCOMPARE(d.fld_BN1.m_value.m_str, QStringLiteral("123456789"));
    QCOMPARE(d.fld_BN2.m_value.m_str, QStringLiteral("0002"));
    QCOMPARE(d.fld_tys.m_date, QDate(2025, 7, 1));
    QCOMPARE(d.fld_tye.m_date, QDate(2026, 6, 30));
    QCOMPARE(d.fld_TaxProv.m_value, int(PROVINCE_ON));
    QCOMPARE(d.fld_BusiType.m_value, typeCode);
    QCOMPARE(d.fld_bSch3.m_value, 1);
    QCOMPARE(d.fld_bSch4.m_value, 0);
    QCOMPARE(d.fld_bSch6.m_value, 0);
    QCOMPARE(d.fld_bSch7.m_value, 0);
    QCOMPARE(d.fld_bSch8.m_value, 1);
    QCOMPARE(d.fld_bSch50.m_value, 1);
    // None of it is archived, copied or rolled over with the base's list.
    QVERIFY(d.m_fields.empty());
    QVERIFY(d.m_namePrefix.empty());
}

// Starts from data without dates and shows that runNewReturnWizard fills in the year before the
// dialog appears, then carries the user's entries back to the caller.
void TestNewReturnWizard::runPresetsTheYear()
{
    PpgDataNewReturnBasic data;
    QDate shownStart, shownEnd;
    // The timer fires once an event loop runs, which happens inside the modal call below. It has
    // to be queued first, as nothing after that call runs until the dialog closes. The locals
    // captured by reference stay alive for the whole call.
    QTimer::singleShot(0, [&] {
        auto *wizard = qobject_cast<WizardBase *>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        shownStart = wizard->findChild<StyledDateEdit *>("fld_tys")->date();
        shownEnd = wizard->findChild<StyledDateEdit *>("fld_tye")->date();
        auto *name = wizard->findChild<StringLineEdit *>("fld_BusiName");
        name->setText("Prairie Grain Co-op");
        QMetaObject::invokeMethod(name, "editingFinished");
        auto *bn = wizard->findChild<StringLineEdit *>("fld_BN1");
        bn->setText("987654321");
        QMetaObject::invokeMethod(bn, "editingFinished");
        // The Finish button belongs to the last page, so the first page must be passed before it
        // can be clicked.
        wizard->next();
        wizard->button(QWizard::FinishButton)->click();
    });
    QVERIFY(runNewReturnWizard(data, nullptr));
    QCOMPARE(shownStart, QDate(2026, 1, 1));
    QCOMPARE(shownEnd, QDate(2026, 12, 31));
    QCOMPARE(data.fld_BusiName.m_value.m_str, QStringLiteral("Prairie Grain Co-op"));
    QCOMPARE(data.fld_BN1.m_value.m_str, QStringLiteral("987654321"));
    QCOMPARE(data.fld_tys.m_date, QDate(2026, 1, 1));
    QCOMPARE(data.fld_tye.m_date, QDate(2026, 12, 31));
}

// Cancelling is reported by the return value alone, so a caller must test it before using the
// data.
void TestNewReturnWizard::cancelProducesNothing()
{
    PpgDataNewReturnBasic data;
    QTimer::singleShot(0, [] {
        if (auto *wizard = qobject_cast<WizardBase *>(QApplication::activeModalWidget()))
            wizard->button(QWizard::CancelButton)->click();
    });
    QVERIFY(!runNewReturnWizard(data, nullptr));
}

// Creates the QApplication the widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestNewReturnWizard)

#include "tst_newreturnwizard.moc"
