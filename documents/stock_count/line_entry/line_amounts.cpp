/*
 * Prices a line again when one of its cells is edited. The caller turns the cell's text into a
 * number with typedNumber; applyAmountEdit combines it with the line's other cells and hands the
 * results to a single writeLine call. Null means an unknown operand and passes through the
 * formulas instead of counting as 0. roundAmountsForStoring works separately, over all lines, just
 * before a save.
 */
#include "line_amounts.h"

#include "common/pricing/line_price_rules.h"
#include "documents/family/line_entry/line_writes.h"

#include "list/store/list_store.h"

#include <optional>

namespace documents::stock_count {

rt::Value typedNumber(const QString& data)
{
    // Grouping commas are dropped before parsing, so "1,234.50" is read as 1234.50.
    const std::optional<rt::Decimal> parsed = rt::Decimal::parse(data.trimmed().remove(QLatin1Char(',')).toStdString());
    return parsed ? rt::Value(*parsed) : rt::Value();
}

bool anyNull(std::initializer_list<const rt::Value*> values)
{
    for (const rt::Value* v : values)
        if (v->isNull())
            return true;
    return false;
}

// round(price × quantity, places) + other; empty when an operand is.
rt::Value amount(const rt::Value& price, const rt::Value& quantity, const rt::Value& other, int places)
{
    // The test comes before any toDecimal, so an empty operand empties the amount rather than
    // pricing it as 0.
    if (anyNull({&price, &quantity, &other}))
        return {};
    return rt::Value((price.toDecimal() * quantity.toDecimal()).rounded(places) + other.toDecimal());
}

rt::Value difference(const rt::Value& counted, const rt::Value& book)
{
    if (counted.isNull() || book.isNull())
        return {};
    return rt::Value(counted.toDecimal() - book.toDecimal());
}

// The price without the rate zk: the price itself for a rate of 1 or none.
rt::Value withoutRate(const rt::Value& price, const rt::Value& zk)
{
    if (price.isNull())
        return {};
    if (zk.isNull() || zk.toDecimal() == rt::Decimal(1))
        return rt::Value(price.toDecimal().rounded(2));
    // When no net price can be worked out, the rounded price itself is the answer, as for a rate
    // of 1.
    const std::optional<rt::Decimal> net = common::priceWithoutRate(price.toDecimal(), zk.toDecimal());
    return rt::Value(net ? *net : price.toDecimal().rounded(2));
}

long applyAmountEdit(rt::list::ListStore& line, int row, const QString& column, const rt::Value& typed, int places)
{
    const auto item = [&](const char16_t* name) { return line.item(row, name); };
    std::vector<LineValue> values;
    if (column == u"sl") {
        // The typed value stands in for the edited cell; the other operands are read from the
        // line. The product is rounded to 2 places whatever `places` says: 1.111 × 3 with qtje 0.5
        // gives 3.83, where a zkdj edit at 3 places gives 3.833.
        values = {{u"yfje", amount(item(u"zkdj"), typed, item(u"qtje"), 2)}};
    } else if (column == u"zkdj") {
        values = {{u"dj", withoutRate(typed, item(u"zk"))}, {u"yfje", amount(typed, item(u"sl"), item(u"qtje"), places)}};
    } else if (column == u"qtje") {
        const rt::Value price = item(u"zkdj"), sl = item(u"sl");
        // Here qtje is added before the rounding: 3.333 + 0.004 at 2 places gives 3.34, while
        // rounding the product first would give 3.334.
        values = {{u"yfje", anyNull({&price, &sl, &typed})
                                ? rt::Value()
                                : rt::Value((price.toDecimal() * sl.toDecimal() + typed.toDecimal()).rounded(places))}};
    } else {
        return 0;
    }
    return lineWriteAnswer(writeLine(line, row, values));
}

void roundAmountsForStoring(rt::list::ListStore& lines)
{
    for (int row = 1; row <= lines.rowCount(); ++row) {
        const rt::Value amount = lines.item(row, u"yfje");
        if (amount.isNull())
            continue;
        // 3.333 becomes 3.33; a line already at two places is not written again.
        const rt::Decimal stored = amount.toDecimal().rounded(2);
        // Fewer places than the line held: the column takes it.
        if (stored != amount.toDecimal())
            (void)lines.setItem(row, u"yfje", rt::Value(stored));
    }
}

} // namespace documents::stock_count
