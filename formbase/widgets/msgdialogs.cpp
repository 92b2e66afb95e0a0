/*
 * Message boxes and confirmation dialogs that reach the user through one process-wide sink. Plain
 * boxes and the dialogs' exec overrides both fill a MsgRequest and pass it to showMsg, which calls
 * the installed sink or, when there is none, modalMsgSink. A dialog's title and label texts are
 * copied into the request when exec is called, so they must be set before it. Texts go into labels
 * either as plain text or as escaped link markup, so a name containing "<" is shown as it stands.
 */
#include "widgets/msgdialogs.h"

#include "ui_dlgmsgwithlink.h"
#include "ui_t2yesnocontinuedlg.h"
#include "ui_yesnocontinuedlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QQueue>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

const char g_szProductTitle[] = "Quorvin 2026.2";

QString productTitle()
{
    return QString::fromLatin1(g_szProductTitle);
}

// ------------------------------------------------------------------- sink

namespace {
// A function-local static is built on first use, so a sink can be installed even while other
// static objects are still being set up. An empty function stands for the modal default.
MsgSink &currentSink()
{
    static MsgSink sink;
    return sink;
}

// Without the explicit format QLabel guesses, and a text such as "<b>x</b>" would be shown as bold
// x instead of literally.
void setPlainLabel(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

// What a recording sink sees of a dialog: its message lines as plain text.
QString labelsText(std::initializer_list<const QLabel *> labels)
{
    QStringList lines;
    for (const QLabel *l : labels) {
        // Unused lines leave no gap: "Save?", "" and "a.txt" give "Save?" and "a.txt" on two
        // lines.
        if (l->text().isEmpty())
            continue;
        // Plain text must bypass the HTML parser, which would take a "<" in it for markup. For
        // link labels the conversion keeps the shown text and drops the target.
        lines << (l->textFormat() == Qt::PlainText ? l->text()
                                                     : QTextDocumentFragment::fromHtml(l->text()).toPlainText());
    }
    return lines.join(QLatin1Char('\n'));
}

// Breadth-first over the widget tree: leaf buttons get a fixed height, leaf
// labels and lists a larger font; the about-box labels keep their look.
void restyleDialogWidgets(QWidget *root)
{
    static const char *const kept[] = {"aboutTitleLabel", "aboutVersionLabel", "aboutCopyrightLabel",
                                       "aboutUrlLabel"};
    QQueue<QWidget *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        QWidget *w = queue.dequeue();
        const QString name = w->objectName();
        // Skipping happens before the children are queued, so anything inside a kept widget keeps
        // its look too.
        if (std::any_of(std::begin(kept), std::end(kept),
                        [&name](const char *k) { return name == QLatin1String(k); }))
            continue;
        const QList<QWidget *> children = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // A widget with children is only a way to reach them and is not styled itself; the buttons
        // of a button box are found this way.
        if (!children.isEmpty()) {
            for (QWidget *c : children)
                queue.enqueue(c);
            continue;
        }
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            button->setFixedHeight(32);
            const QSizePolicy::Policy horizontal = button->sizePolicy().horizontalPolicy();
            button->setSizePolicy(QSizePolicy::Fixed, horizontal);
        } else if (qobject_cast<QLabel *>(w) || qobject_cast<QListWidget *>(w)) {
            QFont f = w->font();
            f.setPointSize(14);
            w->setFont(f);
        }
    }
}

// Both buttons must be in the box, because button() returns null for one it lacks and the result
// is used unchecked. With autoDefault off, Enter goes to def even when the focus is on the other
// button; left on, the focused button would take over as default.
void setDefaultButton(QDialogButtonBox *box, QDialogButtonBox::StandardButton def,
                      QDialogButtonBox::StandardButton other)
{
    QPushButton *d = box->button(def);
    QPushButton *o = box->button(other);
    d->setAutoDefault(false);
    o->setAutoDefault(false);
    o->setDefault(false);
    d->setDefault(true);
}
}

