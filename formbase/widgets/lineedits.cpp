/*
 * Line edits that double as launchers, plus an event filter that tidies the cursor and selection.
 * Once an edit has an attribute id above 0, a left press or an ordinary key no longer reaches
 * QLineEdit; it posts an EventNeedWorksheet to the parent, which handles it later from the event
 * loop. Amount edits add the conversion between a double and its text, so filling and reading back
 * must use the same number of decimals.
 */
#include "widgets/lineedits.h"

#include "widgets/events.h"
#include "widgets/styledwidgets.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace {
// Keys a launcher edit lets pass: Tab and Shift+Tab move on, and the
// modifier pressed first for Shift+Tab must not open anything by itself.
bool movesFocusOnly(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

// Compares text, not value: "0" and "0.00" match, while "0.000" or "-0" do not.
bool isZeroText(const QString &text)
{
    return text == QLatin1String("0") || text == QLatin1String("0.00");
}
}

// ----------------------------------------------------------- StringLineEdit

StringLineEdit::StringLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setStyleSheet(lineEditStyleSheet(g_szEditHoverColour));
    setAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter));
}

void StringLineEdit::setAttID(int attributeId)
{
    m_nAttID = attributeId;
    setReadOnly(true);
    setToolTip(tr("press key/mouse to open worksheet"));
}

void StringLineEdit::setFieldMaxLength(int fieldLength)
{
    // A layout's own limit (below QLineEdit's 32767 default) wins when tighter.
    if (fieldLength > 0 && maxLength() > fieldLength)
        setMaxLength(fieldLength);
}

void StringLineEdit::postLaunchWS()
{
    // Ids start at 1, and the event needs a parent to receive it; without either the call does
    // nothing.
    if (m_nAttID < 1 || !parent())
        return;
    // postEvent takes ownership of the heap event and returns at once, so the worksheet is opened
    // only after the current mouse or key handler has finished.
    QCoreApplication::postEvent(parent(), new EventNeedWorksheet(m_nAttID));
}

// Only records the mode and target and changes the hover colour. Both setters share m_nTarget, so
// the last one called decides; neither makes a click launch, which depends on m_nAttID alone.
void StringLineEdit::setForwardFormType(int formType)
{
    m_nMode = MODE_FORWARD;
    m_nTarget = formType;
    setStyleSheet(lineEditStyleSheet(g_szLaunchHoverColour));
}

void StringLineEdit::setWorksheetType(int worksheetType)
{
    m_nMode = MODE_WORKSHEET;
    m_nTarget = worksheetType;
    setStyleSheet(lineEditStyleSheet(g_szLaunchHoverColour));
}

bool StringLineEdit::event(QEvent *e)
{
    // Events go to the plain widget handling, except the two QLineEdit must
    // see itself: without the shortcut override a window shortcut (Delete,
    // Ctrl+V ...) would take the key from the field, and its own timers
    // (triple click, drag start) would never be stopped.
    if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::Timer)
        return QLineEdit::event(e);
    // QWidget::event still dispatches to the virtual mouse, key and focus handlers, so the
    // overrides below run.
    return QWidget::event(e);
}

void StringLineEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_nAttID > 0) {
        postLaunchWS();
        return;
    }
    // Selecting before the context menu acts lets its Copy take the whole value; empty and zero
    // texts have nothing worth copying.
    if (e->button() == Qt::RightButton) {
        const QString t = text();
        if (!t.isEmpty() && !isZeroText(t))
            selectAll();
    }
    QLineEdit::mousePressEvent(e);
}

void StringLineEdit::keyPressEvent(QKeyEvent *e)
{
    // In a launcher Ctrl+C passes the Ctrl press through, but the C press posts the event and is
    // swallowed.
    if (m_nAttID > 0 && !movesFocusOnly(e->key())) {
        postLaunchWS();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void StringLineEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    emit focussed(true, this);
}

void StringLineEdit::focusOutEvent(QFocusEvent *e)
{
    // QLineEdit emits editingFinished from its own handler, so that signal comes before
    // focussed(false).
    QLineEdit::focusOutEvent(e);
    emit focussed(false, this);
}

// ----------------------------------------------------------- DoubleLineEdit

int DoubleLineEdit::s_defDecimals = 2;

DoubleLineEdit::DoubleLineEdit(QWidget *parent)
    : StringLineEdit(parent), m_nDecimals(s_defDecimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(90);
}

void DoubleLineEdit::setAttID(int attributeId)
{
    StringLineEdit::setAttID(attributeId);
}

bool DoubleLineEdit::event(QEvent *e)
{
    return StringLineEdit::event(e);
}

void DoubleLineEdit::setDouble(double value)
{
    if (!std::isfinite(value))
        value = 0;
    const int places = m_nDecimals < 1 ? 0 : m_nDecimals;
    // Cut before formatting, since 'f' would round: with 0 decimals 12.9 shows as "12", not "13".
    // With 2 decimals -0.004 formats as "-0.00" and loses its sign below.
    if (places == 0)
        value = std::trunc(value);
    QString t = QString::number(value, 'f', places);
    // A negative value that shows as zero shows without its sign.
    if (t.startsWith(QLatin1Char('-')) && t.midRef(1).toDouble() == 0)
        t.remove(0, 1);
    setText(t);
}

double DoubleLineEdit::getDouble() const
{
    QString t = text();
    t.remove(QLatin1Char(','));
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    if (m_nDecimals == 0)
        v = std::trunc(v);
    return v;
}

// --------------------------------------------------------------- MyDateEdit

MyDateEdit::MyDateEdit()
    : StringLineEdit(nullptr)
{
}

// ------------------------------------------------------------ ActionOnEvent

ActionOnEvent::ActionOnEvent(int kind, QObject *parent)
    : QObject(parent), m_nKind(kind)
{
}

// One filter can serve many edits, as its only state is the kind. Null edits are skipped.
void ActionOnEvent::installOn(QLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::installOn(StyledDateEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::installOn(DoubleLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::resetCursor(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setCursorPosition(0);
}

// Returns false on every path, so the edit still handles the event after the filter has looked at
// it.
bool ActionOnEvent::eventFilter(QObject *obj, QEvent *e)
{
    if (m_nKind == KIND_DATE)
        return false;
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::MouseButtonRelease)
        return false;

    if (m_nKind == KIND_TEXT) {
        auto *edit = qobject_cast<QLineEdit *>(obj);
        if (edit && edit->text().isEmpty()) {
            // Queued, so it runs after Qt has placed the cursor; the edit may
            // be gone by then.
            QPointer<QLineEdit> target(edit);
            QMetaObject::invokeMethod(this, [this, target] {
                if (target)
                    resetCursor(target);
            }, Qt::QueuedConnection);
        }
    } else if (m_nKind == KIND_AMOUNT) {
        // A click gives focus first, and its press then places the cursor and drops the selection;
        // acting on the release as well selects the zero again.
        auto *edit = qobject_cast<DoubleLineEdit *>(obj);
        if (edit) {
            const QString t = edit->text();
            if (isZeroText(t) || t == QLatin1String("0.0000"))
                edit->selectAll();
        }
    }
    return false;
}
