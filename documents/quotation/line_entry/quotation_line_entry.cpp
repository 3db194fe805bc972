/*
 * Keeps the price and amount of a quotation line in step with what is typed. The handlers work out
 * zkdj and ysje with the common pricing functions and store them through writeLine. They read
 * their operands through typed(), since the line does not hold the new value yet. A product code
 * takes a longer path, through readProductForSale and fillQuotedProduct.
 */
#include "quotation_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::quotation {

QuotationLineEntry::QuotationLineEntry(DocumentWindow& window)
    : LineRules(window, *window.dw_2, [&window] { window.if_changed = true; })
{
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    // With dj 100, zk 0.85, sl 3 and qtje 5, zkdj becomes 85.00 and ysje 255.00 + 5 = 260.00.
    handle({u"dj", u"zk"}, [this](const LineEdit& edit) {
        const rt::Value zkdj = common::priceTimesFactor(typed(edit, u"zk"), typed(edit, u"dj"));
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"zkdj", zkdj}, {u"ysje", common::lineAmount(zkdj, typed(edit, u"sl"), typed(edit, u"qtje"))}}));
    });
    // zkdj is taken from the line as stored and not worked out again from dj and zk.
    handle({u"sl"}, [this](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", common::lineAmount(rows().item(edit.row, u"zkdj"), typed(edit, u"sl"), typed(edit, u"qtje"))}}));
    });
    // Here the sum is rounded as a whole: zkdj 10, sl 2 and qtje 0.004 give 20.00, where
    // lineAmount would give 20.004.
    handle({u"qtje"}, [this](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", common::amountWithOther(typed(edit, u"zkdj"), typed(edit, u"sl"), typed(edit, u"qtje"))}}));
    });
}

rt::Value QuotationLineEntry::typed(const LineEdit& edit, const char16_t* name) const
{
    // The edited cell still holds its old value: the typed one is used in its place.
    return edit.column == name ? typedValue(rows(), edit.column, edit.data) : rows().item(edit.row, name);
}

bool fillQuotedProduct(rt::list::ListStore& rows, int row, const ProductForSale& product)
{
    // The new zkdj is kept in a local because ysje needs it before the line is written. A null zk
    // leaves both null.
    const rt::Value zkdj = common::priceTimesFactor(rows.item(row, u"zk"), product.yssj1);
    return writeLine(rows, row,
                     {{u"dj", product.yssj1},
                      {u"zkdj", zkdj},
                      {u"spxx_spmc", product.spmc},
                      {u"ysje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje"))}});
}

long QuotationLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(spdm);
    // If the first write fails, the model and unit are not tried and the cursor stays where it is.
    if (!fillQuotedProduct(rows, row, product) || !writeLine(rows, row, {{u"spxx_xh", product.xh}, {u"spxx_dw", product.dw}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents::quotation