MsgSink setMsgSink(MsgSink sink)
{
    // The old sink is moved out before the new one is stored, so the caller can hand it back later
    // to restore it.
    MsgSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

// The default way to show a request. A sink that only wants to record can call this afterwards to
// show the request as well; calling showMsg from there would lead back into the sink.
int modalMsgSink(const MsgRequest &r)
{
    // The qualified call skips the dialog's own exec override. That override goes through
    // runMsgDialog and showMsg and would come back here without end.
    if (r.dialog)
        return r.dialog->QDialog::exec();
    QMessageBox box(r.icon, r.title, r.text, r.buttons, r.parent);
    // Texts carry names and values from returns and files: never markup.
    box.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default to QMessageBox.
    if (r.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(r.defaultButton);
    return box.exec();
}

int showMsg(const MsgRequest &request)
{
    const MsgSink &sink = currentSink();
    return sink ? sink(request) : modalMsgSink(request);
}

int showMsgBox(QMessageBox::Icon icon, const QString &title, const QString &text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
               QWidget *parent)
{
    // The dialog member stays null, which makes modalMsgSink build a QMessageBox from the other
    // members.
    MsgRequest r;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.parent = parent;
    return showMsg(r);
}

int gMsgInformation(const QString &text, QWidget *parent)
{
    return showMsgBox(QMessageBox::Information, productTitle(), text,
                      QMessageBox::Ok, QMessageBox::NoButton, parent);
}

// Compare the answer with QMessageBox::Yes: No is nonzero too, so a plain truth test would take
// both as agreement.
int gMsgQuestion(const QString &text, QWidget *parent)
{
    return showMsgBox(QMessageBox::Question, productTitle(), text,
                      QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, parent);
}

// The scheme must be written out: a bare host name has none and is refused, and "C:/data" parses
// with the scheme "c" and is refused as well. An empty URL is invalid. Letter case and surrounding
// blanks do not matter.
bool isSafeLinkUrl(const QString &url)
{
    const QUrl u(url.trimmed());
    if (!u.isValid())
        return false;
    const QString scheme = u.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
           || scheme == QLatin1String("file");
}

// The URL is trimmed here just as in the check, so the target is the one that was tested. Escaping
// turns a quote in it into an entity, which keeps it from ending the href attribute.
QString linkHtml(const QString &url, const QString &text)
{
    if (!isSafeLinkUrl(url))
        return text.toHtmlEscaped();
    // One-pass arg: a '%2' inside the URL must not be replaced by the text.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.trimmed().toHtmlEscaped(), text.toHtmlEscaped());
}

// The dialog is borrowed for the call and must outlive it. Title and parent are read from it here,
// and the return value is whatever the sink answers.
int runMsgDialog(QDialog *dialog, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    MsgRequest r;
    r.icon = icon;
    r.title = dialog->windowTitle();
    r.text = text;
    r.buttons = buttons;
    r.parent = dialog->parentWidget();
    r.dialog = dialog;
    return showMsg(r);
}

// The format is rich even for a refused URL; linkHtml then returns escaped text, which the label
// shows literally. With setOpenExternalLinks the label opens the target itself instead of emitting
// linkActivated.
void setLinkLabel(QLabel *label, const QString &url, const QString &text)
{
    label->setTextFormat(Qt::RichText);
    label->setText(linkHtml(url, text));
    label->setTextInteractionFlags(kLinkTextInteraction);
    label->setOpenExternalLinks(true);
}

// ------------------------------------------------------------- BaseDialog

BaseDialog::BaseDialog(const QString &title, QWidget *parent)
    : QDialog(parent), m_strTitle(title)
{
}

// Call after setupUi, since restyling walks the widgets that exist at that moment. An empty title
// keeps the one from the form.
void BaseDialog::afterCreateUI()
{
    if (!m_strTitle.isEmpty())
        setWindowTitle(m_strTitle);
    restyleDialogWidgets(this);
}

// ------------------------------------------------------ CYesNoContinueDlg

CYesNoContinueDlg::CYesNoContinueDlg(const QString &title, QWidget *parent)
    : BaseDialog(title, parent), ui(new Ui::YesNoContinueDlg)
{
    ui->setupUi(this);
    // Called from a constructor, so virtual dispatch stops at this class: an override in a class
    // derived from it would not run here.
    afterCreateUI();
    setDefaultButton(ui->buttonBox, QDialogButtonBox::Ok, QDialogButtonBox::Cancel);
    resize(720, 420);
}

CYesNoContinueDlg::~CYesNoContinueDlg()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

QLabel *CYesNoContinueDlg::label(int line) const
{
    switch (line) {
    case 2: return ui->lblMsg2;
    case 3: return ui->lblMsg3;
    case 4: return ui->lblMsg4;
    // Any number other than 2 to 4 lands on the first line, so 0 or 5 overwrites its text.
    default: return ui->lblMsg1;
    }
}

// With link set, the text is both target and caption, and falls back to plain words if linkHtml
// refuses it. A line can change kind between calls, because both branches set the text format
// again.
int CYesNoContinueDlg::setMsg(int line, const QString &text, bool link)
{
    QLabel *l = label(line);
    if (link) {
        setLinkLabel(l, text, text);
    } else {
        setPlainLabel(l, text);
        l->setTextInteractionFlags(kLinkTextInteraction);
        l->setOpenExternalLinks(true);
    }
    return 1;
}

// Takes the text before the URL, the reverse of setLinkLabel.
int CYesNoContinueDlg::setLinkMsg(int line, const QString &text, const QString &url)
{
    setLinkLabel(label(line), url, text);
    return 1;
}

int CYesNoContinueDlg::exec()
{
    // Only the four message lines are passed on as text; other wording in the form is not part of
    // it.
    return runMsgDialog(this, QMessageBox::Question,
                     labelsText({ui->lblMsg1, ui->lblMsg2, ui->lblMsg3, ui->lblMsg4}),
                     QMessageBox::Ok | QMessageBox::Cancel);
}

// The title serves as the first line too: "Delete" gives "Delete:" above the text.
bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &text)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, QStringLiteral("%1:").arg(title));
    dlg.setMsg(2, text);
    // A replacement sink has to answer QDialog::Accepted for agreement. QMessageBox::Ok, although
    // listed in the request's buttons, is a different number and would count as a refusal.
    return dlg.exec() == QDialog::Accepted;
}

