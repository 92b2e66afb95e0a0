/*
 * Builds the list of validation messages as widgets inside a scroll area. setMessages adds a
 * section header for each non-empty set of groups and passes each group to addMessageGroup, which
 * makes a framed header row and one numbered label per message. The labels there are rich text, so
 * titles and messages are escaped before they are put into HTML. messageHtml also adds a help link
 * when the address passes isWebLink. The button of a group emits navigateToForm and then closes
 * the dialog.
 */
#include "windows/dlgvalidationmsgs.h"

#include "forms/formregistry.h"
#include "shell/messageloader.h"
#include "ui_dlgvalidationmsgs.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char kSectionColour[] = "#f8d7da";
const char kUiFont[] = "Segoe UI";

const char kScrollAreaStyle[] =
    "QScrollArea {    background-color: #f8f9fa;    border: 1px solid #dee2e6;    border-radius: 6px;}"
    "QScrollBar:vertical {    background-color: #e9ecef;    width: 12px;    border-radius: 6px;}"
    "QScrollBar::handle:vertical {    background-color: #6c757d;    border-radius: 6px;    min-height: 20px;}"
    "QScrollBar::handle:vertical:hover {    background-color: #495057;}";
const char kSummaryStyle[] = "QLabel {    color: #721c24;    background-color: #f8d7da;    border: 1px solid #f5c6cb;"
                             "    border-radius: 4px;    padding: 8px 12px;    font-weight: bold;    font-size: 12px;}";
// The only style constant here with a marker: %1 takes the section's background colour.
const char kSectionStyle[] = "QFrame {    background-color: %1;    margin: 6px 0px;    padding: 2px;}";
const char kGroupStyle[] = "QFrame {    background-color: #f8f9fa;    border: 1px solid #dee2e6;    border-radius: 5px;"
                           "    margin: 4px 0px;    padding: 0px;}";
const char kHeaderStyle[] = "QFrame { background-color: #e9ecef; border: 0px; padding: 4px; }";
const char kGoToFormStyle[] =
    "QPushButton {    background-color: #007bff;    color: white;    border: 1px solid #007bff;    border-radius: 4px;"
    "    padding: 6px 12px;    font-weight: 500;    min-width: 80px;}"
    "QPushButton:hover {    background-color: #0056b3;    border-color: #0056b3;}"
    "QPushButton:pressed {    background-color: #004085;    border-color: #004085;}";
const char kRowStyle[] = "QFrame {    background-color: #ffffff;    border: none;    border-left: 3px solid #00ff45;"
                         "    margin: 0px;    padding: 2px;}";
const char kMessageStyle[] = "color: #212529; background: transparent; border: none; line-height: 1.1;";

// Text from a form, a file or the user, safe inside rich text and inside a
// single-quoted attribute.
QString escaped(const QString &text)
{
    // toHtmlEscaped() handles <, >, & and the double quote but leaves the apostrophe. That is
    // replaced afterwards, because escaping later would turn the & of the new entity into &amp; as
    // well.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

bool isWebLink(const QString &href)
{
    const QUrl url(href.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QFont uiFont(int points)
{
    QFont font(QString::fromLatin1(kUiFont), points);
    font.setWeight(QFont::Normal);
    return font;
}

void addSectionHeader(QVBoxLayout *content, const QString &text)
{
    const QColor colour(QString::fromLatin1(kSectionColour));
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel);
    frame->setStyleSheet(QString::fromLatin1(kSectionStyle).arg(colour.name()));
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(uiFont(12));
    // The caption reuses the section colour in a darker shade: darker(250) divides the brightness
    // by 2.5, so the strongest channel, 248, drops to about 99.
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(colour.darker(250).name()));
    label->setAlignment(Qt::AlignLeft);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(label);
    content->addWidget(frame);
}

// The message as the table words it, with its help link when the table
// gives a web one.
QString messageHtml(int number, const CString &message, bool &linked)
{
    // The lookup always asks for the English wording. A message that the table does not hold is
    // shown as it came.
    const MessageText found = MessageLoader::instance()->getMessage(message.m_str, QStringLiteral("en"));
    const QString text = escaped(found.found ? found.text : message.m_str);
    const QString n = QString::number(number);
    // Also an output for the caller, which lets the label open links only when this is true.
    linked = found.found && isWebLink(found.href);
    if (linked)
        // Double quotes: the rich-text reader decodes entities only there.
        return QStringLiteral("%1. %2<br><span style='color: #0066cc; font-size: 12px;'>Help: <a href=\"%3\" "
                              "style='color: #0066cc; text-decoration: underline;'>%3</a></span>")
            .arg(n, text, escaped(found.href.trimmed()));
    // The arg() overload with several strings fills all markers in one pass, so a "%1" inside a
    // message stays plain text.
    return QStringLiteral("%1. %2").arg(n, text);
}

} // namespace

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DlgValidationMsgs)
{
    ui->setupUi(this);
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete ui;
}

