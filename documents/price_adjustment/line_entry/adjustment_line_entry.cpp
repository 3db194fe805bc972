#include "adjustment_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::price_adjustment {

rt::Value priceDifference(const rt::Value& zkdj, const rt::Value& je1, const rt::Value& sl, const rt::Value& qtje)
{
    if (zkdj.isNull() || je1.isNull())
        return {};
    return common::lineAmount(rt::Value(zkdj.toDecimal() - je1.toDecimal()), sl, qtje);
}

AdjustmentLineEntry::AdjustmentLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long AdjustmentLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    const int row = args.row;
    if (column == u"spdm") {
        productEntered(row, args.data);
    } else if (column == u"sl") {
        rows.setItem(row, u"ysje", priceDifference(rows.item(row, u"zkdj"), rows.item(row, u"ywdjmx_je1"),
                                                   typed(column, args.data), rows.item(row, u"qtje")));
    } else if (column == u"ywdjmx_je1") {
        rows.setItem(row, u"ysje", priceDifference(rows.item(row, u"zkdj"), typed(column, args.data),
                                                   rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typed(column, args.data);
        rows.setItem(row, u"dj", common::netPrice(price, rows.item(row, u"zk"), common::PriceSource::Typed));
        rows.setItem(row, u"ysje", priceDifference(price, rows.item(row, u"ywdjmx_je1"), rows.item(row, u"sl"),
                                                   rows.item(row, u"qtje")));
    }
    return 0;
}

rt::Value AdjustmentLineEntry::typed(const QString& column, const QString& data) const
{
    // The rules take an emptied field, or a text that is no number, as 0.
    const rt::Value value = typedValue(*m_lines.store(), column, data);
    return value.isNull() ? rt::Value(rt::Decimal()) : value;
}

void AdjustmentLineEntry::productEntered(int row, const QString& spdm)
{
    fillBoughtProduct(*m_lines.store(), row, spdm);
    m_lines.setColumn(u"sl");
}

} // namespace documents::price_adjustment
