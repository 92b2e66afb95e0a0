/*
 * Guards the one shared record with a mutex and hands out whole copies, so callers work on them
 * without holding the lock.
 */
#include "autofill/tdddatachoices.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_choicesMutex;
TDDDataChoices g_choices;

} // namespace

TDDDataChoices TDDDataChoices::current()
{
    QMutexLocker lock(&g_choicesMutex);
    return g_choices;
}

void TDDDataChoices::store(const TDDDataChoices &choices)
{
    QMutexLocker lock(&g_choicesMutex);
    g_choices = choices;
}

void TDDDataChoices::resetCounts()
{
    QMutexLocker lock(&g_choicesMutex);
    // The array entries stay as they are; the zero counts put them out of use.
    g_choices.returnCount = 0;
    g_choices.noaCount = 0;
}
