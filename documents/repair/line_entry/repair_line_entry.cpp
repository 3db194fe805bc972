/*
 * Recalculates a repair line when its product code or quantity is edited: each handler gathers the
 * new values first, then writes them to the row through writeLine.
 */
#include "repair_line_entry.h"

#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::repair {

RepairLineEntry::RepairLineEntry(DocumentWindow& window)
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
{
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    // Multiplies by the typed text, not the row's stored sl. With zkdj 12.5, a typed 3 and qtje 2,
    // ysje becomes 39.5.
    handle({u"sl"}, [this](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", common::lineAmount(rows().item(edit.row, u"zkdj"),
                                          typedValueOrZero(rows(), edit.column, edit.data),
                                          rows().item(edit.row, u"qtje"))}}));
    });
}

long RepairLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(spdm);
    std::vector<LineValue> values = productValues(rows, row, product, product.yssj1, common::NullRate::CountsAsOne);
    values.push_back({u"cbdj", product.yssj2});
    // Uses product.yssj1 directly because the row still holds the previous product's zkdj until
    // writeLine below.
    values.push_back({u"ysje", common::lineAmount(product.yssj1, rows.item(row, u"sl"), rows.item(row, u"qtje"))});
    // A failed write returns here, before the cursor moves to sl.
    if (!writeLine(rows, row, values))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::repair
