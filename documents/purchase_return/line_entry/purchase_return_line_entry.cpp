#include "purchase_return_line_entry.h"

#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_window.h"
#include "documents/returns/return_line_prices.h"
#include "documents/sales/line_entry/product_lookup.h"
#include "documents/sales/line_entry/sales_line_prices.h"

#include "pickers/products/transfer/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

namespace documents::purchase_return {

std::optional<QString> productOfSerial(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    rt::SqlCursor rows = rt::sqlca().query(u"SELECT DISTINCT spdm FROM ywdjmx WHERE trim(wb1) = :serial LIMIT 2",
                                           {{QStringLiteral("serial"), text}});
    std::optional<QString> found;
    int matches = 0;
    while (rows.next()) {
        ++matches;
        found = rows.value(0).toString();
    }
    // A serial under several products would give the line a handset the operator did not mean.
    if (rows.status().failed() || matches != 1 || found->isEmpty())
        return std::nullopt;
    return found;
}

rt::Value returnPriceOfSerial(const QString& typed, const QString& spdm)
{
    rt::Value price;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT zkdj FROM ywdjmx WHERE trim(wb1) = :serial AND lx = 1 ORDER BY id DESC LIMIT 1",
        {{QStringLiteral("serial"), typed.trimmed()}}, {&price});
    if (read.ok() && !price.isNull())
        return price.toDecimal().rounded(2);
    return sales::readProductForSale(spdm).yssj2;
}

PurchaseReturnLineEntry::PurchaseReturnLineEntry(DocumentWindow& window)
    : m_window(window)
    , m_lines(*window.dw_2)
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long PurchaseReturnLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    const int row = args.row;
    if (column == u"ywdjmx_wb1") {
        if (!args.data.trimmed().isEmpty())
            serialEntered(row, args.data);
    } else if (column == u"spdm") {
        productEntered(row, args.data);
    } else if (column == u"sl") {
        rows.setItem(row, u"yfje", pickers::lineAmount(rows.item(row, u"zkdj"), typed(column, args.data), rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typed(column, args.data);
        rows.setItem(row, u"dj", returns::reducedPrice(price, rows.item(row, u"zk")));
        rows.setItem(row, u"yfje", pickers::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"zk") {
        rows.setItem(row, u"dj", returns::priceForRate(rows.item(row, u"zkdj"), typed(column, args.data)));
        setAmount(row);
    } else if (column == u"qtje") {
        rows.setItem(row, u"yfje", sales::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), typed(column, args.data)));
    }
    // The typed text is taken as it stands, a serial's blanks included.
    return 0;
}

rt::Value PurchaseReturnLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(*m_lines.store(), column, data);
}

void PurchaseReturnLineEntry::serialEntered(int row, const QString& typedSerial)
{
    const std::optional<QString> spdm = productOfSerial(typedSerial);
    if (!spdm) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未入库,请检查"));
        return;
    }
    rt::list::ListStore& rows = *m_lines.store();
    const sales::ProductForSale product = sales::readProductForSale(*spdm);
    const rt::Value price = returnPriceOfSerial(typedSerial, *spdm);
    rows.setItem(row, u"spdm", *spdm);
    rows.setItem(row, u"zkdj", price);
    rows.setItem(row, u"dj", returns::priceFromSerial(price, rows.item(row, u"zk")));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(row);
    m_lines.setColumn(u"sl");
}

void PurchaseReturnLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = *m_lines.store();
    const sales::ProductForSale product = sales::readProductForSale(spdm);
    rows.setItem(row, u"zkdj", product.yssj2);
    rows.setItem(row, u"dj", returns::reducedPrice(product.yssj2, rows.item(row, u"zk")));
    rows.setItem(row, u"cbdj", product.yssj2);
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(row);
    m_lines.setColumn(u"sl");
}

void PurchaseReturnLineEntry::setAmount(int row)
{
    rt::list::ListStore& rows = *m_lines.store();
    rows.setItem(row, u"yfje", pickers::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

} // namespace documents::purchase_return
