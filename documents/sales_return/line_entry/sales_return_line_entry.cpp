#include "sales_return_line_entry.h"

#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"
#include "documents/returns/return_line_prices.h"
#include "documents/sales/line_entry/product_lookup.h"
#include "documents/sales/line_entry/sales_line_prices.h"
#include "documents/sales/line_entry/serial_lookup.h"

#include "pickers/products/transfer/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::sales_return {

namespace {

// itemchanged: 0 takes the typed text; 2 keeps what the event wrote into the cell itself.
constexpr long kAccept = 0;
constexpr long kKeepWritten = 2;

// The one distinct pair the query gives, or none when it gives none, several or fails.
std::optional<std::pair<rt::Value, rt::Value>> onePair(const QString& sql, const QString& pattern)
{
    rt::SqlCursor rows = rt::sqlca().query(sql, {{QStringLiteral("serial"), pattern}});
    std::optional<std::pair<rt::Value, rt::Value>> found;
    int matches = 0;
    while (rows.next()) {
        ++matches;
        found = std::pair{rows.value(0), rows.value(1)};
    }
    if (rows.status().failed() || matches != 1)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<SoldSerial> findSoldSerial(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QString pattern = u'%' + rt::expr::likeLiteral(text) + u'%';
    const auto sale = onePair(QStringLiteral("SELECT DISTINCT spdm, zkdj FROM ywdjmx WHERE lx = 2 AND wb1 LIKE :serial "
                                             "ESCAPE '\\' LIMIT 2"),
                              pattern);
    if (!sale || sale->first.isNull() || sale->first.toString().isEmpty())
        return std::nullopt;
    const auto serial = onePair(QStringLiteral("SELECT DISTINCT spdm, wb1 FROM ywdjmx WHERE lx = 2 AND wb1 LIKE :serial "
                                               "ESCAPE '\\' LIMIT 2"),
                                pattern);
    if (!serial)
        return std::nullopt;
    return SoldSerial{sale->first.toString(), sale->second, serial->second.toString()};
}

SalesReturnLineEntry::SalesReturnLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long SalesReturnLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    const int row = args.row;
    if (column == u"ywdjmx_wb1")
        return serialEntered(row, args.data);
    if (column == u"spdm") {
        productEntered(row, args.data);
    } else if (column == u"sl") {
        rows.setItem(row, u"ysje", pickers::lineAmount(rows.item(row, u"zkdj"), typed(column, args.data), rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typed(column, args.data);
        rows.setItem(row, u"dj", returns::reducedPrice(price, rows.item(row, u"zk")));
        rows.setItem(row, u"ysje", pickers::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"zk") {
        rows.setItem(row, u"dj", returns::priceForRate(rows.item(row, u"zkdj"), typed(column, args.data)));
        setAmount(row);
    } else if (column == u"qtje") {
        rows.setItem(row, u"ysje", sales::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), typed(column, args.data)));
    }
    return kAccept;
}

rt::Value SalesReturnLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(*m_lines.store(), column, data);
}

long SalesReturnLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    const std::optional<SoldSerial> sold = findSoldSerial(typedSerial);
    if (!sold) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未销售出库,请检查"));
        return kAccept;
    }
    rt::list::ListStore& rows = *m_lines.store();
    const sales::ProductForSale product = sales::readProductForSale(sold->spdm);
    rows.setItem(row, u"spdm", sold->spdm);
    rows.setItem(row, u"zkdj", sold->zkdj);
    rows.setItem(row, u"cbdj", product.yssj2);
    rows.setItem(row, u"dj", returns::priceFromSerial(sold->zkdj, rows.item(row, u"zk")));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(row);
    m_lines.setColumn(u"sl");
    m_window.crow = row;
    m_window.uo_ch(sold->serial);
    return kKeepWritten;
}

void SalesReturnLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = *m_lines.store();
    const sales::ProductForSale product = sales::readProductForSale(spdm);
    rows.setItem(row, u"zkdj", product.yssj1);
    rows.setItem(row, u"dj", returns::reducedPrice(product.yssj1, rows.item(row, u"zk")));
    rows.setItem(row, u"cbdj", product.yssj2);
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(row);
    m_lines.setColumn(u"sl");
}

void SalesReturnLineEntry::setAmount(int row)
{
    rt::list::ListStore& rows = *m_lines.store();
    rows.setItem(row, u"ysje", pickers::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

void SalesReturnLineEntry::uo_ch(const QString& ch)
{
    rt::list::ListStore& rows = *m_lines.store();
    const int row = int(m_window.crow);
    if (row < 1 || row > rows.rowCount() || ch.trimmed().isEmpty())
        return;
    rows.setItem(row, u"ywdjmx_wb1", ch);
    rows.setItem(row, u"cbdj", sales::serialCost(ch));
}

} // namespace documents::sales_return
