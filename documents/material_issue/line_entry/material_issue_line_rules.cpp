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

MaterialIssueLineRules::MaterialIssueLineRules(rt::Window& window, std::function<void()> markChanged,
                                               std::function<bool()> isNew)
    : m_lines(*window.control<rt::list::ListControl>(QStringLiteral("dw_2")))
    , m_markChanged(std::move(markChanged))
    , m_isNew(std::move(isNew))
{
    window.on(QStringLiteral("dw_2"), QStringLiteral("itemchanged"), [this] { return itemchanged(); });
}

long MaterialIssueLineRules::itemchanged()
{
    const rt::list::ListEventArgs& args = m_lines.eventArgs();
    const QString& column = args.objectName;
    const int row = int(args.row);
    m_markChanged();
    rt::list::ListStore& line = *m_lines.store();
    const auto item = [&](const char16_t* name) { return line.item(row, name); };

    if (column == u"ywdjmx_wb1") {
        if (!args.data.trimmed().isEmpty())
            fillFromSerial(row, args.data);
    } else if (column == u"spdm") {
        fillFromProduct(row, args.data);
    } else if (column == u"sl") {
        warnAboveStock(row, args.data);
        line.setItem(row, u"ysje", common::lineAmount(item(u"zkdj"), typedValue(line, column, args.data), item(u"qtje")));
    } else if (column == u"zkdj") {
        const rt::Value price = typedValue(line, column, args.data);
        line.setItem(row, u"dj", common::netPrice(price, rateOf(line, row), common::PriceSource::Typed));
        line.setItem(row, u"ysje", common::lineAmount(price, item(u"sl"), item(u"qtje")));
    } else if (column == u"qtje") {
        line.setItem(row, u"ysje",
                     common::amountWithOther(item(u"zkdj"), item(u"sl"), typedValue(line, column, args.data)));
    } else if (column == u"spxx_spmc") {
        line.setItem(row, u"spxx_xh", QString());
    }
    return 0;
}

void MaterialIssueLineRules::fillFromSerial(int row, const QString& serial)
{
    if (serialSold(serial))
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:%1已经销售出库,请检查").arg(serial));
    const QString spdm = productOfSerial(serial);
    if (spdm.isEmpty()) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("手机串号:%1未入库,请检查").arg(serial));
        return;
    }
    rt::list::ListStore& line = *m_lines.store();
    line.setItem(row, u"spdm", spdm);
    const Product product = readProduct(spdm);
    const rt::Value zkdj = line.item(row, u"zkdj");
    if (zkdj.isNull() || zkdj.toDecimal().isZero())
        line.setItem(row, u"zkdj", product.yssj1);
    fillPriced(row, product);
}

void MaterialIssueLineRules::fillFromProduct(int row, const QString& spdm)
{
    rt::list::ListStore& line = *m_lines.store();
    const Product product = readProduct(spdm);
    line.setItem(row, u"zkdj", product.yssj1);
    line.setItem(row, u"cbdj", product.yssj2);
    line.setItem(row, u"spxx_gg", product.gg);
    fillPriced(row, product);
}

void MaterialIssueLineRules::fillPriced(int row, const Product& product)
{
    rt::list::ListStore& line = *m_lines.store();
    line.setItem(row, u"dj", common::netPrice(product.yssj1, rateOf(line, row), common::PriceSource::LookedUp));
    line.setItem(row, u"spxx_spmc", product.spmc);
    line.setItem(row, u"spxx_xh", product.xh);
    line.setItem(row, u"spxx_dw", product.dw);
    line.setItem(row, u"ysje", common::lineAmount(line.item(row, u"zkdj"), line.item(row, u"sl"), line.item(row, u"qtje")));
    m_lines.setColumn(u"sl");
}

void MaterialIssueLineRules::warnAboveStock(int row, const QString& typedQuantity)
{
    if (common::globals().uifbj != QStringLiteral("1") || !m_isNew())
        return;
    const rt::Value stock = stockOnHand(m_lines.store()->item(row, u"spdm").toString());
    const rt::Value quantity = typedValue(*m_lines.store(), QStringLiteral("sl"), typedQuantity);
    if (stock.isNull() || quantity.isNull())
        return;
    if (stock.toDecimal() - quantity.toDecimal() < rt::Decimal(0))
        rt::messageBox(QStringLiteral("警告"), QStringLiteral("商品库存已出现负数!"));
}

} // namespace documents::material_issue
