/*
 * Checks the layouts of three dialogs: print options, form order and import options. The first two
 * forms are set up on small host dialogs whose slots Qt connects by object name, so a click that
 * raises a counter proves that the widget names still fit the slots. The import dialog is tested
 * as the real class: it reads an options struct when built and writes it back on Import, but not
 * on Cancel. Widgets are found by object name throughout, so renaming one in a form breaks these
 * tests.
 */
#include "windows/dlgimportoption_info.h"

#include "ui_dlgchangeformorder.h"
#include "ui_dlgprintoption_info.h"

#include "widgetchecks.h"

#include "forms/taxdataform.h"
#include "widgets/styledwidgets.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The print options form on a dialog that counts its by-name slots.
class PrintOptionsHost : public QDialog
{
    Q_OBJECT
public:
    // There is no connect call for the slots below: setupUi() ends by connecting slots named on_,
    // object name, signal. A button renamed in the form would leave its counter at 0.
    PrintOptionsHost() { ui.setupUi(this); }
    Ui::DlgPrintOption_Info ui;
    int printClicks = 0;
    int cancelClicks = 0;

private slots:
    void on_btnPrint_clicked() { ++printClicks; }
    void on_btnCancel_clicked() { ++cancelClicks; }
};

// The form-order form; notes the dialog's result when its OK slot runs.
class FormOrderHost : public QDialog
{
    Q_OBJECT
public:
    FormOrderHost() { ui.setupUi(this); }
    Ui::DlgChangeFormOrder ui;
    // Gets one entry for each run of the OK slot, so a single comparison checks both how often it
    // ran and what result() was at that moment.
    QList<int> resultsAtAccepted;
    int upClicks = 0;
    int downClicks = 0;

private slots:
    // Depends on the form's own connection to accept() being made before the by-name one. Qt calls
    // slots in the order they were connected, so result() is already Accepted here.
    void on_buttonBox_accepted() { resultsAtAccepted << result(); }
    void on_btnUp_clicked() { ++upClicks; }
    void on_btnDown_clicked() { ++downClicks; }
};

// Checking one button of the group clears the other; the boxes stay.
void checkExclusive(QWidget &form, const char *group, const char *first, const char *second,
                    const QStringList &independent)
{
    // A failed check returns from this helper only; the calling test carries on, already marked as
    // failed.
    auto *g = form.findChild<QButtonGroup *>(group);
    QVERIFY2(g, group);
    QVERIFY(g->exclusive());
    auto *a = form.findChild<QRadioButton *>(first);
    auto *b = form.findChild<QRadioButton *>(second);
    QCOMPARE(a->group(), g);
    QCOMPARE(b->group(), g);
    // The boxes are ticked before the radio buttons are clicked. If one of them belonged to the
    // exclusive group, the clicks below would clear it and the last loop would notice.
    for (const QString &name : independent)
        form.findChild<QCheckBox *>(name)->setChecked(true);
    a->click();
    b->click();
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    // Going back to the first button shows that the exclusion works in both directions.
    a->click();
    QVERIFY(!b->isChecked());
    for (const QString &name : independent)
        QVERIFY2(form.findChild<QCheckBox *>(name)->isChecked(), qPrintable(name));
}

// Object names of the check boxes that must keep their state when the print choice changes.
const QStringList kPrintBoxes = {"fld_CurFormOnly", "fld_ClientLetter", "fld_Invoice",
                                 "fld_ExcludeNote", "fld_OldGIFI",      "fld_ExcludeLastYCompare"};
// Used for the same check on the import form, and by cancelKeepsTheOptions() to flip each of these
// boxes.
const QStringList kImportBoxes = {"fld_NotChangeTYE", "fld_KeepNotes", "fld_KeepForms"};

} // namespace

class TestDialogLayouts : public QObject
{
    Q_OBJECT
private slots:
    void printOptionsForm();
    void formOrderForm();
    void importOptionsForm();
    // QtTest pairs a slot with its _data slot by name and runs the test once for each row, so both
    // names must change together.
    void importOptionsShowTheFlags_data();
    void importOptionsShowTheFlags();
    void importStoresTheChoices_data();
    void importStoresTheChoices();
    void cancelKeepsTheOptions();
};

