#pragma once

#include <QStringView>

#include <span>

namespace common {

// Which price of the product (spxx) a column takes.
enum class ProductPrice {
    None,       // the column is not written
    Sale,       // yssj1
    Purchase,   // yssj2
    StockCost,  // the largest spkc.cbdj of the product over every warehouse; yssj2 when the
                // product has no stock row or that cost is 0
};

// How the line's rate zk turns that price into the column's value. A null price gives null.
enum class RateRule {
    AsIs,            // the price unchanged
    DivideByRate,    // price / (1 + zk/100), 2 places, unless zk is null, 1 or -100
    ReduceByRate,    // price * (1 - zk/100), 2 places, unless zk is null or 1
    RaiseByRate,     // price * (1 + zk/100), 2 places, unless zk is null or 1
    TimesFactor,     // zk * price, 2 places; a null zk gives null
};

struct PricedColumn {
    ProductPrice price = ProductPrice::None;
    RateRule rule = RateRule::AsIs;
};

// Which line a product goes into.
enum class TargetLine {
    BlankCurrentOrAppend,  // the current line when its spdm is empty or null, else a new last line
    CurrentOnly,           // always the current line; none is ever added
};

// A document's way of taking a product chosen in a picker into one of its line lists. The
// document window gives one per line list that takes products; a picker writes only into the
// window that opened it, by that window's rule.
// What a rule leaves out is not written: a column without price keeps the line's value.
struct ProductLineRule {
    const char* lines;       // the line list
    TargetLine target = TargetLine::BlankCurrentOrAppend;
    PricedColumn zkdj = {};
    PricedColumn dj = {};
    ProductPrice cbdj = ProductPrice::None;
    ProductPrice qtje = ProductPrice::None;
    bool writesSize = false;           // spxx_gg
    const char* amount = nullptr;      // "yfje" or "ysje": round(zkdj * sl, 2) + qtje
    const char* appendAlso = nullptr;  // a second line list that gets an empty line with each new line
    // A count's line: ywdjmx_je1 takes the product's stock in the warehouse of header row 1
    // (dw_1.ckdm; 0 without a stock row), and sl = ywdjmx_je2 - ywdjmx_je1 before the amount.
    bool readsBookQuantity = false;
    // A product already on a line of the list is not taken a second time.
    bool productOnce = false;
};

// The rule of the line list `lines` (by name, in any case), or null when none takes products there.
const ProductLineRule* findProductLineRule(std::span<const ProductLineRule> rules, QStringView lines);

} // namespace common