// Lines not given here keep the text they have in the form.
bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &line1,
                                     const QString &line2)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, line1);
    dlg.setMsg(2, line2);
    return dlg.exec() == QDialog::Accepted;
}

bool CYesNoContinueDlg::warnYesNoMsg(QWidget *parent, const QString &title, const QString &line1,
                                     const QString &line2, const QString &line3)
{
    CYesNoContinueDlg dlg(title, parent);
    dlg.setMsg(1, line1);
    dlg.setMsg(2, line2);
    dlg.setMsg(3, line3);
    return dlg.exec() == QDialog::Accepted;
}

// ---------------------------------------------------- CT2YesNoContinueDlg

CT2YesNoContinueDlg::CT2YesNoContinueDlg(const QString &title, QWidget *parent)
    : QDialog(parent), ui(new Ui::T2YesNoContinueDlg)
{
    ui->setupUi(this);
    setWindowTitle(title);
    // Enter cancels here, the opposite of CYesNoContinueDlg, so agreeing takes a deliberate
    // choice.
    setDefaultButton(ui->buttonBox, QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
}

CT2YesNoContinueDlg::~CT2YesNoContinueDlg()
{
    delete ui;
}

int CT2YesNoContinueDlg::setMsg(int line, const QString &text)
{
    // Numbers other than 2 and 3 go to the first line.
    QLabel *l = line == 2 ? ui->lblMsg2 : line == 3 ? ui->lblMsg3 : ui->lblMsg1;
    setPlainLabel(l, text);
    return 1;
}

void CT2YesNoContinueDlg::setIcon(const QIcon &icon)
{
    ui->lblIcon2->setPixmap(icon.pixmap(32, 32));
}

int CT2YesNoContinueDlg::exec()
{
    return runMsgDialog(this, QMessageBox::Warning,
                     labelsText({ui->lblMsg1, ui->lblMsg2, ui->lblMsg3, ui->lblMsg4}),
                     QMessageBox::Ok | QMessageBox::Cancel);
}

bool CT2YesNoContinueDlg::warnYesNoMsg(const QString &title, const QString &text)
{
    return warnYesNoMsg(title, QStringLiteral("warning message:"), text);
}

bool CT2YesNoContinueDlg::warnYesNoMsg(const QString &title, const QString &line1, const QString &line2)
{
    // With no parent, exec makes the dialog modal to the whole application.
    CT2YesNoContinueDlg dlg(title, nullptr);
    dlg.setMsg(1, line1);
    dlg.setMsg(2, line2);
    dlg.setIcon(dlg.style()->standardIcon(QStyle::SP_MessageBoxWarning));
    return dlg.exec() == QDialog::Accepted;
}

// --------------------------------------------------- COneQOneChkboxDialog

COneQOneChkboxDialog::COneQOneChkboxDialog(const QString &title, const QString &question,
                                           const QString &checkText, QMessageBox::Icon icon,
                                           QWidget *parent)
    : QDialog(parent), m_strTitle(title), m_strQuestion(question), m_strCheckText(checkText), m_icon(icon)
{
    // Information is the starting value, so NoIcon shows that picture as well.
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (icon) {
    case QMessageBox::Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
    case QMessageBox::Critical: pixmap = QStyle::SP_MessageBoxCritical; break;
    case QMessageBox::Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    default: break;
    }
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pIconLabel->setFixedSize(40, 40);
    m_pIconLabel->setPixmap(style()->standardIcon(pixmap).pixmap(32, 32));

    m_pTextLabel = new QLabel(this);
    setPlainLabel(m_pTextLabel, question);
    m_pTextLabel->setWordWrap(true);
    m_pTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTextLabel->setMinimumWidth(250);

    // Without a text no box is built and m_pCheckBox stays null; the layout code and
    // isCheckboxChecked both test for that.
    if (!checkText.isEmpty()) {
        m_pCheckBox = new QCheckBox(checkText, this);
        m_pCheckBox->setChecked(false);
    }

    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setDefault(true);
    m_pBtnOk->setMinimumWidth(80);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setMinimumWidth(80);
    connect(m_pBtnOk, &QPushButton::clicked, this, &COneQOneChkboxDialog::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &COneQOneChkboxDialog::reject);

    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setSpacing(15);
    m_pMainLayout->setContentsMargins(20, 20, 20, 20);

    // The row is created without a parent and is taken over by addLayout below, so nothing has to
    // delete it.
    m_pTopRow = new QHBoxLayout;
    m_pTopRow->setSpacing(15);
    m_pTopRow->addWidget(m_pIconLabel);
    // The stretch factor gives spare width to the text, while the icon keeps its fixed 40 by 40.
    m_pTopRow->addWidget(m_pTextLabel, 1);
    m_pMainLayout->addLayout(m_pTopRow);

    if (m_pCheckBox)
        m_pMainLayout->addWidget(m_pCheckBox);

    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pBtnOk);
    m_pButtonRow->addWidget(m_pBtnCancel);
    m_pMainLayout->addLayout(m_pButtonRow);

    setWindowTitle(title);
    setModal(true);
    // Must follow the layout work: sizeHint counts only what has been added by then, and the size
    // is locked to it.
    setFixedSize(sizeHint());
}

