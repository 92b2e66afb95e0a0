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
    if (dynamic_cast<const CPercentField *>(field) || dynamic_cast<const CDecimalFloatField *>(field))
        return field->m_decimalsToSave;
    return 0;
}

void limitToField(QLineEdit *edit, const CStringField *field)
{
    if (!edit || !field)
        return;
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
    if (needed > edit->decimals())
        edit->setDecimals(needed);
}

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
        group->setExclusive(false);
        checked->setChecked(false);
        group->setExclusive(exclusive);
    }
}
}

FieldBindingTables::FieldBindingTables(QObject *receiver)
    : m_pReceiver(receiver)
{
}

FieldBindingTables::~FieldBindingTables() = default;

void FieldBindingTables::connectTo(QObject *widget, const char *signal, const char *slot)
{
    // A wizard page has no date-time slot: such widgets stay unconnected.
    const QByteArray slotName = QMetaObject::normalizedSignature(slot + 1);
    if (!widget || !m_pReceiver || m_pReceiver->metaObject()->indexOfSlot(slotName.constData()) < 0)
        return;
    QObject::connect(widget, signal, m_pReceiver, slot);
}

void FieldBindingTables::bindAmount(DoubleLineEdit *edit, CFloatField *field)
{
    m_amounts.bind(edit, field);
    connectTo(edit, SIGNAL(editingFinished()), SLOT(onFloatEditFinished()));
}

void FieldBindingTables::bindCalcAmount(DoubleLineEdit *edit, CFloatField *field)
{
    m_calcAmounts.bind(edit, field);
}

void FieldBindingTables::bindCheckBox(QCheckBox *box, CBoolField *field)
{
    m_checkBoxes.bind(box, field);
    connectTo(box, SIGNAL(stateChanged(int)), SLOT(onBoolChanged(int)));
}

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

void FieldBindingTables::bindMultiLineText(QPlainTextEdit *edit, CStringField *field)
{
    m_multiLineTexts.bind(edit, field);
    connectTo(edit, SIGNAL(textChanged()), SLOT(onMultiLineEditFinished()));
}

void FieldBindingTables::applyFieldFormats()
{
    for (auto it = m_texts.fields.cbegin(); it != m_texts.fields.cend(); ++it)
        limitToField(it.key(), it.value());
    for (auto it = m_amounts.fields.cbegin(); it != m_amounts.fields.cend(); ++it)
        showDecimalsOf(it.key(), it.value());
    for (auto it = m_calcAmounts.fields.cbegin(); it != m_calcAmounts.fields.cend(); ++it)
        showDecimalsOf(it.key(), it.value());
}

void FieldBindingTables::fillWidgets(bool clearUnmatchedRadio)
{
    for (auto it = m_amounts.fields.cbegin(); it != m_amounts.fields.cend(); ++it)
        it.key()->setDouble(it.value()->m_value);
    for (auto it = m_calcAmounts.fields.cbegin(); it != m_calcAmounts.fields.cend(); ++it)
        it.key()->setDouble(it.value()->m_value);
    for (auto it = m_checkBoxes.fields.cbegin(); it != m_checkBoxes.fields.cend(); ++it)
        it.key()->setChecked(it.value()->m_value != 0);
    for (auto it = m_radioGroups.fields.cbegin(); it != m_radioGroups.fields.cend(); ++it)
        checkButtonById(it.key(), it.value()->m_value, clearUnmatchedRadio);
    for (auto it = m_codeLists.fields.cbegin(); it != m_codeLists.fields.cend(); ++it)
        it.key()->SetCurSelData(it.value()->m_value);
    for (auto it = m_dates.fields.cbegin(); it != m_dates.fields.cend(); ++it)
        it.key()->setDate(it.value()->m_date);
    for (auto it = m_dateTimes.fields.cbegin(); it != m_dateTimes.fields.cend(); ++it)
        it.key()->setDateTime(it.value()->m_dateTime);
    for (auto it = m_calcDates.fields.cbegin(); it != m_calcDates.fields.cend(); ++it)
        it.key()->setDate(it.value()->m_date);
    for (auto it = m_texts.fields.cbegin(); it != m_texts.fields.cend(); ++it)
        it.key()->setText(it.value()->m_value.m_str);
    for (auto it = m_calcTexts.fields.cbegin(); it != m_calcTexts.fields.cend(); ++it)
        it.key()->setText(it.value()->m_value.m_str);
}

