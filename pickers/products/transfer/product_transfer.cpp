#include "product_transfer.h"

#include "common/pricing/line_price_rules.h"
#include "common/pricing/sale_cost.h"
#include "common/product_lines/product_line_host.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "value/value.h"
#include "widgets/entry_messages.h"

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
    (void)lines.scrollToRow(appended);   // the product goes into the new line, wherever a refused text keeps the cursor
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

// `value` as `column` of `rows` holds it (a price rounded to the column's places).
rt::Value heldAs(const rt::list::ListStore& rows, QStringView column, const rt::Value& value)
{
    const int number = rows.columnNumber(column);
    if (number < 1)
        return value;
    const std::optional<rt::Value> held = rows.definition().columns[size_t(number - 1)].type.coerce(value);
    return held ? *held : value;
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

    // Written as one: a figure the line cannot hold (an amount too large for its column)
    // leaves the line as it was, and the operator is told by the field's label. A column the
    // host's list does not have is left out, as the list shows nothing of it.
    std::vector<std::pair<QStringView, rt::Value>> values;
    const auto put = [&](QStringView column, const rt::Value& value) {
        const rt::Value held = heldAs(rows, column, value);
        if (rows.columnNumber(column) > 0)
            values.emplace_back(column, held);
        return held;
    };
    const rt::Value book = rule->readsBookQuantity ? put(u"ywdjmx_je1", bookQuantity(*host, spdm)) : rows.item(line, u"ywdjmx_je1");
    put(u"spdm", spdm);
    const rt::Value zkdj = rule->zkdj.price != ProductPrice::None
        ? put(u"zkdj", applyRate(priceOf(product, rule->zkdj.price), zk, rule->zkdj.rule))
        : rows.item(line, u"zkdj");
    const rt::Value qtje = rule->qtje != ProductPrice::None ? put(u"qtje", priceOf(product, rule->qtje)) : rows.item(line, u"qtje");
    if (rule->dj.price != ProductPrice::None)
        put(u"dj", applyRate(priceOf(product, rule->dj.price), zk, rule->dj.rule));
    if (rule->cbdj != ProductPrice::None)
        put(u"cbdj", priceOf(product, rule->cbdj));
    put(u"spxx_spmc", product.spmc);
    put(u"spxx_xh", product.xh);
    put(u"spxx_dw", product.dw);
    if (rule->writesSize)
        put(u"spxx_gg", product.gg);
    const rt::Value sl = rule->readsBookQuantity ? put(u"sl", difference(rows.item(line, u"ywdjmx_je2"), book))
                                                 : rows.item(line, u"sl");
    const QString amountColumn = rule->amount ? QString::fromLatin1(rule->amount) : QString();
    const rt::Value amount = common::lineAmount(zkdj, sl, qtje);
    if (rule->amount != nullptr)
        put(amountColumn, amount);
    if (rows.setItems(line, values) != 1) {
        rt::widgets::tellRefusedValue(rt::valueInMessage(amount.toString()), lines->labelOf(amountColumn));
        return TransferOutcome::NotHeld;
    }

    // A picked line is an edit of the document: left unmarked, the save would refuse to store
    // it and closing the window would drop it without asking.
    lineHost->markLinesChanged();
    return TransferOutcome::Written;
}

} // namespace pickers
