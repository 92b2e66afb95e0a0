#include "gifi/cgifidata_summaryincome.h"

CGIFIData_SummaryIncome::CGIFIData_SummaryIncome()
    : CTaxDataBase01(GIFI_SUMMARY_INCOME) CGIFIDATA_SUMMARYINCOME_FIELDS(QV_FIELD_INIT)
{
    CGIFIDATA_SUMMARYINCOME_FIELDS(QV_FIELD_REGISTER)
}

CGIFIData_SummaryIncome::~CGIFIData_SummaryIncome() = default;

int CGIFIData_SummaryIncome::Calculate()
{
    // Unrealized gains and other comprehensive income add; the other items
    // are charges against the income before taxes.
    fld_9999 = fld_9970.m_value - fld_9975.m_value - fld_9976.m_value + fld_9980.m_value - fld_9985.m_value
        - fld_9990.m_value - fld_9995.m_value + fld_9998.m_value;
    return 0;
}
