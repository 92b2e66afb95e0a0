/*
 * Checks that the print options dialog stores its choices in static members of its class, so that
 * they survive from one opening to the next. shown() reads the widgets and current() reads the
 * stored values, which lets a test compare what is displayed with what is kept. The tests share
 * those statics and build on each other, so they depend on running in the order of declaration.
 */
#include "windows/dlgprintoption_info.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// shown() reports in this order, then the print kinds, so expected lists must follow it whatever
// order the boxes were ticked in.
const char *const kBoxes[] = {"fld_CurFormOnly", "fld_ClientLetter", "fld_Invoice",
                              "fld_ExcludeNote", "fld_OldGIFI", "fld_ExcludeLastYCompare"};

// Names of the ticked boxes and the chosen print kind.
QStringList shown(QDialog &dlg)
{
    QStringList ticked;
    for (const char *name : kBoxes)
        if (dlg.findChild<QCheckBox *>(name)->isChecked())
            ticked << name;
    for (const char *name : {"fld_PrintOption_0", "fld_PrintOption_1"})
        if (dlg.findChild<QRadioButton *>(name)->isChecked())
            ticked << name;
    return ticked;
}

void tickAll(QDialog &dlg)
{
    for (const char *name : kBoxes)
        dlg.findChild<QCheckBox *>(name)->setChecked(true);
    dlg.findChild<QRadioButton *>("fld_PrintOption_1")->setChecked(true);
}

void press(QDialog &dlg, const char *name)
{
    dlg.findChild<QPushButton *>(name)->click();
}

// current() fills this by position, so the order of the fields must match the list there. The
// client letter is a number because it has a third state: -1 until the dialog is first opened,
// then 0 or 1.
struct Options {
    bool currentFormOnly, invoice, excludeNote, oldGIFI, barcode, excludeLastYear;
    int clientLetter;
    bool operator==(const Options &o) const
    {
        return currentFormOnly == o.currentFormOnly && invoice == o.invoice && excludeNote == o.excludeNote
               && oldGIFI == o.oldGIFI && barcode == o.barcode && excludeLastYear == o.excludeLastYear
               && clientLetter == o.clientLetter;
    }
};

Options current()
{
    using D = DlgPrintOption_Info;
    return {D::s_bCurrentFormOnly, D::s_bInvoice, D::s_bExcludeNote, D::s_bOldGIFI,
            D::s_bBarcodePrint, D::s_bExcludeLastYearCompare, D::s_nClientLetter};
}

} // namespace

class TestDlgPrintOption_Info : public QObject
{
    Q_OBJECT

private slots:
    // Must stay first: it needs the -1 that the first construction of the dialog replaces.
    void firstOpeningTakesTheDefaults();
    void secondOpeningShowsTheLastChoices();
    void cancelChangesNoOption();
};

void TestDlgPrintOption_Info::firstOpeningTakesTheDefaults()
{
    QCOMPARE(DlgPrintOption_Info::s_nClientLetter, -1);
    DlgPrintOption_Info dlg;
    QCOMPARE(shown(dlg), QStringList{"fld_PrintOption_0"});
    QCOMPARE(DlgPrintOption_Info::s_nClientLetter, 0);
}

void TestDlgPrintOption_Info::secondOpeningShowsTheLastChoices()
{
    {
        // The inner block destroys this dialog before the next one is built, so whatever the
        // second shows can only come from the stored values.
        DlgPrintOption_Info first;
        tickAll(first);
        press(first, "btnPrint");
        QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    QVERIFY((current() == Options{true, true, true, true, true, true, 1}));

    // Invoice, old GIFI format and barcode print are asked anew.
    DlgPrintOption_Info second;
    QCOMPARE(shown(second), (QStringList{"fld_CurFormOnly", "fld_ClientLetter", "fld_ExcludeNote",
                                         "fld_ExcludeLastYCompare", "fld_PrintOption_0"}));
    press(second, "btnPrint");
    // Printing without touching anything stores what was shown, so invoice, old GIFI format and
    // barcode fall from true to false.
    QVERIFY((current() == Options{true, false, true, false, false, true, 1}));
}

void TestDlgPrintOption_Info::cancelChangesNoOption()
{
    // Taken before the dialog is built, so opening it must not change anything either. That holds
    // because an earlier test has already replaced the initial -1.
    const Options before = current();
    DlgPrintOption_Info dlg;
    for (const char *name : kBoxes)
        dlg.findChild<QCheckBox *>(name)->setChecked(false);
    // Together with the cleared boxes this differs from the stored choices, for example in current
    // form and barcode, so a value written before Cancel would show up.
    dlg.findChild<QRadioButton *>("fld_PrintOption_1")->setChecked(true);
    press(dlg, "btnCancel");
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(current() == before);
}

QTEST_MAIN(TestDlgPrintOption_Info)
#include "tst_dlgprintoption_info.moc"