void FieldBindingTables::putWidgetsToFields()
{
    for (auto it = m_texts.fields.cbegin(); it != m_texts.fields.cend(); ++it)
        it.value()->m_value = it.key()->text().trimmed();
    for (auto it = m_multiLineTexts.fields.cbegin(); it != m_multiLineTexts.fields.cend(); ++it)
        it.value()->m_value = it.key()->toPlainText().trimmed();
    for (auto it = m_amounts.fields.cbegin(); it != m_amounts.fields.cend(); ++it)
        it.value()->m_value = it.key()->getDouble();
    for (auto it = m_checkBoxes.fields.cbegin(); it != m_checkBoxes.fields.cend(); ++it)
        it.value()->m_value = it.key()->isChecked() ? 1 : 0;
    for (auto it = m_radioGroups.fields.cbegin(); it != m_radioGroups.fields.cend(); ++it)
        it.value()->m_value = it.key()->checkedId();
    for (auto it = m_codeLists.fields.cbegin(); it != m_codeLists.fields.cend(); ++it)
        it.value()->m_value = it.key()->GetCurSelData();
    for (auto it = m_dates.fields.cbegin(); it != m_dates.fields.cend(); ++it)
        it.value()->m_date = it.key()->date();
    for (auto it = m_dateTimes.fields.cbegin(); it != m_dateTimes.fields.cend(); ++it)
        it.value()->m_dateTime = it.key()->dateTime();
}

CField *FieldBindingTables::storeAmountFrom(const QObject *sender)
{
    DoubleLineEdit *edit = nullptr;
    CFloatField *field = m_bUpdating ? nullptr : m_amounts.fieldOf(sender, &edit);
    if (field)
        field->m_value = edit->getDouble();
    return field;
}

CField *FieldBindingTables::storeTextFrom(const QObject *sender)
{
    QLineEdit *edit = nullptr;
    CStringField *field = m_bUpdating ? nullptr : m_texts.fieldOf(sender, &edit);
    if (field)
        field->m_value = edit->text();
    return field;
}

CField *FieldBindingTables::storeMultiLineFrom(const QObject *sender)
{
    QPlainTextEdit *edit = nullptr;
    CStringField *field = m_bUpdating ? nullptr : m_multiLineTexts.fieldOf(sender, &edit);
    if (field)
        field->m_value = edit->toPlainText();
    return field;
}

CField *FieldBindingTables::storeBoolFrom(const QObject *sender, int state)
{
    CBoolField *field = m_bUpdating ? nullptr : m_checkBoxes.fieldOf(sender);
    if (field)
        field->m_value = state == Qt::Checked ? 1 : 0;
    return field;
}

CField *FieldBindingTables::storeRadioFrom(const QObject *sender)
{
    QButtonGroup *group = nullptr;
    CIntField *field = m_bUpdating ? nullptr : m_radioGroups.fieldOf(sender, &group);
    if (field)
        field->m_value = group->checkedId();
    return field;
}

CField *FieldBindingTables::storeDateFrom(const QObject *sender)
{
    StyledDateEdit *edit = nullptr;
    CDateField *field = m_bUpdating ? nullptr : m_dates.fieldOf(sender, &edit);
    if (field)
        field->m_date = edit->date();
    return field;
}

CField *FieldBindingTables::storeDateTimeFrom(const QObject *sender)
{
    QDateTimeEdit *edit = nullptr;
    CDateTimeField *field = m_bUpdating ? nullptr : m_dateTimes.fieldOf(sender, &edit);
    if (field)
        field->m_dateTime = edit->dateTime();
    return field;
}

CIntField *FieldBindingTables::storeCodeFrom(const QObject *sender, int *previous)
{
    CT2ComboBox *combo = nullptr;
    CIntField *field = m_bUpdating ? nullptr : m_codeLists.fieldOf(sender, &combo);
    if (field) {
        if (previous)
            *previous = field->m_value;
        field->m_value = combo->GetCurSelData();
    }
    return field;
}
