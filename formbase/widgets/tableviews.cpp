/*
 * Turns the selection of a view over a proxy model into a row number of the source model.
 */
#include "widgets/tableviews.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QItemSelectionModel>

int selectedSourceRow(const QAbstractItemView *view, const QAbstractProxyModel &proxy)
{
    const QItemSelectionModel *selection = view ? view->selectionModel() : nullptr;
    if (!selection)
        return -1;
    // Only rows selected across all columns are listed, so single selected cells give -1.
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return -1;
    return proxy.mapToSource(rows.first()).row();
}
