/*
 * Operates the dialog as a user would: it fills the named fields, clicks a button and checks the
 * result code, the public members and the message boxes noted by MsgRecorder. The dialog is opened
 * with show(), not exec(), so the click is handled at once and the test simply goes on. OK stores
 * the address first, and takes over the message and closes only if the address passes.
 */
#include "msgrecorder.h"
#include "widgets/supportuploaddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {
template <typename W>
W *child(QDialog &dlg, const char *name)
{
    // Object names are the only handle on the fields. findChild() gives null for an unknown name
    // or another widget type, so renaming a field in the dialog breaks these tests.
    return dlg.findChild<W *>(QLatin1String(name));
}
}

class TestSupportUploadDialog : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void address_data();
    void address();
    void cancelKeepsMessage();
};

void TestSupportUploadDialog::layout()
{
    // C3 A9 are the two UTF-8 bytes of one accented letter, so the constructor must decode its
    // title as UTF-8.
    DlgSendFileForHelp dlg("Quorvin 2026.2 \xC3\xA9", nullptr);
    QCOMPARE(dlg.m_strTitle, QString::fromUtf8("Quorvin 2026.2 \u00e9"));
    QCOMPARE(dlg.objectName(), QStringLiteral("DlgSendFileForHelp"));
    // The title passed in does not reach the window caption. It is kept in m_strTitle and heads
    // the message box that address() checks.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dlg.font().pointSize(), 12);
    QVERIFY(dlg.findChild<QLineEdit *>(QStringLiteral("edtEmail")));
    QVERIFY(dlg.findChild<QPlainTextEdit *>(QStringLiteral("edtMsg")));
    QCOMPARE(child<QLabel>(dlg, "label")->text(), QStringLiteral("Your email address: (identify you to Belmarra support team)"));
    QCOMPARE(child<QLabel>(dlg, "label_2")->text(), QStringLiteral("Short Message (less than 200 characters)"));
}

void TestSupportUploadDialog::address_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    const QString longMessage(250, QLatin1Char('m'));
    QTest::newRow("plain address") << "jane@acme.ca" << "Return will not open" << true;
    QTest::newRow("dots, plus, dash") << "jane.doe+t2@mail.acme-corp.com" << "" << true;
    // The address may stand anywhere in the text, with blanks or words around it, and the text is
    // kept exactly as typed.
    QTest::newRow("blanks kept") << "  jane@acme.ca  " << "hi" << true;
    QTest::newRow("words around") << "Contact jane@acme.ca please" << "hi" << true;
    // 250 characters are accepted and kept whole; length is no reason for a refusal.
    QTest::newRow("message over 200") << "jane@acme.ca" << longMessage << true;
    QTest::newRow("no dot after @") << "jane@acme" << "hi" << false;
    // The part after the last dot needs more than one letter.
    QTest::newRow("one-letter ending") << "jane@acme.c" << "hi" << false;
    QTest::newRow("no @") << "jane.acme.ca" << "hi" << false;
    QTest::newRow("empty") << "" << "hi" << false;
}

void TestSupportUploadDialog::address()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    // Has to exist before the click, so that a refusal lands in its entries.
    MsgRecorder rec;
    DlgSendFileForHelp dlg("Quorvin 2026.2", nullptr);
    dlg.show();
    child<QLineEdit>(dlg, "edtEmail")->setText(email);
    child<QPlainTextEdit>(dlg, "edtMsg")->setPlainText(message);
    child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Ok)->click();

    // Holds for refused input too, because the address is stored before it is judged.
    QCOMPARE(dlg.m_strEmail, email);
    if (accepted) {
        QVERIFY(rec.entries.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.m_strMessage, message);
    } else {
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries.first().title, QStringLiteral("Quorvin 2026.2"));
        QCOMPARE(rec.entries.first().text, QStringLiteral("please enter a valid email address."));
        QCOMPARE(rec.entries.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // After a refusal the dialog stays open for a correction, and the message has not been
        // taken over.
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.m_strMessage.isEmpty());
    }
}

void TestSupportUploadDialog::cancelKeepsMessage()
{
    DlgSendFileForHelp dlg("Quorvin 2026.2", nullptr);
    // A value set beforehand shows that Cancel leaves the member alone instead of clearing it or
    // copying the new text.
    dlg.m_strMessage = QStringLiteral("earlier");
    dlg.show();
    child<QLineEdit>(dlg, "edtEmail")->setText(QStringLiteral("jane@acme.ca"));
    child<QPlainTextEdit>(dlg, "edtMsg")->setPlainText(QStringLiteral("new"));
    child<QDialogButtonBox>(dlg, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.m_strMessage, QStringLiteral("earlier"));
}

QTEST_MAIN(TestSupportUploadDialog)
#include "tst_supportuploaddialog.moc"
