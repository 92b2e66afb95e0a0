/*
 * Looks up widgets by object name and compares their properties through QtTest macros. A failed
 * check returns from the function at once, so later entries go unchecked, while the calling test
 * runs on.
 */
#include "widgetchecks.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QtTest>

void checkWidgets(QWidget &form, const QList<ExpectedWidget> &widgets)
{
    for (const ExpectedWidget &e : widgets) {
        QWidget *w = form.findChild<QWidget *>(QString::fromLatin1(e.name));
        QVERIFY2(w, e.name);
        // Subclasses pass too: a QCheckBox satisfies QAbstractButton.
        QVERIFY2(w->inherits(e.className), e.name);
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (button)
            QVERIFY2(!button->isChecked(), e.name);
        if (!e.text)
            continue;
        const QString text = QString::fromUtf8(e.text);
        if (button)
            QCOMPARE(button->text(), text);
        else if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), text);
        else
            QFAIL(e.name);
    }
}

void checkSeparators(QWidget &form, const QStringList &names)
{
    for (const QString &name : names) {
        auto *line = form.findChild<QFrame *>(name);
        QVERIFY2(line, qPrintable(name));
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
}
