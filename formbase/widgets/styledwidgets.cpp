/*
 * Defines the style sheet texts and thin subclasses of Qt's input widgets and label. The date
 * edit, check box and label set their sheet in the constructor, while line edits can get theirs
 * from lineEditStyleSheet(). The combo box keeps one int per item under Qt::UserRole, which its
 * search and selection methods share. The wheel handlers ignore the event instead of passing it to
 * the Qt base class, so it goes on to the parent widget.
 */
#include "widgets/styledwidgets.h"

#include <QLocale>
#include <QWheelEvent>

// %1 must stay the only per cent sign followed by a digit, as QString::arg() replaces the
// lowest-numbered marker wherever it stands.
const char g_szLineEditStyleTemplate[] =
    "QLineEdit{ border-width: 1px; border-style: solid; border-color: white white black white; } "
    "QLineEdit:hover { border: 1px solid #808080; background-color:%1; border-radius: 2px; } "
    "QLineEdit:disabled {background:#C0C0C0;color:black;} QLineEdit:read-only {color:#324aa8;}";

const char g_szDateEditStyleSheet[] =
    "QDateEdit {     background-color: white;     border-style: solid;     border-width: 1px;     "
    "border-color: rgb(100,100,100);     spacing: 5px;  } "
    "QCalendarWidget QWidget#qt_calendar_navigationbar {    background-color: rgb(200,200,200); } "
    "QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton{    background-color: rgb(51,234,255);     "
    "color: black;    border-width: 1;     border-style: solid;     border-color: black; }";

const char g_szUnderlineLabelStyleSheet[] =
    "QLabel { border-width: 1px; border-style: dotted; border-color: white white black white; }";

const char g_szCheckBoxStyleSheet[] = "QCheckBox:checked{color:blue}";

const char g_szBoldCheckBoxStyleSheet[] =
    "QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}";

const char g_szEditHoverColour[] = "#DEAC37";
const char g_szLaunchHoverColour[] = "#3EAC37";

// Given g_szEditHoverColour, the hover rule becomes "background-color:#DEAC37"; the other rules
// stay as they are.
QString lineEditStyleSheet(const char *hoverColour)
{
    return QString::fromLatin1(g_szLineEditStyleTemplate).arg(QLatin1String(hoverColour));
}

// ---------------------------------------------------------------- combo box

StyledComboBox::StyledComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // StrongFocus accepts Tab and click but leaves out the wheel, so scrolling over the box does
    // not give it the focus.
    setFocusPolicy(Qt::StrongFocus);
}

// Returns the index of the new item, which is count() - 1 because addItem() appends. Null text
// adds an item with an empty caption. The item has no data until SetItemData() is called with that
// index.
int StyledComboBox::AddString(const char *latin1Text)
{
    addItem(latin1Text ? QString::fromLatin1(latin1Text) : QString());
    return count() - 1;
}

void StyledComboBox::SetItemData(int index, int data)
{
    setItemData(index, data, Qt::UserRole);
}

// An item without data, or an index out of range, yields an invalid QVariant that toInt() turns
// into 0, so 0 may also mean "nothing stored".
int StyledComboBox::GetItemData(int index) const
{
    return itemData(index, Qt::UserRole).toInt();
}

int StyledComboBox::GetCount() const
{
    return count();
}

void StyledComboBox::SetCurSel(int index)
{
    setCurrentIndex(index);
}

int StyledComboBox::GetCurSel() const
{
    return currentIndex();
}

int StyledComboBox::GetCurSelData() const
{
    const int index = currentIndex();
    return index < 0 ? 0 : GetItemData(index);
}

int StyledComboBox::FindItemData(int data) const
{
    for (int i = 0; i < count(); ++i) {
        const QVariant v = itemData(i, Qt::UserRole);
        // Without the isValid() test an item that has no data would convert to 0 and match a
        // search for 0.
        if (v.isValid() && v.toInt() == data)
            return i;
    }
    return -1;
}

// With item data 10, 20 and 30, asking for 20 selects index 1 and returns 1; asking for 99 falls
// back to index 0 and returns 0.
int StyledComboBox::SetCurSelData(int data)
{
    const int index = FindItemData(data);
    setCurrentIndex(index < 0 ? 0 : index);
    return index < 0 ? 0 : 1;
}

void StyledComboBox::EnableWindow(bool)
{
}

void StyledComboBox::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

// ---------------------------------------------------------------- date edit

StyledDateEdit::StyledDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    setStyleSheet(QString::fromLatin1(g_szDateEditStyleSheet));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt shows this text whenever the date equals minimumDate(), so changing the minimum also
    // changes which date counts as "no date".
    setSpecialValueText(QStringLiteral("0000/01/01"));
}

// The Qt method of this name is not virtual: a call through a QDateEdit pointer skips this version
// and its handling of invalid dates.
void StyledDateEdit::setDate(const QDate &date)
{
    // Qt ignores an invalid date; go to the minimum first so the edit shows
    // the "no date" text instead of keeping the previous value.
    if (!date.isValid())
        QDateEdit::setDate(minimumDate());
    QDateEdit::setDate(date);
}

// Turns the minimum date back into a null QDate, so callers need not know which date stands for
// "no date".
QDate StyledDateEdit::nullDate() const
{
    const QDate d = date();
    return d == minimumDate() ? QDate() : d;
}

void StyledDateEdit::clear()
{
    setDate(minimumDate());
}

void StyledDateEdit::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void StyledDateEdit::mousePressEvent(QMouseEvent *e)
{
    QDateEdit::mousePressEvent(e);
}

void StyledDateEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QDateEdit::mouseReleaseEvent(e);
}

void StyledDateEdit::focusInEvent(QFocusEvent *e)
{
    QDateEdit::focusInEvent(e);
}

// ----------------------------------------------------------- date-time edit

StyledDateTimeEdit::StyledDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void StyledDateTimeEdit::setDatetime(const QDateTime &dateTime)
{
    setDateTime(dateTime);
}

QDate StyledDateTimeEdit::nullDate() const
{
    return QDate();
}

void StyledDateTimeEdit::clear()
{
    QDateTimeEdit::clear();
}

void StyledDateTimeEdit::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void StyledDateTimeEdit::focusInEvent(QFocusEvent *e)
{
    QDateTimeEdit::focusInEvent(e);
}

// ---------------------------------------------------------------- check box

StyledCheckBox::StyledCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setStyleSheet(QString::fromLatin1(g_szCheckBoxStyleSheet));
}

// This replaces the whole sheet set in the constructor, which is why the bold sheet repeats the
// blue rule for checked boxes.
void StyledCheckBox::makeBold()
{
    setStyleSheet(QString::fromLatin1(g_szBoldCheckBoxStyleSheet));
}

// ------------------------------------------------------------------- label

UnderlineLabel::UnderlineLabel(QWidget *parent)
    : QLabel(parent, Qt::WindowFlags())
{
    setStyleSheet(QString::fromLatin1(g_szUnderlineLabelStyleSheet));
}
