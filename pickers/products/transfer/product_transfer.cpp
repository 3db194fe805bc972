#include "product_transfer.h"

#include "common/pricing/line_price_rules.h"
#include "common/pricing/sale_cost.h"
#include "common/product_lines/product_line_host.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "value/value.h"

namespace pickers {

namespace {

using common::ProductLineRule;
using common::ProductPrice;
using common::RateRule;
using common::TargetLine;

struct ProductRow {
    rt::Value sale;       // yssj1
    rt::Value purchase;   // yssj2
    rt::Value stockCost;  // the largest spkc.cbdj, read only for a rule that asks for it
    rt::Value spmc, xh, dw, gg;
};

bool readProduct(const QString& spdm, ProductRow& product)
{
    const rt::SqlStatus status = rt::sqlca().selectInto(
        u"SELECT yssj1, yssj2, spmc, xh, dw, gg FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), spdm}},
        {&product.sale, &product.purchase, &product.spmc, &product.xh, &product.dw, &product.gg});
    return status.ok();
}

rt::Value priceOf(const ProductRow& product, ProductPrice price)
{
    switch (price) {
    case ProductPrice::Sale:
        return product.sale;
    case ProductPrice::Purchase:
        return product.purchase;
    case ProductPrice::StockCost:
        return product.stockCost;
    case ProductPrice::None:
        break;
    }
    return {};
}

rt::Value fromQuotient(std::optional<rt::Decimal> quotient)
{
    return quotient ? rt::Value(*quotient) : rt::Value();
}

rt::Value applyRate(const rt::Value& price, const rt::Value& zk, RateRule rule)
{
    if (price.isNull())
        return {};
    const rt::Decimal amount = price.toDecimal();
    const rt::Decimal hundred(100);
    switch (rule) {
    case RateRule::AsIs:
        return amount;
    case RateRule::DivideByRate:
        // A rate of -100 would divide by zero: it counts as no rate.
        if (zk.isNull() || zk.toDecimal() == rt::Decimal(1) || zk.toDecimal() == rt::Decimal(-100))
            return amount;
        return fromQuotient(common::priceWithoutRate(amount, zk.toDecimal()));
    case RateRule::ReduceByRate:
        if (zk.isNull() || zk.toDecimal() == rt::Decimal(1))
            return amount;
        return fromQuotient((amount * (hundred - zk.toDecimal())).divided(hundred, 2));
    case RateRule::RaiseByRate:
        if (zk.isNull() || zk.toDecimal() == rt::Decimal(1))
            return amount;
        return fromQuotient((amount * (hundred + zk.toDecimal())).divided(hundred, 2));
    case RateRule::TimesFactor:
        if (zk.isNull())
            return {};
        return (zk.toDecimal() * amount).rounded(2);
    }
    return {};
}

bool isBlank(const rt::Value& code)
{
    return code.isNull() || code.toString().isEmpty();
}

rt::list::ListControl* writableLines(rt::Window& host, const char* name)
{
    auto* list = host.control<rt::list::ListControl>(QString::fromLatin1(name));
    if (list == nullptr || list->store() == nullptr || list->isReadOnly())
        return nullptr;
    return list;
}

// The line the product goes into, appending one where the rule says so; 0 for none.
int chooseLine(rt::Window& host, const ProductLineRule& rule, rt::list::ListControl& lines)
{
    rt::list::ListStore& rows = *lines.store();
    const int current = lines.getRow();
    const bool hasCurrent = current >= 1 && current <= rows.rowCount();
    if (rule.target == TargetLine::CurrentOnly)
        return hasCurrent ? current : 0;
    if (hasCurrent && isBlank(rows.item(current, u"spdm")))
        return current;
    const int appended = rows.insertRow(0);
    if (appended < 1)
        return 0;
    if (rule.appendAlso != nullptr)
        if (rt::list::ListControl* also = writableLines(host, rule.appendAlso))
            also->store()->insertRow(0);
    lines.scrollToRow(appended);
    return appended;
}

bool holdsProduct(const rt::list::ListStore& rows, const QString& spdm)
{
    for (int line = 1; line <= rows.rowCount(); ++line)
        if (rows.item(line, u"spdm").toString().trimmed() == spdm.trimmed())
            return true;
    return false;
}

// The stock of the product in the warehouse of the host's header row 1; 0 without a stock row,
// also when the header names no warehouse.
rt::Value bookQuantity(rt::Window& host, const QString& spdm)
{
    QString warehouse;
    if (auto* header = host.control<rt::list::ListControl>(QStringLiteral("dw_1")))
        if (header->store() != nullptr && header->store()->rowCount() > 0)
            warehouse = header->store()->item(1, u"ckdm").toString();
    rt::Value book;
    rt::sqlca().selectInto(u"SELECT sl FROM spkc WHERE spdm = :spdm AND ckdm = :ckdm",
                           {{QStringLiteral("spdm"), spdm}, {QStringLiteral("ckdm"), warehouse}}, {&book});
    return book.isNull() ? rt::Value(rt::Decimal()) : book;
}

rt::Value difference(const rt::Value& counted, const rt::Value& book)
{
    if (counted.isNull() || book.isNull())
        return {};
    return counted.toDecimal() - book.toDecimal();
}

rt::Value amountOf(const rt::list::ListStore& rows, int line)
{
    return common::lineAmount(rows.item(line, u"zkdj"), rows.item(line, u"sl"), rows.item(line, u"qtje"));
}

} // namespace

TransferOutcome transferProduct(rt::Window* host, QStringView linesName, const QString& spdm)
{
    auto* lineHost = dynamic_cast<common::ProductLineHost*>(host);
    if (lineHost == nullptr)
        return TransferOutcome::NoRule;
    const ProductLineRule* rule = lineHost->productLineRule(linesName);
    if (rule == nullptr)
        return TransferOutcome::NoRule;
    rt::list::ListControl* lines = writableLines(*host, rule->lines);
    if (lines == nullptr)
        return TransferOutcome::NoLineList;
    if (rule->target == TargetLine::CurrentOnly && lines->getRow() < 1)
        return TransferOutcome::NoCurrentLine;

    if (rule->productOnce && holdsProduct(*lines->store(), spdm))
        return TransferOutcome::AlreadyOnLines;

    // Read before a line is chosen: a product deleted since the list was read adds no line
    // and leaves the current one as it was.
    ProductRow product;
    if (!readProduct(spdm, product))
        return TransferOutcome::ProductMissing;
    if (rule->cbdj == ProductPrice::StockCost)
        product.stockCost = common::saleCost(spdm, product.purchase);

    const int line = chooseLine(*host, *rule, *lines);
    if (line < 1)
        return TransferOutcome::NoCurrentLine;
    rt::list::ListStore& rows = *lines->store();
    const rt::Value zk = rows.item(line, u"zk");

    if (rule->readsBookQuantity)
        rows.setItem(line, u"ywdjmx_je1", bookQuantity(*host, spdm));
    rows.setItem(line, u"spdm", spdm);
    if (rule->zkdj.price != ProductPrice::None)
        rows.setItem(line, u"zkdj", applyRate(priceOf(product, rule->zkdj.price), zk, rule->zkdj.rule));
    if (rule->qtje != ProductPrice::None)
        rows.setItem(line, u"qtje", priceOf(product, rule->qtje));
    if (rule->dj.price != ProductPrice::None)
        rows.setItem(line, u"dj", applyRate(priceOf(product, rule->dj.price), zk, rule->dj.rule));
    if (rule->cbdj != ProductPrice::None)
        rows.setItem(line, u"cbdj", priceOf(product, rule->cbdj));
    rows.setItem(line, u"spxx_spmc", product.spmc);
    rows.setItem(line, u"spxx_xh", product.xh);
    rows.setItem(line, u"spxx_dw", product.dw);
    if (rule->writesSize)
        rows.setItem(line, u"spxx_gg", product.gg);
    if (rule->readsBookQuantity)
        rows.setItem(line, u"sl", difference(rows.item(line, u"ywdjmx_je2"), rows.item(line, u"ywdjmx_je1")));
    if (rule->amount != nullptr)
        rows.setItem(line, QString::fromLatin1(rule->amount), amountOf(rows, line));

    lineHost->markLinesChanged();
    return TransferOutcome::Written;
}

} // namespace pickers
