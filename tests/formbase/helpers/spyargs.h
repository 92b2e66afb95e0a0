#ifndef SPYARGS_H
#define SPYARGS_H

#include <QList>

class QSignalSpy;

// The first argument of every recorded emission, as int.
QList<int> firstIntArgs(const QSignalSpy &spy);

#endif
