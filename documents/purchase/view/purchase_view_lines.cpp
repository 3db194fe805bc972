/*
 * Fills a line of the receipt view from a typed product code, on top of the sl and qtje rules it
 * inherits. The product is looked up, the prices and amount are worked out from the row's present
 * values, and all are written in one call before the cursor moves.
 */
#include "purchase_view_lines.h"

#include "common/lists/uo_dwsort.h"
#include "common/pricing/line_price_rules.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/window/document_window.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::purchase {

PurchaseViewLines::PurchaseViewLines(DocumentWindow& view)
    : PurchaseAmountRules(view, *view.dw_2, [&view] { view.if_changed = true; })
{
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
}

long PurchaseViewLines::productEntered(int row, const QString& spdm)
{
    // The qualifier is needed: the local name hides the method.
    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(spdm);
    const rt::Value& dj = product.yssj2;
    const rt::Value zk = rows.item(row, u"zk");
    // With dj 10.55 and zk 1.17 the product 12.3435 becomes 12.34; a null factor leaves zkdj null.
    const rt::Value zkdj = dj.isNull() || zk.isNull() ? rt::Value()
                                                      : rt::Value((dj.toDecimal() * zk.toDecimal()).rounded(2));
    // yfje takes the zkdj just computed, since the row still holds the old one.
    if (!writeLine(rows, row,
                   {{u"dj", dj},
                    {u"zkdj", zkdj},
                    {u"spxx_spmc", product.spmc},
                    {u"yfje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje"))}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::purchase
