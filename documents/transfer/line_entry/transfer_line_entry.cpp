#include "transfer_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/return_line_prices.h"
#include "documents/family/line_entry/stock_line_rules.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_window.h"

#include "common/pricing/line_price_rules.h"

#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::transfer {

namespace {

// The size gg the line shows; empty when the product cannot be read.
rt::Value sizeOf(const QString& spdm)
{
    rt::Value gg;
    if (rt::sqlca().selectInto(u"SELECT gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}}, {&gg}).ok())
        return gg;
    return QString();
}

// The line's price, names and amount from the product `spdm`; `zkdj` is the price booked.
void fillLine(rt::list::ListStore& rows, int row, const QString& spdm, const rt::Value& zkdj)
{
    const ProductForSale product = readProductForSale(spdm);
    rows.setItem(row, u"zkdj", zkdj);
    rows.setItem(row, u"dj", priceFromSerial(zkdj, rows.item(row, u"zk")));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    rows.setItem(row, u"spxx_gg", sizeOf(spdm));
    rows.setItem(row, u"yfje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

} // namespace

TransferLineEntry::TransferLineEntry(DocumentWindow& window, Serials serials, std::function<void(int)> emptySerial)
    : m_window(window)
    , m_lines(*window.dw_2)
    , m_serials(serials)
    , m_emptySerial(std::move(emptySerial))
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long TransferLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    m_window.if_changed = true;
    rt::list::ListStore& rows = *m_lines.store();
    const QString& column = args.objectName;
    const int row = int(args.row);
    if (row < 1 || row > rows.rowCount())
        return 0;
    if (column == u"ywdjmx_wb1") {
        if (args.data.trimmed().isEmpty())
            return 0;
        if (scannedTwice(row, args.data)) {
            notice(QStringLiteral("串号不能连续扫描，请检查！"));
            m_emptySerial(row);
            return 2;
        }
        serialEntered(row, args.data);
        return 0;
    }
    const rt::Value typed = typedValue(rows, column, args.data);
    if (column == u"spdm") {
        productEntered(row, args.data);
    } else if (column == u"sl") {
        rows.setItem(row, u"yfje", common::lineAmount(rows.item(row, u"zkdj"), typed, rows.item(row, u"qtje")));
    } else if (column == u"zkdj") {
        rows.setItem(row, u"dj", priceFromSerial(typed, rows.item(row, u"zk")));
        rows.setItem(row, u"yfje", common::lineAmount(typed, rows.item(row, u"sl"), rows.item(row, u"qtje")));
    } else if (column == u"qtje") {
        rows.setItem(row, u"yfje", common::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), typed));
    }
    return 0;
}

bool TransferLineEntry::scannedTwice(int row, const QString& typed) const
{
    return m_serials == Serials::AsTyped && row > 1
        && m_lines.store()->item(row - 1, u"ywdjmx_wb1").toString() == typed;
}

void TransferLineEntry::serialEntered(int row, const QString& typed)
{
    const std::optional<QString> spdm = productOfSerial(m_serials == Serials::Trimmed ? typed.trimmed() : typed, std::nullopt);
    if (!spdm) {
        notice(QStringLiteral("手机串号:") + typed + QStringLiteral("未入库,请检查"));
        return;
    }
    rt::list::ListStore& rows = *m_lines.store();
    rows.setItem(row, u"spdm", *spdm);
    // A handset moves at the price it was bought at, which is also its cost.
    const rt::Value price = readProductForSale(*spdm).yssj2;
    fillLine(rows, row, *spdm, price);
    rows.setItem(row, u"cbdj", price);
    m_lines.setColumn(u"sl");
}

void TransferLineEntry::productEntered(int row, const QString& spdm)
{
    fillLine(*m_lines.store(), row, spdm, readProductForSale(spdm).yssj2);
    m_lines.setColumn(u"sl");
}

} // namespace documents::transfer
