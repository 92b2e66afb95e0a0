/*
 * Keeps typed tables that pair widgets with form fields and moves values both ways between them. A
 * bind function records the pair and, for editable widgets, connects the change signal to a slot
 * of the receiver; that slot then calls the matching store function with its sender. The calc
 * tables hold display-only pairs: they are filled but never connected or read back. fillWidgets()
 * raises the widgets' change signals, so its caller must set m_bUpdating, which makes the store
 * functions ignore them.
 */
#include "widgets/fieldbindings.h"

#include "core/datefields.h"
#include "core/fields.h"
#include "widgets/lineedits.h"
#include "widgets/styledwidgets.h"
#include "widgets/t2combobox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>

namespace {
// Decimals an amount edit needs to hold the field's value; 0 for plain
// amounts, which keep the edit's own setting.
int fieldDecimals(const CFloatField *field)
{
    // Only these two field types bring their own number of decimals.
    if (dynamic_cast<const CPercentField *>(field) || dynamic_cast<const CDecimalFloatField *>(field))
        return field->m_decimalsToSave;
    return 0;
}

void limitToField(QLineEdit *edit, const CStringField *field)
{
    if (!edit || !field)
        return;
    // The project's own edit is given the limit to handle itself. A plain QLineEdit is only ever
    // narrowed: a field limit of 30 leaves an edit already limited to 10 unchanged, and a limit of
    // 0 or less is ignored.
    if (auto *own = qobject_cast<StringLineEdit *>(edit))
        own->setFieldMaxLength(field->m_maxLength);
    else if (field->m_maxLength > 0 && edit->maxLength() > field->m_maxLength)
        edit->setMaxLength(field->m_maxLength);
}

void showDecimalsOf(DoubleLineEdit *edit, const CFloatField *field)
{
    if (!edit || !field)
        return;
    const int needed = fieldDecimals(field);
    // Decimals are only raised: an edit with 2 and a field needing 5 gets 5, while a plain amount
    // needs 0 and changes nothing.
    if (needed > edit->decimals())
        edit->setDecimals(needed);
}

// Checks the button whose id equals the field's value. When no button has that id, the old choice
// stays unless clearUnmatched is set; then a value of 0 in a group with ids 1 and 2 leaves no
// button checked.
void checkButtonById(QButtonGroup *group, int id, bool clearUnmatched)
{
    if (QAbstractButton *button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    if (!clearUnmatched)
        return;
    if (QAbstractButton *checked = group->checkedButton()) {
        // An exclusive group never lets its last checked button go.
        const bool exclusive = group->exclusive();
        // Exclusivity is lifted just long enough to clear the button, and then the group's former
        // setting is restored.
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(exclusive);
    }
}
}

// The receiver is only stored here, as it may still be under construction: BaseTaxPage passes its
// own this. Binding has to wait until it is complete, because connectTo() asks for its
// meta-object.
FieldBindingTables::FieldBindingTables(QObject *receiver)
    : m_pReceiver(receiver)
{
}

FieldBindingTables::~FieldBindingTables() = default;

// Connects by slot name, so the receiver may be any QObject that declares some or all of the
// slots. A slot it lacks is skipped silently, so a misspelled name shows up only as edits that are
// not stored.
void FieldBindingTables::connectTo(QObject *widget, const char *signal, const char *slot)
{
    // A wizard page has no date-time slot: such widgets stay unconnected.
    const QByteArray slotName = QMetaObject::normalizedSignature(slot + 1);
    if (!widget || !m_pReceiver || m_pReceiver->metaObject()->indexOfSlot(slotName.constData()) < 0)
        return;
    QObject::connect(widget, signal, m_pReceiver, slot);
}

// editingFinished comes on Enter or when the edit loses focus, so an amount is stored once it is
// complete and not at each key.
void FieldBindingTables::bindAmount(DoubleLineEdit *edit, CFloatField *field)
{
    m_amounts.bind(edit, field);
    connectTo(edit, SIGNAL(editingFinished()), SLOT(onFloatEditFinished()));
}

// Without a connection and outside putWidgetsToFields(), the widget can never overwrite the
// calculated field.
void FieldBindingTables::bindCalcAmount(DoubleLineEdit *edit, CFloatField *field)
{
    m_calcAmounts.bind(edit, field);
}

// stateChanged is also emitted when code sets the box, so fills depend on m_bUpdating here.
void FieldBindingTables::bindCheckBox(QCheckBox *box, CBoolField *field)
{
    m_checkBoxes.bind(box, field);
    connectTo(box, SIGNAL(stateChanged(int)), SLOT(onBoolChanged(int)));
}

// idClicked is emitted for clicks only, not when a fill checks a button from code.
void FieldBindingTables::bindRadioGroup(QButtonGroup *group, CIntField *field)
{
    m_radioGroups.bind(group, field);
    connectTo(group, SIGNAL(idClicked(int)), SLOT(onRadioIdClicked(int)));
}

void FieldBindingTables::bindCodeList(CT2ComboBox *combo, CIntField *field)
{
    m_codeLists.bind(combo, field);
    connectTo(combo, SIGNAL(currentIndexChanged(int)), SLOT(onCmbCurIndexChanged(int)));
}

void FieldBindingTables::bindDate(StyledDateEdit *edit, CDateField *field)
{
    m_dates.bind(edit, field);
    connectTo(edit, SIGNAL(dateChanged(const QDate &)), SLOT(onDateChanged(const QDate &)));
}

void FieldBindingTables::bindCalcDate(StyledDateEdit *edit, CDateField *field)
{
    m_calcDates.bind(edit, field);
}

void FieldBindingTables::bindDateTime(QDateTimeEdit *edit, CDateTimeField *field)
{
    m_dateTimes.bind(edit, field);
    connectTo(edit, SIGNAL(dateTimeChanged(const QDateTime &)), SLOT(onDateTimeChanged(const QDateTime &)));
}

void FieldBindingTables::bindText(QLineEdit *edit, CStringField *field)
{
    m_texts.bind(edit, field);
    connectTo(edit, SIGNAL(editingFinished()), SLOT(onStringEditFinished()));
}

void FieldBindingTables::bindCalcText(QLineEdit *edit, CStringField *field)
{
    m_calcTexts.bind(edit, field);
}

// QPlainTextEdit has no editingFinished signal, so the text is stored at every change.
void FieldBindingTables::bindMultiLineText(QPlainTextEdit *edit, CStringField *field)
{
    m_multiLineTexts.bind(edit, field);
    connectTo(edit, SIGNAL(textChanged()), SLOT(onMultiLineEditFinished()));
}

namespace {
// Walks the table in place, so op must not add or remove bindings.
template <class W, class F, class Op>
void forEachBinding(const FieldBindingPair<W, F> &pair, Op op)
{
    for (auto it = pair.fields.cbegin(); it != pair.fields.cend(); ++it)
        op(it.key(), it.value());
}

// Stores the bound sender's value with op; the field, or null when nothing
// was stored.
template <class W, class F, class Op>
F *storeFrom(bool updating, const FieldBindingPair<W, F> &pair, const QObject *sender, Op op)
{
    // During a fill the lookup is skipped and the result is null, just as for a sender that is not
    // in the table. Callers therefore need only one null test.
    W *widget = nullptr;
    F *field = updating ? nullptr : pair.fieldOf(sender, &widget);
    if (field)
        op(widget, field);
    return field;
}
}

// Calculated amounts are included because they need the decimals for display. Calculated texts are
// not typed by the user and get no length limit.
void FieldBindingTables::applyFieldFormats()
{
    forEachBinding(m_texts, limitToField);
    forEachBinding(m_amounts, showDecimalsOf);
    forEachBinding(m_calcAmounts, showDecimalsOf);
}

// Fills everything but the multi-line texts, which the page sets itself. clearUnmatchedRadio
// decides whether a group loses its checked button when the field's value matches no button id.
void FieldBindingTables::fillWidgets(bool clearUnmatchedRadio)
{
    const auto showAmount = [](DoubleLineEdit *w, CFloatField *f) { w->setDouble(f->m_value); };
    const auto showDate = [](StyledDateEdit *w, CDateField *f) { w->setDate(f->m_date); };
    const auto showText = [](QLineEdit *w, CStringField *f) { w->setText(f->m_value.m_str); };
    forEachBinding(m_amounts, showAmount);
    forEachBinding(m_calcAmounts, showAmount);
    // Any nonzero value shows as checked, but the box is read back as 1 or 0.
    forEachBinding(m_checkBoxes, [](QCheckBox *w, CBoolField *f) { w->setChecked(f->m_value != 0); });
    forEachBinding(m_radioGroups, [clearUnmatchedRadio](QButtonGroup *w, CIntField *f) {
        checkButtonById(w, f->m_value, clearUnmatchedRadio);
    });
    forEachBinding(m_codeLists, [](CT2ComboBox *w, CIntField *f) { w->SetCurSelData(f->m_value); });
    forEachBinding(m_dates, showDate);
    forEachBinding(m_dateTimes, [](QDateTimeEdit *w, CDateTimeField *f) { w->setDateTime(f->m_dateTime); });
    forEachBinding(m_calcDates, showDate);
    forEachBinding(m_texts, showText);
    forEachBinding(m_calcTexts, showText);
}

// Reads the editable tables in one pass without looking at m_bUpdating. Texts are trimmed here,
// whereas storeTextFrom() and storeMultiLineFrom() keep them as typed.
void FieldBindingTables::putWidgetsToFields()
{
    forEachBinding(m_texts, [](QLineEdit *w, CStringField *f) { f->m_value = w->text().trimmed(); });
    forEachBinding(m_multiLineTexts,
                   [](QPlainTextEdit *w, CStringField *f) { f->m_value = w->toPlainText().trimmed(); });
    forEachBinding(m_amounts, [](DoubleLineEdit *w, CFloatField *f) { f->m_value = w->getDouble(); });
    forEachBinding(m_checkBoxes, [](QCheckBox *w, CBoolField *f) { f->m_value = w->isChecked() ? 1 : 0; });
    // checkedId() is -1 when no button is checked, and that value goes into the field.
    forEachBinding(m_radioGroups, [](QButtonGroup *w, CIntField *f) { f->m_value = w->checkedId(); });
    forEachBinding(m_codeLists, [](CT2ComboBox *w, CIntField *f) { f->m_value = w->GetCurSelData(); });
    forEachBinding(m_dates, [](StyledDateEdit *w, CDateField *f) { f->m_date = w->date(); });
    forEachBinding(m_dateTimes, [](QDateTimeEdit *w, CDateTimeField *f) { f->m_dateTime = w->dateTime(); });
}

// Returns the field as its base class so that the caller can pass it straight to the
// recalculation; null means that nothing was stored.
CField *FieldBindingTables::storeAmountFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_amounts, sender,
                     [](DoubleLineEdit *w, CFloatField *f) { f->m_value = w->getDouble(); });
}