void DlgValidationMsgs::setMessages(const ValidationGroups &gifiGroups, const ValidationGroups &formGroups)
{
    // Each call builds a new content widget, so calling again replaces the list rather than adding
    // to it.
    auto *content = new QWidget(this);
    auto *list = new QVBoxLayout(content);
    list->setSpacing(5);
    list->setContentsMargins(10, 10, 10, 10);

    if (!gifiGroups.empty()) {
        addSectionHeader(list, QStringLiteral("*** In GIFI Schedules Section ***"));
        for (const ValidationGroup &group : gifiGroups) {
            addMessageGroup(list, QString::fromLatin1(getGIFIInfo(group.key).title), int(group.messages.size()),
                            FROM_GIFI, group.key, group.messages);
            list->addSpacing(10);
        }
    }
    if (!formGroups.empty()) {
        addSectionHeader(list, QStringLiteral("*** In Tax Forms Section ***"));
        for (const ValidationGroup &group : formGroups) {
            // The cross-form group belongs to no single form, so its title is fixed here instead
            // of coming from getFormInfo.
            const QString title = group.key == CROSS_FORM_GROUP ? QStringLiteral("Cross-form validation errors")
                                                                : QString::fromLatin1(getFormInfo(group.key).title);
            addMessageGroup(list, title, int(group.messages.size()), FROM_FORM, group.key, group.messages);
            list->addSpacing(10);
        }
    }
    // The stretch takes up spare height, so a short list stays at the top.
    list->addStretch();

    // The scroll area deletes the widget it held.
    ui->scrollArea->setWidget(content);
    // setWidget() has deleted the widget made by setupUi; repointing the field keeps it from
    // dangling.
    ui->scrollAreaWidgetContents = content;
    ui->scrollArea->setWidgetResizable(true);
    ui->scrollArea->setStyleSheet(QString::fromLatin1(kScrollAreaStyle));

    ui->lblSummary->setText(QStringLiteral("There are validation errors in this return, fix them to create .cor file."));
    ui->lblSummary->setStyleSheet(QString::fromLatin1(kSummaryStyle));
}

void DlgValidationMsgs::addMessageGroup(QVBoxLayout *content, const QString &title, int count, ENUMTYPE_FROM category,
                                        int type, const std::list<CString> &messages)
{
    // The frames and labels are created without a parent; adding them to a layout that sits on a
    // widget gives them one, so they are deleted with the content widget.
    auto *group = new QFrame;
    group->setFrameStyle(QFrame::StyledPanel);
    group->setStyleSheet(QString::fromLatin1(kGroupStyle));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(0);

    auto *header = new QFrame;
    header->setFrameStyle(QFrame::NoFrame);
    header->setStyleSheet(QString::fromLatin1(kHeaderStyle));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(12);
    headerLayout->setContentsMargins(6, 6, 6, 6);

    // The third marker forms the plural: a count of 1 gives "1 error", a count of 3 gives "3
    // errors".
    auto *caption = new QLabel(QStringLiteral("<span style='color: #dc3545; font-weight: 600;'> [%1]</span> : "
                                              "<span style='color: #495057;'>%2 error%3</span>")
                                   .arg(escaped(title), QString::number(count),
                                        count >= 2 ? QStringLiteral("s") : QString()));
    caption->setTextFormat(Qt::RichText);
    caption->setFont(uiFont(11));
    caption->setWordWrap(true);
    headerLayout->addWidget(caption, 1);

    // Type 0 names no form to go to, so such a group gets no button.
    if (type != 0) {
        auto *goTo = new QPushButton(QStringLiteral("Go to Form"));
        goTo->setStyleSheet(QString::fromLatin1(kGoToFormStyle));
        // category and type are captured by value, because the parameters are gone by the time of
        // the click. The signal goes out before accept(), so directly connected receivers run
        // while the dialog is still open.
        connect(goTo, &QPushButton::clicked, this, [this, category, type] {
            emit navigateToForm(category, type);
            accept();
        });
        headerLayout->addWidget(goTo);
    }
    groupLayout->addWidget(header);

    int number = 0;
    for (const CString &message : messages) {
        auto *row = new QFrame;
        row->setFrameStyle(QFrame::NoFrame);
        row->setStyleSheet(QString::fromLatin1(kRowStyle));
        auto *rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(2, 2, 2, 2);
        rowLayout->setSpacing(1);

        bool linked = false;
        // Numbering starts at 1 in each group. messageHtml sets linked, so the label has to be
        // built before setOpenExternalLinks reads it.
        auto *label = new QLabel(messageHtml(++number, message, linked));
        label->setTextFormat(Qt::RichText);
        label->setFont(uiFont(10));
        label->setStyleSheet(QString::fromLatin1(kMessageStyle));
        label->setWordWrap(true);
        label->setOpenExternalLinks(linked);
        rowLayout->addWidget(label);
        groupLayout->addWidget(row);
    }
    content->addWidget(group);
}
