#include "sales_line_entry.h"

#include "sales_line_host.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_check.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/lines/line_values.h"
#include "common/pricing/line_price_rules.h"
#include "common/pricing/sale_cost.h"

#include "list/def/list_definition.h"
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


} // namespace

SalesLineEntry::SalesLineEntry(rt::Window& window, SalesLineHost& host, const QString& lines, const QString& scratch)
    : LineRules(window, *window.control<rt::list::ListControl>(lines), [&host] { host.markLinesChanged(); })
    , m_scratch(window.control<rt::list::ListControl>(scratch))
    , m_host(host)
{
    Q_ASSERT(m_scratch != nullptr);
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) { return serialEntered(edit.row, edit.data); });
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    handle({u"sl"}, [this](const LineEdit& edit) { return quantityEntered(edit.row, typed(edit.column, edit.data)); });
    handle({u"zkdj"}, [this](const LineEdit& edit) { return priceEntered(edit.row, typed(edit.column, edit.data)); });
    handle({u"zk"}, [this](const LineEdit& edit) { return rateEntered(edit.row, typed(edit.column, edit.data)); });
    handle({u"qtje"}, [this](const LineEdit& edit) { return otherAmountEntered(edit.row, typed(edit.column, edit.data)); });
}

rt::Value SalesLineEntry::typed(const QString& column, const QString& data) const
{
    return typedValue(rows(), column, data);
}

long SalesLineEntry::serialEntered(int row, const QString& typedSerial)
{
    if (typedSerial.trimmed().isEmpty())
        return kAccept;
    // A text that stands for several serials is as good as none: the line would get a
    // handset the operator did not mean.
    // A handset sold before may come back and be sold again: a warning, never a refusal,
    // given before the look-up for the received serial.
    if (typedSerialSold(typedSerial, m_host.serialMatchMode()))
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("已经销售出库,请检查"));
    const std::optional<StoredSerial> found = findStoredSerial(typedSerial, m_host.serialMatchMode());
    if (!found) {
        tell(QStringLiteral("手机串号:") + typedSerial + QStringLiteral("未入库,请检查"));
        return kAccept;
    }

    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(found->spdm);
    // A price the line already carries stays; a null one too.
    rt::Value price = rows.item(row, u"zkdj");
    if (!price.isNull() && price.toDecimal().isZero())
        price = product.yssj1;
    if (!writeLine(rows, row,
                   {{u"spdm", found->spdm},
                    {u"zkdj", price},
                    {u"dj", common::netPrice(product.yssj1, rows.item(row, u"zk"), common::PriceSource::LookedUp)},
                    {u"spxx_spmc", product.spmc},
                    {u"spxx_xh", product.xh},
                    {u"spxx_dw", product.dw},
                    {u"ysje", common::lineAmount(price, rows.item(row, u"sl"), rows.item(row, u"qtje"))}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    m_host.setCrow(row);
    uo_ch(found->serial);
    return kKeepWritten;
}

long SalesLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& rows = this->rows();
    const ProductForSale product = readProductForSale(spdm);
    if (!writeLine(rows, row,
                   {{u"zkdj", product.yssj1},
                    {u"dj", common::netPrice(product.yssj1, rows.item(row, u"zk"), common::PriceSource::LookedUp)},
                    {u"cbdj", common::saleCost(spdm, product.yssj2)},
                    {u"spxx_spmc", product.spmc},
                    {u"spxx_xh", product.xh},
                    {u"spxx_dw", product.dw},
                    {u"ysje", common::lineAmount(product.yssj1, rows.item(row, u"sl"), rows.item(row, u"qtje"))}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return kAccept;
}

long SalesLineEntry::quantityEntered(int row, const rt::Value& sl)
{
    rt::list::ListStore& rows = this->rows();
    const rt::Value amount = common::lineAmount(rows.item(row, u"zkdj"), sl, rows.item(row, u"qtje"));
    // The warning comes before the amount is written; a quantity whose amount the line cannot
    // hold is refused without one. The stock as stored: other unsaved lines are not counted.
    const int amountColumn = rows.columnNumber(u"ysje");
    const bool held = amountColumn > 0
        && rows.definition().columns[size_t(amountColumn - 1)].type.coerceEntered(amount).has_value();
    const rt::Value stock = held ? stockOnHand(rows.item(row, u"spdm").toString()) : rt::Value();
    if (!stock.isNull() && !sl.isNull() && stock.toDecimal() - sl.toDecimal() <= rt::Decimal(0))
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("商品库存已出现负数!"));
    if (!writeLine(rows, row, {{u"ysje", amount}}))
        return kLineNotHeld;
    return kAccept;
}

long SalesLineEntry::priceEntered(int row, const rt::Value& zkdj)
{
    rt::list::ListStore& rows = this->rows();
    return lineWriteAnswer(writeLine(rows, row,
                     {{u"dj", common::netPrice(zkdj, rows.item(row, u"zk"), common::PriceSource::Typed)},
                      {u"ysje", common::lineAmount(zkdj, rows.item(row, u"sl"), rows.item(row, u"qtje"))}}));
}

long SalesLineEntry::rateEntered(int row, const rt::Value& zk)
{
    rt::list::ListStore& rows = this->rows();
    return lineWriteAnswer(writeLine(rows, row,
                     {{u"dj", common::netPriceForRate(rows.item(row, u"zkdj"), zk)},
                      {u"ysje", common::lineAmount(rows.item(row, u"zkdj"), rows.item(row, u"sl"), rows.item(row, u"qtje"))}}));
}

long SalesLineEntry::otherAmountEntered(int row, const rt::Value& qtje)
{
    rt::list::ListStore& rows = this->rows();
    return lineWriteAnswer(writeLine(rows, row, {{u"ysje", common::amountWithOther(rows.item(row, u"zkdj"), rows.item(row, u"sl"), qtje)}}));
}

void SalesLineEntry::uo_ch(const QString& ch)
{
    rt::list::ListStore& rows = this->rows();
    const int row = m_host.crow();
    if (row < 1 || row > rows.rowCount() || ch.trimmed().isEmpty())
        return;
    // The serial's text, and the cost it was received at, read from a column alike: both hold.
    (void)writeLine(rows, row, {{u"ywdjmx_wb1", ch}, {u"cbdj", serialCost(ch)}});
    m_host.markLinesChanged();
    if (rows.rowCount() == row)
        m_host.addLine();
}

int SalesLineEntry::wf_checkch()
{
    return m_soldWarnings.checkBeforeSave(lines(), *m_scratch, m_host.isNewDocument());
}

QStringList SalesLineEntry::soldMeanwhile() const
{
    return m_host.isNewDocument() ? m_soldWarnings.soldMeanwhile(lines(), *m_scratch) : QStringList();
}

} // namespace documents::sales