void TestDialogLayouts::printOptionsForm()
{
    PrintOptionsHost dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("DlgPrintOption_Info"));
    QCOMPARE(dlg.font().pointSize(), 12);
    QVERIFY(!dlg.autoFillBackground());
    checkSeparators(dlg, {"line", "line1"});
    checkWidgets(dlg, {
                          {"label", "QLabel", "Choose print option first, then click button 'Generate Print'."},
                          {"fld_PrintOption_0", "QRadioButton", "Client Copy (Human Readable)"},
                          {"fld_CurFormOnly", "StyledCheckBox", "Print currently selected form only (not full return)"},
                          {"fld_ClientLetter", "StyledCheckBox", "Print client letter"},
                          {"fld_Invoice", "StyledCheckBox", "Print invoice"},
                          {"fld_ExcludeNote", "StyledCheckBox", "Exclude tax note"},
                          {"fld_OldGIFI", "StyledCheckBox", "Use old GIFI format"},
                          {"fld_ExcludeLastYCompare", "StyledCheckBox", "Exclude last year compare"},
                          {"fld_PrintOption_1", "QRadioButton", "Barcode Print (Paper Filing to CRA)"},
                          {"btnPrint", "QPushButton", "Generate Print"},
                          {"btnCancel", "QPushButton", "Cancel"},
                      });
    for (const char *radio : {"fld_PrintOption_0", "fld_PrintOption_1"})
        QCOMPARE(dlg.findChild<QRadioButton *>(radio)->focusPolicy(), Qt::StrongFocus);
    checkExclusive(dlg, "fld_PrintOption", "fld_PrintOption_0", "fld_PrintOption_1", kPrintBoxes);
    // The click counts differ on purpose, one for Print and two for Cancel, so swapped connections
    // would show up as 2 and 1.
    dlg.ui.btnPrint->click();
    dlg.ui.btnCancel->click();
    dlg.ui.btnCancel->click();
    QCOMPARE(dlg.printClicks, 1);
    QCOMPARE(dlg.cancelClicks, 2);
}

void TestDialogLayouts::formOrderForm()
{
    FormOrderHost dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
    checkSeparators(dlg, {"line"});
    // The list and the button box have no text of their own to compare, so they pass nullptr.
    checkWidgets(dlg, {
                          {"label", "QLabel",
                           "Change tax form order by clicking the Up/Down button after selecting the form in the list"},
                          {"listFormsWgt", "QListWidget", nullptr},
                          {"btnUp", "QPushButton", "Up"},
                          {"btnDown", "QPushButton", "Down"},
                          {"buttonBox", "QDialogButtonBox", nullptr},
                      });
    QCOMPARE(dlg.ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dlg.ui.buttonBox->orientation(), Qt::Horizontal);
    dlg.ui.btnUp->click();
    dlg.ui.btnDown->click();
    QCOMPARE(dlg.upClicks, 1);
    QCOMPARE(dlg.downClicks, 1);

    // Shown first, so that the isVisible() check after the click proves that OK closed the dialog.
    dlg.show();
    dlg.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    // Accepted first, then the slot of the same click.
    QCOMPARE(dlg.resultsAtAccepted, QList<int>{int(QDialog::Accepted)});
    QVERIFY(!dlg.isVisible());
    dlg.show();
    dlg.ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // Still one entry from the OK click: Cancel must not run the accepted slot.
    QCOMPARE(dlg.resultsAtAccepted.size(), 1);
}

void TestDialogLayouts::importOptionsForm()
{
    // The dialog gets a pointer to this struct. Declared first, it is destroyed after the dialog.
    STRUCT_IMPORT_LASTYEAR_PARAM options;
    DlgImportOption_Info dlg(&options);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import data from prior year's return"));
    QCOMPARE(dlg.font().pointSize(), 12);
    QVERIFY(!dlg.autoFillBackground());
    checkSeparators(dlg, {"line", "line1"});
    checkWidgets(dlg, {
                          {"label", "QLabel", "Default import function will carry-forward tax return data from"},
                          {"label1", "QLabel", "last year tax return. You can change the import option by ticking"},
                          {"label2", "QLabel", "the following option checkboxes:"},
                          {"label3", "QLabel", "(By default, you don't need to change any option below.)"},
                          {"fld_NotChangeTYE", "StyledCheckBox", "Don't change tax year start/end"},
                          {"fld_KeepNotes", "StyledCheckBox", "Keep all tax notes"},
                          {"fld_KeepForms", "StyledCheckBox",
                           "Keep all tax forms/slips used in last tax return, no carry-forward"},
                          {"fld_iCopyData_0", "QRadioButton", "Without any data"},
                          {"fld_iCopyData_1", "QRadioButton", "Copy all of old data"},
                          {"btnImport", "QPushButton", "Import Return"},
                          {"btnCancel", "QPushButton", "Cancel"},
                      });
    QVERIFY(dlg.findChild<QHBoxLayout *>("hboxLayout"));
    checkExclusive(dlg, "fld_iCopyData", "fld_iCopyData_0", "fld_iCopyData_1", kImportBoxes);
}