bool COneQOneChkboxDialog::isCheckboxChecked() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

int COneQOneChkboxDialog::exec()
{
    // The sink gets the question alone; the check box caption is not in the text, but the box can
    // be reached through the request's dialog.
    return runMsgDialog(this, m_icon, m_strQuestion, QMessageBox::Ok | QMessageBox::Cancel);
}

void COneQOneChkboxDialog::accept()
{
    QDialog::accept();
}

void COneQOneChkboxDialog::reject()
{
    QDialog::reject();
}

// Returns 1 for OK and 0 otherwise. The box's state is written after a cancel too, so callers
// should look at the result before acting on it. A null state is allowed.
int COneQOneChkboxDialog::showDialog(const QString &title, const QString &question,
                                     const QString &checkText, bool *state, QMessageBox::Icon icon,
                                     QWidget *parent)
{
    COneQOneChkboxDialog dlg(title, question, checkText, icon, parent);
    const int result = dlg.exec() == QDialog::Accepted ? 1 : 0;
    if (state)
        *state = dlg.isCheckboxChecked();
    return result;
}

// --------------------------------------------------------- DlgMsgWithLink

DlgMsgWithLink::DlgMsgWithLink(const QString &title, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgMsgWithLink)
{
    ui->setupUi(this);
    setWindowTitle(title);
}

DlgMsgWithLink::~DlgMsgWithLink()
{
    delete ui;
}

void DlgMsgWithLink::setMsg1(const QString &text)
{
    setPlainLabel(ui->lblMsg1, text);
}

void DlgMsgWithLink::setMsg2(const QString &text)
{
    setPlainLabel(ui->lblMsg2, text);
}

// Shares its label with setLink2, so the later call of the two decides what is shown.
void DlgMsgWithLink::setLink(const QString &url)
{
    setLinkLabel(ui->lblLink, url, url);
}

void DlgMsgWithLink::setLink2(const QString &url, const QString &text)
{
    setLinkLabel(ui->lblLink, url, text);
}

int DlgMsgWithLink::exec()
{
    // The recorded text holds the link's caption: the URL itself after setLink, but only the given
    // words after setLink2.
    return runMsgDialog(this, QMessageBox::Information, labelsText({ui->lblMsg1, ui->lblMsg2, ui->lblLink}),
                     QMessageBox::Close);
}
