/*
 * Holds small helpers for forms: a bounded pointer list, lookups by GIFI schedule number, a
 * bracket tax table and an exception's message text. The tax table is filled through addLevel;
 * levelOf then picks the bracket on which both the reported figures and the tax are based.
 */
#include "forms/smalltypes.h"

#include "core/fields.h"

#include <algorithm>
#include <cstdlib>

CMultiFormItem::CMultiFormItem(int capacity)
    : m_capacity(capacity > 0 ? capacity : 10)
    , m_items(size_t(m_capacity), nullptr)
    , m_count(0)
{
}

CMultiFormItem::~CMultiFormItem() = default;

void *CMultiFormItem::getItem(int index) const
{
    return index >= 0 && index < m_count ? m_items[size_t(index)] : nullptr;
}

int CMultiFormItem::append(void *item)
{
    if (m_count >= m_capacity)
        return 0;
    m_items[size_t(m_count++)] = item;
    return 1;
}

int CMultiFormItem::remove(void *item)
{
    const auto end = m_items.begin() + m_count;
    // Spare slots past the count hold null, so the search must stop at the count or a null item
    // would match one of them.
    const auto hit = std::find(m_items.begin(), end, item);
    if (hit == end)
        return 0;
    std::move(hit + 1, end, hit);
    m_items[size_t(--m_count)] = nullptr;
    return 1;
}

bool isGIFIType(int scheduleNumber)
{
    switch (scheduleNumber) {
    case 100:
    case 101:
    case 125:
    case 140:
    case 141:
        return true;
    default:
        return false;
    }
}

ENUMTYPE_GIFI getGIFIType(int scheduleNumber)
{
    // Codes are compared as numbers, so leading zeros make no difference; table order decides
    // between rows with the same number.
    for (const STRUCT_FORM_INFO &row : Global_GIFIs_Info)
        if (std::atoi(row.code ? row.code : "") == scheduleNumber)
            return ENUMTYPE_GIFI(row.id);
    return GIFI_NONE;
}

STRUCT_TAX_STAIRS_JURISDICTION::STRUCT_TAX_STAIRS_JURISDICTION()
    : m_levelCount(0)
    , m_levels()
{
}

STRUCT_TAX_STAIRS_JURISDICTION::~STRUCT_TAX_STAIRS_JURISDICTION() = default;

int STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double base)
{
    if (m_levelCount < MAX_LEVELS)
        m_levels[m_levelCount++] = {threshold, rate, base};
    return m_levelCount;
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double> &thresholds) const
{
    for (int i = 1; i < m_levelCount; ++i)
        thresholds.push_back(m_levels[i].threshold);
}

int STRUCT_TAX_STAIRS_JURISDICTION::levelOf(double income) const
{
    // An income equal to a threshold stays in the lower bracket: with thresholds 0, 50000 and
    // 100000, 50000 gives level 0 and 60000 gives level 1. The negated test also sends NaN to
    // level 0.
    if (m_levelCount < 2 || !(income > m_levels[1].threshold))
        return 0;
    int level = 1;
    while (level + 1 < m_levelCount && income > m_levels[level + 1].threshold)
        ++level;
    return level;
}

void STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSetFieldsToCalcTax(double income, double &threshold, double &rate,
                                                                   double &base) const
{
    if (m_levelCount == 0)
        return;
    const STRUCT_TAX_STAIRS_LEVEL &level = m_levels[levelOf(income)];
    threshold = level.threshold;
    rate = level.rate;
    base = level.base;
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForTax(double income) const
{
    if (m_levelCount == 0)
        return 0.0;
    if (m_levelCount == 1)
        return income * m_levels[0].rate;
    const STRUCT_TAX_STAIRS_LEVEL &level = m_levels[levelOf(income)];
    // The form lines show each step, so each is rounded like a form amount.
    CFloatField d(0.0, 0);
    // With threshold 50000, rate 0.2 and base 7500, an income of 60000 gives 10000, then 2000,
    // then 9500.
    d = income - level.threshold;
    d = level.rate * d.m_value;
    d = level.base + d.m_value;
    return d.m_value;
}

// Divides the bracket tax by the lowest rate: a tax of 9500 at a lowest rate of 0.15 gives about
// 63333.33. Up to the second threshold the lowest rate already applies, so the income comes back
// unchanged.
double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double income) const
{
    if (m_levelCount <= 1)
        return income;
    // A zero lowest rate has no equivalent income; keep the income rather
    // than hand an infinite value to a field.
    if (income - m_levels[1].threshold >= 0.009 && m_levels[0].rate != 0.0)
        return CalcAlgoForTax(income) / m_levels[0].rate;
    return income;
}

const char *CBaseException::getErrorMessage() const
{
    return "Exception occured";
}
