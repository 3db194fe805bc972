#include "quotation_line_entry.h"

#include "common/pricing/sales_line_prices.h"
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
    handle({u"spdm"}, [this](const LineEdit& edit) { productEntered(edit.row, edit.data); });
    handle({u"dj", u"zk"}, [this](const LineEdit& edit) {
        rows().setItem(edit.row, u"zkdj", common::priceTimesFactor(typed(edit, u"zk"), typed(edit, u"dj")));
        setAmount(edit);
    });
    handle({u"sl"}, [this](const LineEdit& edit) { setAmount(edit); });
    handle({u"qtje"}, [this](const LineEdit& edit) {
        rows().setItem(edit.row, u"ysje", common::amountWithOther(typed(edit, u"zkdj"), typed(edit, u"sl"), typed(edit, u"qtje")));
    });
}

rt::Value QuotationLineEntry::typed(const LineEdit& edit, const char16_t* name) const
{
    // The edited cell still holds its old value: the typed one is used in its place.
    return edit.column == name ? typedValue(rows(), edit.column, edit.data) : rows().item(edit.row, name);
}

void QuotationLineEntry::setAmount(const LineEdit& edit)
{
    rows().setItem(edit.row, u"ysje",
                   common::lineAmount(rows().item(edit.row, u"zkdj"), typed(edit, u"sl"), typed(edit, u"qtje")));
}

void fillQuotedProduct(rt::list::ListStore& rows, int row, const ProductForSale& product)
{
    rows.setItem(row, u"dj", product.yssj1);
    const rt::Value zkdj = common::priceTimesFactor(rows.item(row, u"zk"), product.yssj1);
    rows.setItem(row, u"zkdj", zkdj);
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"ysje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

void QuotationLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(spdm);
    fillQuotedProduct(rows, row, product);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    lines().setColumn(u"sl");
}

} // namespace documents::quotation
