/*
 * Keeps a stock-in line's prices, amounts and product texts in step with the column being edited.
 * The constructor binds a handler to each column that has a rule; a handler takes the edited value
 * from the edit's text and the others from the row, then hands all results to writeLine in one
 * call. Edits of the product code or the serial read spxx first. takeLinesTotal works apart from
 * the handlers and carries the lines' total to the header.
 */
#include "stock_line_rules.h"

#include "common/pricing/line_price_rules.h"
#include "line_writes.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"

#include <optional>

namespace documents {

namespace {

// What a stock-in line takes from spxx. A code that names no row (or cannot be read) gives
// prices of 0 and empty texts; a row's empty column stays empty.
struct Product {
    rt::Value yssj1 = rt::Decimal();
    rt::Value yssj2 = rt::Decimal();
    rt::Value spmc = QString(), xh = QString(), dw = QString(), gg = QString();
};

Product readProduct(const QString& spdm)
{
    Product found;
    // Read into separate values so that a failed read leaves the defaults of found alone, while a
    // null column of an existing row does replace its default.
    rt::Value yssj1, yssj2, spmc, xh, dw, gg;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
        {&yssj1, &yssj2, &spmc, &xh, &dw, &gg});
    if (read.ok())
        found = {yssj1, yssj2, spmc, xh, dw, gg};
    return found;
}

// A rate of 1 counts as no rate, like an empty one. A rate of 0 does apply, but only rounds the
// price.
bool rateApplies(const rt::Value& zk)
{
    return !zk.isNull() && zk.toDecimal() != rt::Decimal(1);
}

rt::Value rounded(const rt::Value& value)
{
    return value.isNull() ? value : rt::Value(value.toDecimal().rounded(2));
}

// An empty factor makes the product empty, so a missing price or quantity does not pass for 0.
rt::Value times(const rt::Value& a, const rt::Value& b)
{
    return a.isNull() || b.isNull() ? rt::Value() : rt::Value(a.toDecimal() * b.toDecimal());
}

// price × (1 + zk/100), rounded; the price itself without a rate.
rt::Value withRate(const rt::Value& price, const rt::Value& zk)
{
    // The price goes back unrounded here; a caller that needs two places rounds the result itself,
    // as the dj handler does.
    if (!rateApplies(zk) || price.isNull())
        return price;
    // A price of 100 with a rate of 13 gives 100 × 1.13 = 113.00.
    return rounded(times(price, rt::Value(rt::Decimal(1) + *(zk.toDecimal() / rt::Decimal(100)))));
}

// price / (1 + zk/100), rounded; a rate of -100, which leaves nothing to divide by, keeps it.
rt::Value withoutRate(const rt::Value& price, const rt::Value& zk)
{
    // Unlike withRate, an empty rate gives an empty result, so callers that want the price kept
    // ask rateApplies first.
    if (price.isNull() || zk.isNull())
        return {};
    const std::optional<rt::Decimal> net = common::priceWithoutRate(price.toDecimal(), zk.toDecimal());
    return net ? rt::Value(*net) : rounded(price);
}

// The typed text as a number; an empty or unreadable text as empty.
rt::Value typedNumber(const QString& data)
{
    // Grouping commas are dropped before parsing: "1,234.50" reads as 1234.50.
    const std::optional<rt::Decimal> parsed = rt::Decimal::parse(data.trimmed().remove(QLatin1Char(',')).toStdString());
    return parsed ? rt::Value(*parsed) : rt::Value();
}

} // namespace

std::optional<QString> productOfSerial(const QString& serial, std::optional<int> lx)
{
    rt::SqlParams params{{QStringLiteral("wb1"), serial}};
    QString sql = QStringLiteral("SELECT DISTINCT spdm FROM ywdjmx WHERE wb1 = :wb1");
    if (lx) {
        sql += QStringLiteral(" AND lx = :lx");
        params.set(QStringLiteral("lx"), rt::Value(qint64(*lx)));
    }
    rt::SqlCursor rows = rt::sqlca().query(sql + QStringLiteral(" LIMIT 2"), params);
    std::optional<QString> product;
    int count = 0;
    while (rows.next()) {
        ++count;
        product = rows.value(0).toString();
    }
    // DISTINCT keeps a null or empty spdm as a row of its own, so a serial with one named product
    // and one line without product gives two rows and no answer.
    if (rows.status().failed() || count != 1 || product->isEmpty())
        return std::nullopt;
    return product;
}

