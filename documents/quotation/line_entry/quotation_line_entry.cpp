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
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long QuotationLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    const QString& column = args.objectName;
    m_window.if_changed = true;
    if (column == u"spdm") {
        productEntered(args.row, args.data);
        return 0;
    }
    rt::list::ListStore& rows = *m_lines.store();
    const int row = args.row;
    // The edited cell still holds its old value: the typed one is used in its place.
    const auto value = [&](const char16_t* name) {
        return column == name ? typedValue(rows, column, args.data) : rows.item(row, name);
    };
    if (column == u"dj" || column == u"zk")
        rows.setItem(row, u"zkdj", common::priceTimesFactor(value(u"zk"), value(u"dj")));
    if (column == u"qtje")
        rows.setItem(row, u"ysje", common::amountWithOther(value(u"zkdj"), value(u"sl"), value(u"qtje")));
    else if (column == u"sl" || column == u"dj" || column == u"zk")
        rows.setItem(row, u"ysje", common::lineAmount(rows.item(row, u"zkdj"), value(u"sl"), value(u"qtje")));
    return 0;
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
    rt::list::ListStore& rows = *m_lines.store();
    const ProductForSale product = readProductForSale(spdm);
    fillQuotedProduct(rows, row, product);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    m_lines.setColumn(u"sl");
}

} // namespace documents::quotation
