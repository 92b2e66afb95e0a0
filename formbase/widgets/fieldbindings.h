#ifndef FIELDBINDINGS_H
#define FIELDBINDINGS_H

#include "formbase_global.h"

#include <QMap>
#include <QObject>
#include <QString>

class CBoolField;
class CField;
class CDateField;
class CDateTimeField;
class CFloatField;
class CIntField;
class CStringField;
class CT2ComboBox;
class DoubleLineEdit;
class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class StyledDateEdit;

// One widget kind of a page: its widgets by object name and each widget's
// field. Neither widgets nor fields are owned.
template <class W, class F>
struct FieldBindingPair
{
    QMap<QString, W *> widgets;
    QMap<W *, F *> fields;

    void bind(W *widget, F *field)
    {
        widgets.insert(widget->objectName(), widget);
        fields.insert(widget, field);
    }

    // The field bound to the sender's object name, or null. The widget is
    // the one registered under that name.
    F *fieldOf(const QObject *sender, W **widget = nullptr) const
    {
        if (!sender)
            return nullptr;
        W *w = widgets.value(sender->objectName(), nullptr);
        if (!w)
            return nullptr;
        F *f = fields.value(w, nullptr);
        if (f && widget)
            *widget = w;
        return f;
    }
};

// The binding tables shared by form pages and wizard pages, with what both
// do with them. The receiver is the page whose slots the widgets are
// connected to by the bind helpers.
class FORMBASE_EXPORT FieldBindingTables
{
public:
    explicit FieldBindingTables(QObject *receiver);
    virtual ~FieldBindingTables();

    FieldBindingPair<DoubleLineEdit, CFloatField> m_amounts;
    FieldBindingPair<DoubleLineEdit, CFloatField> m_calcAmounts;
    FieldBindingPair<QCheckBox, CBoolField> m_checkBoxes;
    FieldBindingPair<QButtonGroup, CIntField> m_radioGroups;
    FieldBindingPair<CT2ComboBox, CIntField> m_codeLists;
    FieldBindingPair<StyledDateEdit, CDateField> m_dates;
    FieldBindingPair<StyledDateEdit, CDateField> m_calcDates;
    FieldBindingPair<QDateTimeEdit, CDateTimeField> m_dateTimes;
    FieldBindingPair<QLineEdit, CStringField> m_texts;
    FieldBindingPair<QLineEdit, CStringField> m_calcTexts;
    FieldBindingPair<QPlainTextEdit, CStringField> m_multiLineTexts;

    // Set while the widgets are filled from the fields, so that their change
    // signals do not write back.
    bool m_bUpdating = false;

    // Enter the widget in its table and connect its change signal to the
    // receiver's slot of that kind. The calculated kinds are not connected.
    void bindAmount(DoubleLineEdit *edit, CFloatField *field);
    void bindCalcAmount(DoubleLineEdit *edit, CFloatField *field);
    void bindCheckBox(QCheckBox *box, CBoolField *field);
    void bindRadioGroup(QButtonGroup *group, CIntField *field);
    void bindCodeList(CT2ComboBox *combo, CIntField *field);
    void bindDate(StyledDateEdit *edit, CDateField *field);
    void bindCalcDate(StyledDateEdit *edit, CDateField *field);
    void bindDateTime(QDateTimeEdit *edit, CDateTimeField *field);
    void bindText(QLineEdit *edit, CStringField *field);
    void bindCalcText(QLineEdit *edit, CStringField *field);
    void bindMultiLineText(QPlainTextEdit *edit, CStringField *field);

protected:
    // Text edits take their length limit from fixed-length fields, and
    // amount edits of rates and factors show the field's decimals, so that
    // nothing typed is cut or rounded away between edit and field.
    void applyFieldFormats();

    // Field values into the widgets, in table order: amounts, calculated
    // amounts, check boxes, radio groups, code lists, dates, date-times,
    // calculated dates, texts, calculated texts. With clearUnmatchedRadio a
    // group whose value names no button is left with none checked;
    // otherwise such a group keeps its state.
    void fillWidgets(bool clearUnmatchedRadio);

    // The editable widgets back into their fields; texts trimmed, amounts
    // stored as read, without the field's rounding.
    void putWidgetsToFields();

    // Edit slot bodies: store the sender's value and return its field, or
    // null (storing nothing) while updating or when the sender is not bound.
    CField *storeAmountFrom(const QObject *sender);
    CField *storeTextFrom(const QObject *sender);
    CField *storeMultiLineFrom(const QObject *sender);
    CField *storeBoolFrom(const QObject *sender, int state);
    CField *storeRadioFrom(const QObject *sender);
    CField *storeDateFrom(const QObject *sender);
    CField *storeDateTimeFrom(const QObject *sender);
    // The combo's previous field value goes to previous when given.
    CIntField *storeCodeFrom(const QObject *sender, int *previous = nullptr);

private:
    void connectTo(QObject *widget, const char *signal, const char *slot);

    QObject *m_pReceiver;
};

#endif
