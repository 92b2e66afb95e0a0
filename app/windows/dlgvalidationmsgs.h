#ifndef DLGVALIDATIONMSGS_H
#define DLGVALIDATIONMSGS_H

#include "document/validationgroups.h"
#include "windows/enumtypefrom.h"

#include <QDialog>
#include <QString>

class QVBoxLayout;
class Ui_DlgValidationMsgs;

// The messages of a validation run, GIFI schedules first, then the forms and
// the cross-form rules, each group with its header and, for a schedule or
// form, a button that closes the dialog and asks for that form. Every text
// is shown as text; only a message's own web help link becomes a link.
class DlgValidationMsgs : public QDialog
{
    Q_OBJECT

public:
    explicit DlgValidationMsgs(QWidget *parent = nullptr);
    ~DlgValidationMsgs() override;

    // Reads the groups only; the caller keeps them.
    void setMessages(const ValidationGroups &gifiGroups, const ValidationGroups &formGroups);
    void addMessageGroup(QVBoxLayout *content, const QString &title, int count, ENUMTYPE_FROM category, int type,
                         const std::list<CString> &messages);

signals:
    void navigateToForm(ENUMTYPE_FROM category, int type);

private:
    Ui_DlgValidationMsgs *ui;
};

#endif
