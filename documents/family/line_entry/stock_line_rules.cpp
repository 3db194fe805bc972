#include "stock_line_rules.h"

#include "common/pricing/line_price_rules.h"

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
    rt::Value yssj1, yssj2, spmc, xh, dw, gg;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
        {&yssj1, &yssj2, &spmc, &xh, &dw, &gg});
    if (read.ok())
        found = {yssj1, yssj2, spmc, xh, dw, gg};
    return found;
}

bool rateApplies(const rt::Value& zk)
{
    return !zk.isNull() && zk.toDecimal() != rt::Decimal(1);
}

rt::Value rounded(const rt::Value& value)
{
    return value.isNull() ? value : rt::Value(value.toDecimal().rounded(2));
}

rt::Value times(const rt::Value& a, const rt::Value& b)
{
    return a.isNull() || b.isNull() ? rt::Value() : rt::Value(a.toDecimal() * b.toDecimal());
}

// price × (1 + zk/100), rounded; the price itself without a rate.
rt::Value withRate(const rt::Value& price, const rt::Value& zk)
{
    if (!rateApplies(zk) || price.isNull())
        return price;
    return rounded(times(price, rt::Value(rt::Decimal(1) + *(zk.toDecimal() / rt::Decimal(100)))));
}

// price / (1 + zk/100), rounded; a rate of -100, which leaves nothing to divide by, keeps it.
rt::Value withoutRate(const rt::Value& price, const rt::Value& zk)
{
    if (price.isNull() || zk.isNull())
        return {};
    const std::optional<rt::Decimal> net = common::priceWithoutRate(price.toDecimal(), zk.toDecimal());
    return net ? rt::Value(*net) : rounded(price);
}

// The typed text as a number; an empty or unreadable text as empty.
rt::Value typedNumber(const QString& data)
{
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
    if (rows.status().failed() || count != 1 || product->isEmpty())
        return std::nullopt;
    return product;
}

StockLineRules::StockLineRules(rt::Window& window, Serials serials, std::function<void()> markChanged)
    : m_lines(*window.control<rt::list::ListControl>(QStringLiteral("dw_2")))
    , m_serials(serials)
    , m_markChanged(std::move(markChanged))
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long StockLineRules::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    const QString& column = args.objectName;
    const int row = int(args.row);
    m_markChanged();
    rt::list::ListStore& line = *m_lines.store();
    const auto item = [&](const char16_t* name) { return line.item(row, name); };
    const rt::Value typed = typedNumber(args.data);

    if (column == u"ywdjmx_wb1") {
        if (m_serials == Serials::LookedUp && !args.data.trimmed().isEmpty())
            fillFromSerial(row, args.data.trimmed());
    } else if (column == u"spdm") {
        fillFromProduct(row, args.data);
    } else if (column == u"sl") {
        line.setItem(row, u"yfje", common::lineAmount(item(u"zkdj"), typed, item(u"qtje")));
    } else if (column == u"zkdj") {
        line.setItem(row, u"dj", rateApplies(item(u"zk")) ? withoutRate(typed, item(u"zk")) : rounded(typed));
        line.setItem(row, u"yfje", common::lineAmount(typed, item(u"sl"), item(u"qtje")));
    } else if (column == u"dj" && m_serials == Serials::LookedUp) {
        line.setItem(row, u"zkdj", rounded(withRate(typed, item(u"zk"))));
        line.setItem(row, u"yfje", common::lineAmount(item(u"zkdj"), item(u"sl"), item(u"qtje")));
    } else if (column == u"zk" && m_serials == Serials::LookedUp) {
        // The rate typed is always taken off, 1 included.
        line.setItem(row, u"dj", withoutRate(item(u"zkdj"), typed));
        line.setItem(row, u"yfje", common::lineAmount(item(u"zkdj"), item(u"sl"), item(u"qtje")));
    } else if (column == u"qtje") {
        const rt::Value sum = times(item(u"zkdj"), item(u"sl"));
        line.setItem(row, u"yfje",
                     sum.isNull() || typed.isNull() ? rt::Value() : rounded(rt::Value(sum.toDecimal() + typed.toDecimal())));
    }
    return 0;
}

void StockLineRules::fillFromSerial(int row, const QString& serial)
{
    // All the serial's stored lines naming one product decide; else its sale lines.
    std::optional<QString> spdm = productOfSerial(serial, std::nullopt);
    if (!spdm)
        spdm = productOfSerial(serial, 2);
    if (!spdm)
        return;
    rt::list::ListStore& line = *m_lines.store();
    line.setItem(row, u"spdm", *spdm);
    const Product product = readProduct(*spdm);
    const rt::Value zkdj = line.item(row, u"zkdj");
    if (!zkdj.isNull() && zkdj.toDecimal().isZero())
        line.setItem(row, u"zkdj", product.yssj2);
    const rt::Value zk = line.item(row, u"zk");
    line.setItem(row, u"dj", rateApplies(zk) ? withoutRate(product.yssj1, zk) : product.yssj1);
    line.setItem(row, u"spxx_spmc", product.spmc);
    line.setItem(row, u"spxx_xh", product.xh);
    line.setItem(row, u"spxx_dw", product.dw);
    // The line's amount shows, totals and is stored like any other line's.
    const rt::Value amount = common::lineAmount(line.item(row, u"zkdj"), line.item(row, u"sl"), line.item(row, u"qtje"));
    line.setItem(row, u"ysje", amount);
    line.setItem(row, u"yfje", amount);
    m_lines.setColumn(u"sl");
}

void StockLineRules::fillFromProduct(int row, const QString& spdm)
{
    rt::list::ListStore& line = *m_lines.store();
    const Product product = readProduct(spdm);
    line.setItem(row, u"dj", product.yssj2);
    line.setItem(row, u"zkdj", withRate(product.yssj2, line.item(row, u"zk")));
    line.setItem(row, u"spxx_spmc", product.spmc);
    line.setItem(row, u"spxx_xh", product.xh);
    line.setItem(row, u"spxx_dw", product.dw);
    line.setItem(row, u"spxx_gg", product.gg);
    line.setItem(row, u"yfje", common::lineAmount(line.item(row, u"zkdj"), line.item(row, u"sl"), line.item(row, u"qtje")));
    m_lines.setColumn(u"sl");
}

} // namespace documents

namespace documents {

void takeLinesTotal(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2)
{
    dw_2.acceptText();
    if (dw_2.store()->rowCount() == 0 || dw_1.store()->rowCount() == 0)
        return;
    const rt::Value total = dw_2.store()->item(1, u"compute_3");
    dw_1.store()->setItem(1, u"je", total.isNull() ? rt::Value(rt::Decimal()) : rt::Value(total.toDecimal().rounded(2)));
}

} // namespace documents
