/*
 * Types into line edits through simulated key events, focusing and selecting first so the new text
 * replaces the old.
 */
#include "pagebuilder.h"

#include <QtTest>

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // An empty text sends no key clicks, so the selection is deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void typeAndFinish(QLineEdit *edit, const QString &text)
{
    typeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
