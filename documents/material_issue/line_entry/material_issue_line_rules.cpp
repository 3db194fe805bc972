/*
 * Keeps an issue line's prices, product texts and amount in step with the cell just edited. The
 * constructor registers a handler for each column concerned; those that work out an amount take
 * the edited cell from the typed text and the other cells from the row. A serial is first resolved
 * to a product code, then both serial and code go through readProduct to fillPriced, which writes
 * the line and moves the cursor to the quantity. The answer kLineNotHeld tells that the write
 * failed, 0 that the text stands.
 */
#include "material_issue_line_rules.h"

#include "common/globals/app_globals.h"
#include "common/pricing/sales_line_prices.h"
#include "documents/family/line_entry/product_lookup.h"
#include "documents/family/line_entry/serial_lookup.h"
#include "documents/family/lines/line_values.h"
#include "common/pricing/line_price_rules.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"

namespace documents::material_issue {

struct MaterialIssueLineRules::Product {
    rt::Value yssj1 = rt::Decimal();
    rt::Value yssj2 = rt::Decimal();
    rt::Value spmc = QString(), xh = QString(), dw = QString(), gg = QString();
};

namespace {

using Product = MaterialIssueLineRules::Product;

// What an issue line takes from spxx. A code that names no row (or cannot be read) gives
// prices of 0 and empty texts.
Product readProduct(const QString& spdm)
{
    // Read into locals, so that a failed read returns the defaults of Product and not whatever it
    // left in its targets.
    rt::Value yssj1, yssj2, spmc, xh, dw, gg;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
        {&yssj1, &yssj2, &spmc, &xh, &dw, &gg});
    if (!read.ok())
        return {};
    return {yssj1, yssj2, spmc, xh, dw, gg};
}

// The line's rate, an empty one read as 1: a line without a rate keeps its price as net price.
rt::Value rateOf(const rt::list::ListStore& line, int row)
{
    const rt::Value zk = line.item(row, u"zk");
    return zk.isNull() ? rt::Value(rt::Decimal(1)) : zk;
}

} // namespace

QString productOfSerial(const QString& serial)
{
    // Two distinct codes are enough to tell that the serial is ambiguous, hence LIMIT 2. Stored
    // lines with products A, A and B give two rows and so an empty result; A and A give one row
    // and the result A.
    rt::SqlCursor rows = rt::sqlca().query(QStringLiteral("SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 = :wb1 LIMIT 2"),
                                           {{QStringLiteral("wb1"), serial}});
    QString product;
    int count = 0;
    while (rows.next()) {
        ++count;
        product = rows.value(0).toString();
    }
    if (rows.status().failed() || count != 1)
        return QString();
    return product;
}

// The window must already hold dw_2 when the rules are made, because the control found is
// dereferenced at once for the base class.
MaterialIssueLineRules::MaterialIssueLineRules(rt::Window& window, std::function<void()> markChanged,
                                               std::function<bool()> isNew)
    : LineRules(window, *window.control<rt::list::ListControl>(QStringLiteral("dw_2")), std::move(markChanged))
    , m_isNew(std::move(isNew))
{
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) {
        return edit.data.trimmed().isEmpty() ? 0 : fillFromSerial(edit.row, edit.data);
    });
    handle({u"spdm"}, [this](const LineEdit& edit) { return fillFromProduct(edit.row, edit.data); });
    // The amount is written before the stock is looked at, so a quantity whose amount does not fit
    // is refused without a stock warning. The warning itself never refuses the quantity.
    handle({u"sl"}, [this, item](const LineEdit& edit) {
        if (!writeLine(rows(), edit.row,
                       {{u"ysje", common::lineAmount(item(edit, u"zkdj"), typedValue(rows(), edit.column, edit.data),
                                                     item(edit, u"qtje"))}}))
            return kLineNotHeld;
        warnAboveStock(edit.row, edit.data);
        return 0L;
    });
    handle({u"zkdj"}, [this, item](const LineEdit& edit) {
        const rt::Value price = typedValue(rows(), edit.column, edit.data);
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"dj", common::netPrice(price, rateOf(rows(), edit.row), common::PriceSource::Typed)},
             {u"ysje", common::lineAmount(price, item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
    handle({u"qtje"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"ysje", common::amountWithOther(item(edit, u"zkdj"), item(edit, u"sl"), typedValue(rows(), edit.column, edit.data))}}));
    });
    handle({u"spxx_spmc"}, [this](const LineEdit& edit) {
        (void)rows().setItem(edit.row, u"spxx_xh", QString());   // a text column takes any text
    });
}

// Both messages only inform: the answer stays 0, so the serial is kept even where no product is
// filled in.
long MaterialIssueLineRules::fillFromSerial(int row, const QString& serial)
{
    if (serialSold(serial))
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:%1已经销售出库,请检查").arg(serial));
    const QString spdm = productOfSerial(serial);
    if (spdm.isEmpty()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:%1未入库,请检查").arg(serial));
        return 0;
    }
    const Product product = readProduct(spdm);
    // A price already in the line wins over the product's, while dj is still worked out from
    // yssj1. With zkdj 120 in the row and yssj1 100, zkdj stays 120, dj comes from 100, and 2
    // pieces with qtje 5 give ysje 245.
    rt::Value zkdj = rows().item(row, u"zkdj");
    if (zkdj.isNull() || zkdj.toDecimal().isZero())
        zkdj = product.yssj1;
    return fillPriced(row, product, {{u"spdm", spdm}}, zkdj);
}

long MaterialIssueLineRules::fillFromProduct(int row, const QString& spdm)
{
    const Product product = readProduct(spdm);
    return fillPriced(row, product, {{u"cbdj", product.yssj2}, {u"spxx_gg", product.gg}}, product.yssj1);
}

long MaterialIssueLineRules::fillPriced(int row, const Product& product, std::vector<LineValue> values, const rt::Value& zkdj)
{
    rt::list::ListStore& line = this->rows();
    // The caller's own values and the shared ones go into a single writeLine call, so one answer
    // covers the whole line.
    values.insert(values.end(),
                  {{u"zkdj", zkdj},
                   {u"dj", common::netPrice(product.yssj1, rateOf(line, row), common::PriceSource::LookedUp)},
                   {u"spxx_spmc", product.spmc},
                   {u"spxx_xh", product.xh},
                   {u"spxx_dw", product.dw},
                   {u"ysje", common::lineAmount(zkdj, line.item(row, u"sl"), line.item(row, u"qtje"))}});
    // The cursor moves on only after the write has held; otherwise it stays with the refused cell.
    if (!writeLine(line, row, values))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

void MaterialIssueLineRules::warnAboveStock(int row, const QString& typedQuantity)
{
    // Tested before stockOnHand is called, so a stored issue or a switched-off option costs no
    // stock lookup.
    if (common::globals().uifbj != QStringLiteral("1") || !m_isNew())
        return;
    const rt::Value stock = stockOnHand(rows().item(row, u"spdm").toString());
    const rt::Value quantity = typedValue(rows(), QStringLiteral("sl"), typedQuantity);
    if (stock.isNull() || quantity.isNull())
        return;
    // Using up the stock exactly is no cause for a warning: with 5 on hand, 5 leaves 0 and passes
    // silently, while 6 leaves -1 and warns.
    if (stock.toDecimal() - quantity.toDecimal() < rt::Decimal(0))
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("商品库存已出现负数!"));
}

} // namespace documents::material_issue
