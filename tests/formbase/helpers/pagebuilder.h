#ifndef PAGEBUILDER_H
#define PAGEBUILDER_H

#include <QBoxLayout>
#include <QLineEdit>
#include <QString>

// A widget of the test page under the object name a layout would give it.
template <class W>
W *addNamed(QWidget *page, QBoxLayout *layout, const char *objectName)
{
    auto *w = new W(page);
    w->setObjectName(QString::fromLatin1(objectName));
    layout->addWidget(w);
    return w;
}

// Replaces the edit's text by typing, as a user would.
void typeInto(QLineEdit *edit, const QString &text);
// Types and finishes with Return.
void typeAndFinish(QLineEdit *edit, const QString &text);

#endif
