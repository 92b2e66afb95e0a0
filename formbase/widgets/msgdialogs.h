#ifndef MSGDIALOGS_H
#define MSGDIALOGS_H

#include "formbase_global.h"

#include <QDialog>
#include <QMessageBox>

#include <functional>

class QCheckBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui {
class YesNoContinueDlg;
class T2YesNoContinueDlg;
class DlgMsgWithLink;
}

// Title of the framework's message boxes.
FORMBASE_EXPORT extern const char g_szProductTitle[];
FORMBASE_EXPORT QString productTitle();

// Everything the framework tells or asks the user goes through one
// replaceable sink, so tests and the batch mode can record the text and
// answer without a modal loop.
struct FORMBASE_EXPORT MsgRequest
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
    // Set for the framework's own dialogs: the built dialog, ready to run.
    QDialog *dialog = nullptr;
};

// Answers with the standard button pressed for a plain box, and with
// QDialog::Accepted or QDialog::Rejected for a dialog.
using MsgSink = std::function<int(const MsgRequest &)>;

// Installs a sink and returns the one it replaces; an empty sink restores
// the modal default.
FORMBASE_EXPORT MsgSink setMsgSink(MsgSink sink);
FORMBASE_EXPORT int modalMsgSink(const MsgRequest &request);
FORMBASE_EXPORT int showMsg(const MsgRequest &request);
FORMBASE_EXPORT int showMsgBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                               QWidget *parent = nullptr);

// Runs a built dialog through the sink; text is what a recording sink sees
// of it.
FORMBASE_EXPORT int runMsgDialog(QDialog *dialog, QMessageBox::Icon icon, const QString &text,
                                 QMessageBox::StandardButtons buttons);

FORMBASE_EXPORT int gMsgInformation(const QString &text, QWidget *parent = nullptr);
FORMBASE_EXPORT int gMsgQuestion(const QString &text, QWidget *parent = nullptr);

// Links are made only for http, https and file URLs, and both the target
// and the shown text are escaped; anything else comes back as escaped text.
FORMBASE_EXPORT bool isSafeLinkUrl(const QString &url);
FORMBASE_EXPORT QString linkHtml(const QString &url, const QString &text);

// How the program's link labels and text browsers take the mouse and keys:
// text selectable, links reachable by mouse and keyboard.
const Qt::TextInteractionFlags kLinkTextInteraction =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// The label shows linkHtml(url, text) and opens the link in the browser.
FORMBASE_EXPORT void setLinkLabel(QLabel *label, const QString &url, const QString &text);

class FORMBASE_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(const QString &title, QWidget *parent);

    virtual void afterCreateUI();

protected:
    QString m_strTitle;
};

// Confirmation with up to four lines and a closing sentence; OK is default.
class FORMBASE_EXPORT CYesNoContinueDlg : public BaseDialog
{
    Q_OBJECT
public:
    CYesNoContinueDlg(const QString &title, QWidget *parent);
    ~CYesNoContinueDlg() override;

    int setMsg(int line, const QString &text, bool link = false);
    int setLinkMsg(int line, const QString &text, const QString &url);

    int exec() override;

    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &text);
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &line1,
                             const QString &line2);
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &line1,
                             const QString &line2, const QString &line3);

private:
    QLabel *label(int line) const;

    Ui::YesNoContinueDlg *ui;
};

// Confirmation with an icon beside the second line; Cancel is default.
class FORMBASE_EXPORT CT2YesNoContinueDlg : public QDialog
{
    Q_OBJECT
public:
    CT2YesNoContinueDlg(const QString &title, QWidget *parent);
    ~CT2YesNoContinueDlg() override;

    int setMsg(int line, const QString &text);
    void setIcon(const QIcon &icon);

    int exec() override;

    static bool warnYesNoMsg(const QString &title, const QString &text);
    static bool warnYesNoMsg(const QString &title, const QString &line1, const QString &line2);

private:
    Ui::T2YesNoContinueDlg *ui;
};

// A question with an optional check box ("do not ask again" and the like).
class FORMBASE_EXPORT COneQOneChkboxDialog : public QDialog
{
    Q_OBJECT
public:
    COneQOneChkboxDialog(const QString &title, const QString &question, const QString &checkText,
                         QMessageBox::Icon icon, QWidget *parent);

    bool isCheckboxChecked() const;

    int exec() override;

    static int showDialog(const QString &title, const QString &question, const QString &checkText,
                          bool *state, QMessageBox::Icon icon, QWidget *parent);

public slots:
    void accept() override;
    void reject() override;

private:
    QString m_strTitle;
    QString m_strQuestion;
    QString m_strCheckText;
    QMessageBox::Icon m_icon;
    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pTextLabel = nullptr;
    QCheckBox *m_pCheckBox = nullptr;
    QPushButton *m_pBtnOk = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;
    QHBoxLayout *m_pTopRow = nullptr;
    QHBoxLayout *m_pButtonRow = nullptr;
};

class FORMBASE_EXPORT DlgMsgWithLink : public QDialog
{
    Q_OBJECT
public:
    DlgMsgWithLink(const QString &title, QWidget *parent);
    ~DlgMsgWithLink() override;

    void setMsg1(const QString &text);
    void setMsg2(const QString &text);
    void setLink(const QString &url);
    void setLink2(const QString &url, const QString &text);

    int exec() override;

private:
    Ui::DlgMsgWithLink *ui;
};

#endif