CField *FieldBindingTables::storeTextFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_texts, sender, [](QLineEdit *w, CStringField *f) { f->m_value = w->text(); });
}

CField *FieldBindingTables::storeMultiLineFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_multiLineTexts, sender,
                     [](QPlainTextEdit *w, CStringField *f) { f->m_value = w->toPlainText(); });
}

CField *FieldBindingTables::storeBoolFrom(const QObject *sender, int state)
{
    // Qt::Checked has the value 2, so the state is compared and not stored as it comes.
    return storeFrom(m_bUpdating, m_checkBoxes, sender,
                     [state](QCheckBox *, CBoolField *f) { f->m_value = state == Qt::Checked ? 1 : 0; });
}

CField *FieldBindingTables::storeRadioFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_radioGroups, sender,
                     [](QButtonGroup *w, CIntField *f) { f->m_value = w->checkedId(); });
}

CField *FieldBindingTables::storeDateFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_dates, sender, [](StyledDateEdit *w, CDateField *f) { f->m_date = w->date(); });
}

CField *FieldBindingTables::storeDateTimeFrom(const QObject *sender)
{
    return storeFrom(m_bUpdating, m_dateTimes, sender,
                     [](QDateTimeEdit *w, CDateTimeField *f) { f->m_dateTime = w->dateTime(); });
}

// Returns the integer field itself, not its base class, because the caller also needs its number.
// When nothing is stored, *previous is left untouched, so the caller should initialize it.
CIntField *FieldBindingTables::storeCodeFrom(const QObject *sender, int *previous)
{
    return storeFrom(m_bUpdating, m_codeLists, sender, [previous](CT2ComboBox *w, CIntField *f) {
        // The old code must be read before the next assignment overwrites it. A null pointer means
        // that the caller does not need it.
        if (previous)
            *previous = f->m_value;
        f->m_value = w->GetCurSelData();
    });
}
