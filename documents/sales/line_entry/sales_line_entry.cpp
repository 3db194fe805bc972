#include "sales_line_entry.h"

#include "sales_line_host.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_check.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/lines/line_values.h"
#include "common/pricing/line_price_rules.h"
#include "common/pricing/sale_cost.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace documents::sales {

namespace {

// itemchanged: 0 takes the typed text; 2 keeps what the event wrote into the cell itself.
constexpr long kAccept = 0;
constexpr long kKeepWritten = 2;

void tell(const QString& text)
{
    rt::messageBox(QStringLiteral("提示"), text);
}

void setAmount(rt::list::ListStore& rows, int row)
{
    rows.setItem(row, u"ysje", common::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

} // namespace

SalesLineEntry::SalesLineEntry(rt::Window& window, SalesLineHost& host, const QString& lines, const QString& scratch)
    : m_lines(window.control<rt::list::ListControl>(lines))
    , m_scratch(window.control<rt::list::ListControl>(scratch))
    , m_host(host)
{
    Q_ASSERT(m_lines != nullptr && m_scratch != nullptr);
    window.on(lines, QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long SalesLineEntry::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines->eventArgs();
    m_host.markLinesChanged();
    const QString& column = args.objectName;
    if (column == u"ywdjmx_wb1")
        return serialEntered(args.row, args.data);
    if (column == u"spdm")
        productEntered(args.row, args.data);
    else if (column == u"sl")
        quantityEntered(args.row, typed(column, args.data));
    else if (column == u"zkdj")
        priceEntered(args.row, typed(column, args.data));
    else if (column == u"zk")
        rateEntered(args.row, typed(column, args.data));
    else if (column == u"qtje")
        otherAmountEntered(args.row, typed(column, args.data));
    return kAccept;
}

rt::Value SalesLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(*m_lines->store(), column, data);
}

long SalesLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    // A text that stands for several serials is as good as none: the line would get a
    // handset the operator did not mean.
    const std::optional<StoredSerial> found = findStoredSerial(typedSerial, m_host.serialMatchMode());
    if (!found) {
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未入库,请检查"));
        return kAccept;
    }
    // A handset sold before may come back and be sold again: a warning, never a refusal.
    if (serialSold(found->serial))
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("已经销售出库,请检查"));

    rt::list::ListStore& rows = *m_lines->store();
    const ProductForSale product = readProductForSale(found->spdm);
    rows.setItem(row, u"spdm", found->spdm);
    // A price the line already carries stays; a null one too.
    const rt::Value price = rows.item(row, u"zkdj");
    if (!price.isNull() && price.toDecimal().isZero())
        rows.setItem(row, u"zkdj", product.yssj1);
    rows.setItem(row, u"dj", common::netPrice(product.yssj1, rows.item(row, u"zk"), common::PriceSource::LookedUp));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(rows, row);
    m_lines->setColumn(u"sl");
    m_host.setCrow(row);
    uo_ch(found->serial);
    return kKeepWritten;
}

void SalesLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = *m_lines->store();
    const ProductForSale product = readProductForSale(spdm);
    rows.setItem(row, u"zkdj", product.yssj1);
    rows.setItem(row, u"dj", common::netPrice(product.yssj1, rows.item(row, u"zk"), common::PriceSource::LookedUp));
    rows.setItem(row, u"cbdj", common::saleCost(spdm, product.yssj2));
    rows.setItem(row, u"spxx_spmc", product.spmc);
    rows.setItem(row, u"spxx_xh", product.xh);
    rows.setItem(row, u"spxx_dw", product.dw);
    setAmount(rows, row);
    m_lines->setColumn(u"sl");
}

void SalesLineEntry::quantityEntered(int row, const rt::Value& sl)
{
    rt::list::ListStore& rows = *m_lines->store();
    // The stock as stored: other unsaved lines of the document are not counted.
    const rt::Value stock = stockOnHand(rows.item(row, u"spdm").toString());
    if (!stock.isNull() && !sl.isNull() && stock.toDecimal() - sl.toDecimal() <= rt::Decimal(0))
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("商品库存已出现负数!"));
    rows.setItem(row, u"ysje", common::lineAmount(rows.item(row, u"zkdj"), sl, rows.item(row, u"qtje")));
}

void SalesLineEntry::priceEntered(int row, const rt::Value& zkdj)
{
    rt::list::ListStore& rows = *m_lines->store();
    rows.setItem(row, u"dj", common::netPrice(zkdj, rows.item(row, u"zk"), common::PriceSource::Typed));
    rows.setItem(row, u"ysje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje")));
}

void SalesLineEntry::rateEntered(int row, const rt::Value& zk)
{
    rt::list::ListStore& rows = *m_lines->store();
    rows.setItem(row, u"dj", common::netPriceForRate(rows.item(row, u"zkdj"), zk));
    setAmount(rows, row);
}

void SalesLineEntry::otherAmountEntered(int row, const rt::Value& qtje)
{
    rt::list::ListStore& rows = *m_lines->store();
    rows.setItem(row, u"ysje", common::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), qtje));
}

void SalesLineEntry::uo_ch(const QString& ch)
{
    rt::list::ListStore& rows = *m_lines->store();
    const int row = m_host.crow();
    if (row < 1 || row > rows.rowCount() || ch.trimmed().isEmpty())
        return;
    rows.setItem(row, u"ywdjmx_wb1", ch);
    rows.setItem(row, u"cbdj", serialCost(ch));
    m_host.markLinesChanged();
    if (rows.rowCount() == row)
        m_host.addLine();
}

int SalesLineEntry::wf_checkch()
{
    return checkSerials(*m_lines, *m_scratch, m_host.isNewDocument());
}

} // namespace documents::sales