// The window must already hold a dw_2 list, since the pointer is dereferenced before anything is
// bound. The handlers capture this, so they may run only while the object lives.
StockLineRules::StockLineRules(rt::Window& window, Serials serials, std::function<void()> markChanged)
    : LineRules(window, *window.control<rt::list::ListControl>(QStringLiteral("dw_2")), std::move(markChanged))
{
    // The handlers capture this helper by copy, because the local is gone once the constructor
    // returns.
    const auto item = [this](const LineEdit& edit, const char16_t* name) { return rows().item(edit.row, name); };
    handle({u"spdm"}, [this](const LineEdit& edit) { return fillFromProduct(edit.row, edit.data); });
    handle({u"sl"}, [this, item](const LineEdit& edit) {
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"yfje", common::lineAmount(item(edit, u"zkdj"), typedNumber(edit.data), item(edit, u"qtje"))}}));
    });
    // With zk 13, sl 2 and qtje 5, a typed 113 gives dj 113 / 1.13 = 100.00 and yfje 226 + 5 =
    // 231.
    handle({u"zkdj"}, [this, item](const LineEdit& edit) {
        const rt::Value typed = typedNumber(edit.data);
        const rt::Value zk = item(edit, u"zk");
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"dj", rateApplies(zk) ? withoutRate(typed, zk) : rounded(typed)},
             {u"yfje", common::lineAmount(typed, item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
    // The sum is rounded as a whole: 1.333 × 3 + 0.5 = 4.499 becomes 4.50. An empty price,
    // quantity or typed amount empties yfje.
    handle({u"qtje"}, [this, item](const LineEdit& edit) {
        const rt::Value typed = typedNumber(edit.data);
        const rt::Value sum = times(item(edit, u"zkdj"), item(edit, u"sl"));
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"yfje", sum.isNull() || typed.isNull() ? rt::Value() : rounded(rt::Value(sum.toDecimal() + typed.toDecimal()))}}));
    });
    // The rules for the serial, dj and zk are bound only with the look-up; otherwise editing those
    // columns recomputes nothing here.
    if (serials == Serials::Ignored)
        return;
    // A blank serial is accepted without a look-up, and the line keeps the product it has.
    handle({u"ywdjmx_wb1"}, [this](const LineEdit& edit) {
        return edit.data.trimmed().isEmpty() ? 0 : fillFromSerial(edit.row, edit.data.trimmed());
    });
    // zkdj is worked out first because yfje is built on it, not on the typed dj: 100 at a rate of
    // 13 gives 113.00, and 226 for two pieces before qtje.
    handle({u"dj"}, [this, item](const LineEdit& edit) {
        const rt::Value zkdj = rounded(withRate(typedNumber(edit.data), item(edit, u"zk")));
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"zkdj", zkdj}, {u"yfje", common::lineAmount(zkdj, item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
    handle({u"zk"}, [this, item](const LineEdit& edit) {
        // The rate typed is always taken off, 1 included.
        return lineWriteAnswer(writeLine(rows(), edit.row,
            {{u"dj", withoutRate(item(edit, u"zkdj"), typedNumber(edit.data))},
             {u"yfje", common::lineAmount(item(edit, u"zkdj"), item(edit, u"sl"), item(edit, u"qtje"))}}));
    });
}

long StockLineRules::fillFromSerial(int row, const QString& serial)
{
    // All the serial's stored lines naming one product decide; else its sale lines.
    std::optional<QString> spdm = productOfSerial(serial, std::nullopt);
    // Reached when the lines name several products, and also when the first query fails.
    if (!spdm)
        spdm = productOfSerial(serial, 2);
    // A serial that leads to no single product is still accepted, with the line left as it stands.
    if (!spdm)
        return 0;
    rt::list::ListStore& line = rows();
    const Product product = readProduct(*spdm);
    rt::Value zkdj = line.item(row, u"zkdj");
    if (!zkdj.isNull() && zkdj.toDecimal().isZero())
        zkdj = product.yssj2;
    const rt::Value zk = line.item(row, u"zk");
    // The line's amount shows, totals and is stored like any other line's.
    const rt::Value amount = common::lineAmount(zkdj, line.item(row, u"sl"), line.item(row, u"qtje"));
    if (!writeLine(line, row,
                   {{u"spdm", *spdm},
                    {u"zkdj", zkdj},
                    {u"dj", rateApplies(zk) ? withoutRate(product.yssj1, zk) : product.yssj1},
                    {u"spxx_spmc", product.spmc},
                    {u"spxx_xh", product.xh},
                    {u"spxx_dw", product.dw},
                    {u"ysje", amount},
                    {u"yfje", amount}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

// The typed code itself is not written, as it is the cell being edited; fillFromSerial has to set
// it. A code unknown to spxx overwrites the former product's prices with 0 and its texts with
// empty ones.
long StockLineRules::fillFromProduct(int row, const QString& spdm)
{
    rt::list::ListStore& line = rows();
    const Product product = readProduct(spdm);
    const rt::Value zkdj = withRate(product.yssj2, line.item(row, u"zk"));
    if (!writeLine(line, row,
                   {{u"dj", product.yssj2},
                    {u"zkdj", zkdj},
                    {u"spxx_spmc", product.spmc},
                    {u"spxx_xh", product.xh},
                    {u"spxx_dw", product.dw},
                    {u"spxx_gg", product.gg},
                    {u"yfje", common::lineAmount(zkdj, line.item(row, u"sl"), line.item(row, u"qtje"))}}))
        return kLineNotHeld;
    (void)lines().setColumn(u"sl");   // itemchanged is taking the cell's text: nothing pends to refuse
    return 0;
}

} // namespace documents

namespace documents {

void takeLinesTotal(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2)
{
    // The pending edit has to be taken before compute_3 is read, or the total would miss it.
    dw_2.acceptTextOrRevert();
    if (dw_2.store()->rowCount() == 0 || dw_1.store()->rowCount() == 0)
        return;
    // The total is read from row 1, which the test above has shown to exist. An empty total
    // reaches the header as 0.
    const rt::Value total = dw_2.store()->item(1, u"compute_3");
    // A total its column cannot hold stays as shown here; the save works it out again and refuses it.
    (void)dw_1.store()->setItem(1, u"je", total.isNull() ? rt::Value(rt::Decimal()) : rt::Value(total.toDecimal().rounded(2)));
}

} // namespace documents
