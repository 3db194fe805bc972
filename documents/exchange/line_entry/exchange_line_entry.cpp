/*
 * Fills and reprices a line of an exchange document as its cells are edited. The constructor ties
 * each column to a handler that works out the new values from the typed text and the row, then
 * writes them together through writeLine. A serial leads to its product and prices first; the
 * stored serial then goes to the callback given by the owner, and complete() puts a serial and its
 * cost into the row remembered in the window's crow.
 */
#include "exchange_line_entry.h"

#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/line_writes.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/lines/line_values.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_window.h"
#include "common/pricing/line_price_rules.h"
#include "common/pricing/sale_cost.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace documents::exchange {

namespace {

// itemchanged: 0 takes the typed text; 2 keeps what the event wrote into the cell itself.
constexpr long kAccept = 0;
constexpr long kKeepWritten = 2;

// A serial is looked up as a part of the stored one, its % and _ plain characters.
constexpr int kContained = 0;

} // namespace

// The amount in qtje less the goods' value, which is rounded to 2 places before the subtraction:
// zkdj 12.346, sl 3 and qtje 50 give 50 - 37.04 = 12.96. The result is negative when the goods are
// worth more; a null in any of the three gives null.
rt::Value priceDifference(const rt::Value& zkdj, const rt::Value& sl, const rt::Value& qtje)
{
    if (zkdj.isNull() || sl.isNull() || qtje.isNull())
        return rt::Value();
    return rt::Value(qtje.toDecimal() - (zkdj.toDecimal() * sl.toDecimal()).rounded(2));
}

ExchangeLineEntry::ExchangeLineEntry(DocumentWindow& window, rt::list::ListControl& lines, const ExchangeSide& side,
                                     std::function<void(const QString&)> complete)
    : LineRules(window, lines, [&window] { window.if_changed = true; })
    , m_window(window)
    , m_side(side)
    , m_complete(std::move(complete))
{
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) { return serialEntered(edit.row, edit.data); });
    handle({u"spdm"}, [this](const LineEdit& edit) { return productEntered(edit.row, edit.data); });
    // The edited cell does not hold the new price yet, so it is taken from the typed text and the
    // rest from the row. dj is worked back from the net price and the rate zk, a null rate
    // counting as 1.
    handle({u"zkdj"}, [this](const LineEdit& edit) {
        const rt::Value price = typedValue(rows(), edit.column, edit.data);
        std::vector<LineValue> values{{u"dj", common::netPrice(price, rows().item(edit.row, u"zk"), common::PriceSource::Typed,
                                                               common::NullRate::CountsAsOne)}};
        if (m_side.pricesDifference)
            values.push_back({u"ysje", priceDifference(price, rows().item(edit.row, u"sl"), rows().item(edit.row, u"qtje"))});
        return lineWriteAnswer(writeLine(rows(), edit.row, values));
    });
    // Only a side that prices the difference lets ysje follow qtje this way. The typed figure is
    // passed in because the row still has the old one.
    if (m_side.pricesDifference)
        handle({u"qtje"}, [this](const LineEdit& edit) {
            return lineWriteAnswer(writeLine(rows(), edit.row,
                {{u"ysje", priceDifference(rows().item(edit.row, u"zkdj"), rows().item(edit.row, u"sl"),
                                           typedValue(rows(), edit.column, edit.data))}}));
        });
}

long ExchangeLineEntry::serialEntered(int row, const QString& typed)
{
    // Blank text is part of any serial, so a lookup would find an arbitrary handset.
    if (typed.trimmed().isEmpty())
        return kAccept;
    const std::optional<StoredSerial> found = findStoredSerial(typed, kContained);
    if (!found) {
        notice(QStringLiteral("手机串号:") + typed + QStringLiteral("未入库,请检查"));
        return kAccept;
    }
    // A handset sold before may be handed out again: a warning, the line is filled all the same.
    if (m_side.warnsSold && serialSold(found->serial))
        notice(QStringLiteral("手机串号:") + typed + QStringLiteral("已经销售出库,请检查"));
    rt::list::ListStore& lines = rows();
    const ProductForSale product = readProductForSale(found->spdm);
    // Here the code comes from the serial, so spdm is written along with the prices. cbdj is left
    // to complete(), which takes the cost of the serial itself.
    std::vector<LineValue> values = productValues(lines, row, product, product.yssj1, common::NullRate::CountsAsOne);
    values.push_back({u"spdm", found->spdm});
    if (m_side.pricesDifference)
        values.push_back({u"qtje", product.yssj1});
    if (!writeLine(lines, row, values))
        return kLineNotHeld;
    (void)LineRules::lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    // Set before the callback, because complete() finds its row through crow.
    m_window.crow = row;
    // Passes on the whole stored serial, not the part typed: 4567 may have found 123456789. The
    // answer 2 then keeps the typed part from replacing what was written.
    m_complete(found->serial);
    return kKeepWritten;
}

// The typed code reaches its cell through the answer 0, so spdm is not among the values written.
long ExchangeLineEntry::productEntered(int row, const QString& spdm)
{
    rt::list::ListStore& lines = rows();
    const ProductForSale product = readProductForSale(spdm);
    const rt::Value& zkdj = product.yssj1;
    const rt::Value sl = lines.item(row, u"sl");
    const rt::Value qtje = lines.item(row, u"qtje");
    std::vector<LineValue> values = productValues(lines, row, product, zkdj, common::NullRate::CountsAsOne);
    values.push_back({u"cbdj", common::saleCost(spdm, product.yssj2)});
    // One side takes the goods' value off qtje, the other adds the two: a value of 30 with qtje 50
    // gives 20 or 80.
    values.push_back({u"ysje", m_side.pricesDifference ? priceDifference(zkdj, sl, qtje) : common::lineAmount(zkdj, sl, qtje)});
    if (!writeLine(lines, row, values))
        return kLineNotHeld;
    (void)LineRules::lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return kAccept;
}

void ExchangeLineEntry::complete(const QString& ch)
{
    rt::list::ListStore& lines = rows();
    // Rows count from 1, and the remembered row may be gone by now, so it is checked against the
    // present count before the write.
    const int row = int(m_window.crow);
    if (row < 1 || row > lines.rowCount() || ch.trimmed().isEmpty())
        return;
    // The serial's text, and the cost it was received at, read from a column alike: both hold.
    (void)writeLine(lines, row, {{u"ywdjmx_wb1", ch}, {u"cbdj", serialCost(ch)}});
}

} // namespace documents::exchange
