#ifndef TABLEVIEWS_H
#define TABLEVIEWS_H

#include "formbase_global.h"

class QAbstractItemView;
class QAbstractProxyModel;

// The source-model row of the first selected row of a view that shows its
// rows through a sorting or filtering proxy; -1 when nothing is selected.
FORMBASE_EXPORT int selectedSourceRow(const QAbstractItemView *view, const QAbstractProxyModel &proxy);

#endif
