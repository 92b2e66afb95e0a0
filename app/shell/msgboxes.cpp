/*
 * Thin wrappers that pass the program's messages to the shared dialog functions. AppMsgInformation
 * itself puts the main window in for a null parent; the other two hand the parent on unchanged.
 */
#include "shell/msgboxes.h"

#include "shell/tabwndapp.h"

#include "widgets/msgdialogs.h"

int AppMsgInformation(const QString &text, QWidget *parent)
{
    gMsgInformation(text, parent ? parent : GetMainWindow());
    return 1;
}

bool AppMsgQuestion(const QString &text, QWidget *parent)
{
    const int answer = gMsgQuestion(text, parent);
    // Any answer but Yes or Ok counts as no.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

int AppQuestionBox(const QString &text, QWidget *parent, QMessageBox::StandardButtons buttons)
{
    return showMsgBox(QMessageBox::Question, productTitle(), text, buttons,
                      QMessageBox::NoButton, parent);
}
