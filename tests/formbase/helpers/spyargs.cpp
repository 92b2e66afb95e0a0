/*
 * Collects argument zero of each emission, which must therefore have one.
 */
#include "spyargs.h"

#include <QSignalSpy>

QList<int> firstIntArgs(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toInt();
    return values;
}