void TestDialogLayouts::importOptionsShowTheFlags_data()
{
    // The order of the columns must match the order of the values in each row, and the names must
    // match those in QFETCH.
    QTest::addColumn<bool>("notChangeTYE");
    QTest::addColumn<bool>("keepNotes");
    QTest::addColumn<bool>("keepForms");
    // With all or none set, two swapped boxes would go unnoticed. This row sets only the notes
    // flag and the last one only the forms flag, so mixing up two of the boxes fails at least one
    // row.
    QTest::newRow("the import's preset") << false << true << false;
    QTest::newRow("all set") << true << true << true;
    QTest::newRow("none set") << false << false << false;
    QTest::newRow("forms only") << false << false << true;
}

void TestDialogLayouts::importOptionsShowTheFlags()
{
    STRUCT_IMPORT_LASTYEAR_PARAM options;
    QFETCH(bool, notChangeTYE);
    QFETCH(bool, keepNotes);
    QFETCH(bool, keepForms);
    options.bNotChangeTYE = notChangeTYE;
    options.bKeepNotes = keepNotes;
    options.bKeepForms = keepForms;
    // Set to true so that the radio button checks below mean something: the dialog must leave both
    // choices open even when the struct already holds a value.
    options.keepCurrentValues = true;
    DlgImportOption_Info dlg(&options);
    QCOMPARE(dlg.findChild<QCheckBox *>("fld_NotChangeTYE")->isChecked(), notChangeTYE);
    QCOMPARE(dlg.findChild<QCheckBox *>("fld_KeepNotes")->isChecked(), keepNotes);
    QCOMPARE(dlg.findChild<QCheckBox *>("fld_KeepForms")->isChecked(), keepForms);
    // Neither copy choice is preset.
    QVERIFY(!dlg.findChild<QRadioButton *>("fld_iCopyData_0")->isChecked());
    QVERIFY(!dlg.findChild<QRadioButton *>("fld_iCopyData_1")->isChecked());
}

void TestDialogLayouts::importStoresTheChoices_data()
{
    QTest::addColumn<QString>("radio"); // empty: none clicked
    // The value expected in the struct after Import. Having clicked no radio button counts as
    // false, the same as "without data".
    QTest::addColumn<bool>("keepCurrentValues");
    QTest::newRow("copy all") << "fld_iCopyData_1" << true;
    QTest::newRow("without data") << "fld_iCopyData_0" << false;
    QTest::newRow("no choice") << QString() << false;
}

void TestDialogLayouts::importStoresTheChoices()
{
    QFETCH(QString, radio);
    QFETCH(bool, keepCurrentValues);
    STRUCT_IMPORT_LASTYEAR_PARAM options;
    options.bKeepNotes = true;
    // Starts at the opposite of the expected value, so the final comparison passes only if Import
    // wrote the field. For "no choice" it goes from true to false.
    options.keepCurrentValues = !keepCurrentValues;
    DlgImportOption_Info dlg(&options);
    dlg.show();
    // Each click flips a box from the state it was loaded with: false, true, false become true,
    // false, true, which is what the struct must hold after Import.
    dlg.findChild<QCheckBox *>("fld_NotChangeTYE")->click();
    dlg.findChild<QCheckBox *>("fld_KeepNotes")->click();
    dlg.findChild<QCheckBox *>("fld_KeepForms")->click();
    if (!radio.isEmpty())
        dlg.findChild<QRadioButton *>(radio)->click();
    dlg.findChild<QPushButton *>("btnImport")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
    QVERIFY(options.bNotChangeTYE);
    QVERIFY(!options.bKeepNotes);
    QVERIFY(options.bKeepForms);
    QCOMPARE(options.keepCurrentValues, keepCurrentValues);
}

void TestDialogLayouts::cancelKeepsTheOptions()
{
    STRUCT_IMPORT_LASTYEAR_PARAM options;
    // The other flags stay at the struct's defaults, which the checks after Cancel expect to be
    // false.
    options.bKeepNotes = true;
    DlgImportOption_Info dlg(&options);
    dlg.show();
    // Every box now differs from its flag, so a Cancel that stored anything would change at least
    // one value checked below.
    for (const QString &name : kImportBoxes)
        dlg.findChild<QCheckBox *>(name)->click();
    dlg.findChild<QRadioButton *>("fld_iCopyData_1")->click();
    dlg.findChild<QPushButton *>("btnCancel")->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!options.bNotChangeTYE);
    QVERIFY(options.bKeepNotes);
    QVERIFY(!options.bKeepForms);
    QVERIFY(!options.keepCurrentValues);

    // Without options the dialog still runs and stores nothing.
    DlgImportOption_Info bare(nullptr);
    // click() works on a dialog that was not shown; accepting sets the result all the same.
    bare.findChild<QPushButton *>("btnImport")->click();
    QCOMPARE(bare.result(), int(QDialog::Accepted));
}

// QTEST_MAIN creates the QApplication that widgets need. The .moc include after it supplies the
// meta-object code for the three Q_OBJECT classes defined in this source.
QTEST_MAIN(TestDialogLayouts)

#include "tst_dialoglayouts.moc"
