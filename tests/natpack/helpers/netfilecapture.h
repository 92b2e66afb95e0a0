#ifndef NETFILECAPTURE_H
#define NETFILECAPTURE_H

#include "forms/netfilelines.h"
#include "forms/taxdataform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes a form's filing writer puts into a file, with its line map.
QByteArray writtenRecord(CTaxData_Form &form, unsigned char purpose, NetfileFieldMap &map);
// "%03d<value>\x1D<row>\n"
QByteArray loopedLine(const QByteArray &value, int row);
// A line-map entry as "amount 12.5", "text ON", "int 1", "bool true"; "none"
// for a key the map lacks.
QString describeEntry(const STRUCT_NETFILE_TIA_FIELD_TYPE &value);
QString mapEntry(const NetfileFieldMap &map, const char *key);
// Every entry as "key description", in key order.
QStringList describeMap(const NetfileFieldMap &map);

#endif
