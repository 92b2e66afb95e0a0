#ifndef FORMCALC_H
#define FORMCALC_H

#include "core/fields.h"

#include <initializer_list>

// Small steps that the forms' calculations share.

// The amounts' values added in the order given, unrounded.
inline double sumOf(std::initializer_list<const CFloatField *> fields)
{
    double sum = 0.0;
    for (const CFloatField *f : fields)
        sum += f->m_value;
    return sum;
}

// A line that the form reduces to zero when negative.
inline void floorAtZero(CFloatField &field)
{
    if (field.m_value < 0)
        field.m_value = 0.0;
}

#endif
