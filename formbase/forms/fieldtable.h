#ifndef FIELDTABLE_H
#define FIELDTABLE_H

/*
 * A form's fields written once, as a table in declaration order:
 *
 *   #define MYFORM_FIELDS(F)                \
 *       F(CFloatField, fld_100, (0.0, 100)) \
 *       F(CBoolField, fld_100_overwrite, (0, 0))
 *
 * where each row is F(field class, member name, (constructor arguments)).
 * The same table then declares the members, builds them in the constructor's
 * initialiser list and registers them under their own names:
 *
 *   class MyForm : public CTaxDataBase01 { MYFORM_FIELDS(QV_FIELD_MEMBER) };
 *   MyForm::MyForm() : CTaxDataBase01(...) MYFORM_FIELDS(QV_FIELD_INIT)
 *   { MYFORM_FIELDS(QV_FIELD_REGISTER) }
 *
 * so declaration, construction and registration can never drift apart.
 */
#include "core/cstring.h"
#include "core/fields.h"

#include <cstddef>

#define QV_FIELD_MEMBER(cls, name, args) cls name;
#define QV_FIELD_INIT(cls, name, args) , name args
#define QV_FIELD_REGISTER(cls, name, args) registerField(name, #name);

// Constructor arguments of an amount the calculation works out: it may be
// negative and the field correction leaves it so.
#define QV_RESULT_AMOUNT(line) (false, 0.0, line, true, 0, 0, FIELD_FIRST_VERSION)
// ... and of an entered amount that may be negative.
#define QV_SIGNED_AMOUNT(line) (false, 0.0, line, false, 0, 0, FIELD_FIRST_VERSION)

// Numbered rows: QV_ROWS_1_20(ROW, F) expands ROW(F, 1) ... ROW(F, 20), so a
// table can hold its repeated rows as one row macro that pastes the number
// into each member name (fld_BN_##n).
#define QV_ROWS_1_9(M, X) M(X, 1) M(X, 2) M(X, 3) M(X, 4) M(X, 5) M(X, 6) M(X, 7) M(X, 8) M(X, 9)
#define QV_ROWS_TEN(M, X, d)                                                                           \
    M(X, d##0) M(X, d##1) M(X, d##2) M(X, d##3) M(X, d##4) M(X, d##5) M(X, d##6) M(X, d##7) M(X, d##8) \
        M(X, d##9)
#define QV_ROWS_1_20(M, X) QV_ROWS_1_9(M, X) QV_ROWS_TEN(M, X, 1) M(X, 20)
#define QV_ROWS_1_100(M, X) \
    QV_ROWS_1_9(M, X)       \
    QV_ROWS_TEN(M, X, 1)    \
    QV_ROWS_TEN(M, X, 2)    \
    QV_ROWS_TEN(M, X, 3)    \
    QV_ROWS_TEN(M, X, 4)    \
    QV_ROWS_TEN(M, X, 5)    \
    QV_ROWS_TEN(M, X, 6)    \
    QV_ROWS_TEN(M, X, 7)    \
    QV_ROWS_TEN(M, X, 8)    \
    QV_ROWS_TEN(M, X, 9)    \
    M(X, 100)

// The index of the first row of a text column (one member pointer per row)
// whose text equals text, letter case ignored and nothing trimmed; -1 when
// none does.
template <class Form, std::size_t N>
int findRowNoCase(const Form &form, CStringField Form::*const (&column)[N], const CString &text)
{
    for (std::size_t i = 0; i < N; ++i)
        if ((form.*column[i]).m_value.CompareNoCase(text) == 0)
            return int(i);
    return -1;
}

// The amount in the first row whose text matches so; 0 when no row does.
template <class Form, std::size_t N>
double amountOfRowNoCase(const Form &form, CStringField Form::*const (&texts)[N],
                         CFloatField Form::*const (&amounts)[N], const CString &text)
{
    const int row = findRowNoCase(form, texts, text);
    return row < 0 ? 0.0 : (form.*amounts[row]).m_value;
}

#endif
