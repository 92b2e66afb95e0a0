#ifndef QCTAXMANAGER_H
#define QCTAXMANAGER_H

#include "provmgr/cprovincialtaxmanagerof.h"

// The Quebec tax manager.
class QCTaxManager : public CProvincialTaxManagerOf<PROVINCE_QC>
{
};

#endif
