/*
 * Recomputes yfje when a line's sl or qtje is typed, reading the other factors from the row;
 * derived line entries add handlers for further columns to these two.
 */
#include "purchase_amount_rules.h"

#include "common/pricing/line_price_rules.h"
#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/lines/line_values.h"

#include "list/store/list_store.h"

namespace documents::purchase {

PurchaseAmountRules::PurchaseAmountRules(rt::Window& window, rt::list::ListControl& lines,
                                         std::function<void()> markChanged)
    : LineRules(window, lines, std::move(markChanged))
{
    // Handlers copy this helper because the local one ends with the constructor.
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    handle({u"sl"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
                                {{u"yfje", common::lineAmount(item(edit, u"zkdj"), typed(edit.column, edit.data), item(edit, u"qtje"))}}));
    });
    handle({u"qtje"}, [this, item](const LineEdit& edit) {
        // The other amount is rounded in with the product here: zkdj 1.234, sl 1 and qtje 0.004
        // give 1.24, where the sl rule gives 1.23 + 0.004 = 1.234.
        return lineWriteAnswer(writeLine(rows(), edit.row,
                                {{u"yfje", common::amountWithOther(item(edit, u"zkdj"), item(edit, u"sl"), typed(edit.column, edit.data))}}));
    });
}

rt::Value PurchaseAmountRules::typed(const QString& column, const QString& data) const
{
    return typedValue(rows(), column, data);
}

} // namespace documents::purchase
