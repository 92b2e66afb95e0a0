/*
 * Checks the dialog that asks for agreement to the filing terms. Each test first calls
 * initTerms(), which sets the title, the agreement text, the link and the terms read from a
 * resource. After that, OK may close the dialog only once the box is ticked, and Cancel rejects it
 * in either case.
 */
#include "filing/dlgfilingterm.h"

#include "filingresultrecorder.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

// The ":/" prefix names a Qt resource, so the file must be built into the test program.
const char kCifTerms[] = ":/net/net/termcif.txt";

QPushButton *button(DlgFilingTerm &dlg, QDialogButtonBox::StandardButton which)
{
    return dlg.findChild<QDialogButtonBox *>("buttonBox")->button(which);
}

} // namespace

class TestDlgFilingTerm : public QObject
{
    Q_OBJECT
private slots:
    void fillsTheTerms_data();
    void fillsTheTerms();
    void okNeedsTheAgreement();
    void cancelRejects();
};

void TestDlgFilingTerm::fillsTheTerms_data()
{
    QTest::addColumn<QString>("agreement");
    QTest::addColumn<QString>("shown");
    // An empty agreement text means that the label keeps the wording from the form.
    QTest::newRow("layout's agreement text") << QString() << "I agree with the terms and conditions";
    QTest::newRow("caller's agreement text") << "I agree to file this return" << "I agree to file this return";
}

void TestDlgFilingTerm::fillsTheTerms()
{
    QFETCH(QString, agreement);
    QFETCH(QString, shown);
    DlgFilingTerm dlg(nullptr);
    dlg.initTerms(agreement, "https://www.canada.ca/cif", "Corporation Internet Filing", kCifTerms);

    QCOMPARE(dlg.windowTitle(), QStringLiteral("Corporation Internet Filing"));
    QCOMPARE(dlg.findChild<QLabel *>("lblAgree")->text(), shown);
    auto *link = dlg.findChild<QLabel *>("lblLink");
    QCOMPARE(linkTarget(link->text()), QStringLiteral("https://www.canada.ca/cif"));
    QCOMPARE(QTextDocumentFragment::fromHtml(link->text()).toPlainText(), QStringLiteral("https://www.canada.ca/cif"));
    QVERIFY(link->openExternalLinks());

    auto *terms = dlg.findChild<QTextBrowser *>("fld_term");
    const QString text = terms->toPlainText().trimmed();
    QVERIFY2(text.startsWith("To proceed with Corporation Internet Filing online transmission, you must agree to the "
                             "following terms and conditions:"),
             qPrintable(text));
    QVERIFY(text.contains("T183CORP"));
    QVERIFY(text.endsWith("I disagree with the Terms and Conditions, Press Cancel button, Don't file the return."));
    // Qt writes bold text this way in toHtml(), so finding it shows that the terms were rendered
    // as formatted text and not displayed as source.
    QVERIFY(terms->toHtml().contains("font-weight:600"));
    QVERIFY(terms->openExternalLinks());
}

void TestDlgFilingTerm::okNeedsTheAgreement()
{
    DlgFilingTerm dlg(nullptr);
    dlg.initTerms(QString(), "https://www.canada.ca/cif", "t", kCifTerms);
    dlg.show();
    auto *agree = dlg.findChild<QCheckBox *>("fld_bAgree");
    QVERIFY(!agree->isChecked());

    // Without the tick, OK must do nothing. A result of 0 is also what Rejected would give, so the
    // visibility check is the one that rules out a closed dialog.
    button(dlg, QDialogButtonBox::Ok)->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);

    agree->setChecked(true);
    button(dlg, QDialogButtonBox::Ok)->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestDlgFilingTerm::cancelRejects()
{
    DlgFilingTerm dlg(nullptr);
    dlg.initTerms(QString(), "https://www.canada.ca/cif", "t", kCifTerms);
    dlg.show();
    // Ticked so that Cancel has to reject even when the terms were agreed to.
    dlg.findChild<QCheckBox *>("fld_bAgree")->setChecked(true);
    // A fresh dialog's result is 0, which equals Rejected. Starting from Accepted makes the last
    // check prove that Cancel really set it.
    dlg.setResult(QDialog::Accepted);
    button(dlg, QDialogButtonBox::Cancel)->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestDlgFilingTerm)

#include "tst_dlgfilingterm.moc"
