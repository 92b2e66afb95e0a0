#ifndef WIDGETCHECKS_H
#define WIDGETCHECKS_H

#include <QList>
#include <QStringList>

class QWidget;

// One widget a layout must hold: its object name, class and shown text (a
// label's or a button's; null when the text is not checked).
struct ExpectedWidget
{
    const char *name;
    const char *className;
    const char *text;
};

// Each widget is found under its name, of its class, with its text; check
// boxes and radio buttons start unchecked. Failures are recorded on the
// running test.
void checkWidgets(QWidget &form, const QList<ExpectedWidget> &widgets);

// Sunken horizontal lines of those names.
void checkSeparators(QWidget &form, const QStringList &names);

#endif
