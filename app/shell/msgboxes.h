#ifndef MSGBOXES_H
#define MSGBOXES_H

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes, titled with the product; without a parent
// they belong to the main window once it exists.
int AppMsgInformation(const QString &text, QWidget *parent = nullptr);
bool AppMsgQuestion(const QString &text, QWidget *parent = nullptr);
int AppQuestionBox(const QString &text, QWidget *parent, QMessageBox::StandardButtons buttons);

#endif
