/*
 * Keeps the lines of a price adjustment consistent as they are edited. The constructor registers
 * one handler per column with LineRules; each computes the dependent values, writes them with
 * writeLine and returns an answer for the edit. For sl, ywdjmx_je1 and zkdj, ysje is based on the
 * difference of the two prices, not on a full price.
 */
#include "adjustment_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::price_adjustment {

// With zkdj 12 and je1 10 the unit amount passed on is 2; with the two swapped it is -2, so a
// reduction keeps its sign. If either price is null there is no difference, and the result is
// null.
rt::Value priceDifference(const rt::Value& zkdj, const rt::Value& je1, const rt::Value& sl, const rt::Value& qtje)
{
    if (zkdj.isNull() || je1.isNull())
        return {};
    return common::lineAmount(rt::Value(zkdj.toDecimal() - je1.toDecimal()), sl, qtje);
}

AdjustmentLineEntry::AdjustmentLineEntry(DocumentWindow& window)
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
{
    // The handlers capture this helper by value because they run after the constructor has
    // returned, when a reference to it would dangle.
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    handle({u"sl"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", priceDifference(item(edit, u"zkdj"), item(edit, u"ywdjmx_je1"), typed(edit.column, edit.data),
                                       item(edit, u"qtje"))}}));
    });
    handle({u"ywdjmx_je1"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", priceDifference(item(edit, u"zkdj"), typed(edit.column, edit.data), item(edit, u"sl"),
                                       item(edit, u"qtje"))}}));
    });
    handle({u"zkdj"}, [this, item](const LineEdit& edit) {
        const rt::Value price = typed(edit.column, edit.data);
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"dj", common::netPrice(price, item(edit, u"zk"), common::PriceSource::Typed, common::NullRate::CountsAsOne)},
             {u"ysje", priceDifference(price, item(edit, u"ywdjmx_je1"), item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
}

rt::Value AdjustmentLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValueOrZero(rows(), column, data);
}

long AdjustmentLineEntry::productEntered(int row, const QString& spdm)
{
    // If the product's values cannot be written, the edit is answered with kLineNotHeld and the
    // cursor is not moved to sl.
    if (!writeLine(rows(), row, boughtProductValues(rows(), row, spdm, common::NullRate::CountsAsOne)))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::price_adjustment
