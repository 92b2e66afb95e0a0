#ifndef SMALLTYPES_H
#define SMALLTYPES_H

#include "formbase_global.h"
#include "forms/formregistry.h"

#include <list>
#include <vector>

// A list of at most capacity pointers, in append order. The pointed-to
// objects belong to the caller (the copies of a multi-copy form).
class FORMBASE_EXPORT CMultiFormItem
{
public:
    // 0 or less means 10.
    explicit CMultiFormItem(int capacity);
    virtual ~CMultiFormItem();

    // Null when index is not below the count.
    void *getItem(int index) const;
    int getCount() const { return m_count; }
    // 1 when stored; 0, and nothing changed, when the list is full.
    int append(void *item);
    // Drops the first entry equal to item and closes the gap: 1, or 0 when
    // item is not held.
    int remove(void *item);

private:
    int m_capacity;
    std::vector<void *> m_items;
    int m_count;
};

// GIFI schedule numbers as they appear in filing files.
FORMBASE_EXPORT bool isGIFIType(int scheduleNumber);
// The first GIFI row filed under that number (so 125 is the non-farm
// statement, never the farm one); GIFI_NONE when none is.
FORMBASE_EXPORT ENUMTYPE_GIFI getGIFIType(int scheduleNumber);

struct STRUCT_TAX_STAIRS_LEVEL {
    double threshold;
    double rate;
    double base; // tax on the income up to the threshold
};

// A bracket tax table: levels in ascending order of threshold, level 0 the
// lowest bracket.
class FORMBASE_EXPORT STRUCT_TAX_STAIRS_JURISDICTION
{
public:
    enum { MAX_LEVELS = 10 };

    STRUCT_TAX_STAIRS_JURISDICTION();
    virtual ~STRUCT_TAX_STAIRS_JURISDICTION();

    // The new level count; a full table refuses the level.
    int addLevel(double threshold, double rate, double base);
    int getLevelCount() const { return m_levelCount; }

    // Thresholds of levels 1 and up, appended to thresholds.
    void GetIncomeThresholds(std::list<double> &thresholds) const;
    // The bracket the income falls in; the outputs are untouched without levels.
    void CalcAlgoForSetFieldsToCalcTax(double income, double &threshold, double &rate, double &base) const;
    // Each step rounds as an amount field does.
    double CalcAlgoForTax(double income) const;
    // The income taxed at the lowest rate that gives the same tax.
    double CalcAlgoForSpouseF260S2(double income) const;

private:
    int levelOf(double income) const;

    int m_levelCount;
    STRUCT_TAX_STAIRS_LEVEL m_levels[MAX_LEVELS];
};

// Thrown by pointer; the return archive reader turns it into its error code.
class FORMBASE_EXPORT CBaseException
{
public:
    explicit CBaseException(int errorCode) : m_errorCode(errorCode) {}

    int getErrorCode() const { return m_errorCode; }
    const char *getErrorMessage() const;

private:
    int m_errorCode;
};

#endif
