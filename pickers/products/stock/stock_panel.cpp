/*
 * Retrieves even when the row is out of range, so the panel does not go on showing the previous
 * product's stock.
 */
#include "stock_panel.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace pickers {

void showStockOf(rt::list::ListControl& panel, const rt::list::ListControl& products, int row)
{
    const rt::list::ListStore& rows = *products.store();
    const QString code = row > 0 && row <= rows.rowCount() ? rows.item(row, u"spdm").toString() : QStringLiteral("-1");
    panel.store()->retrieve({rt::Value(code)});
}

} // namespace pickers
