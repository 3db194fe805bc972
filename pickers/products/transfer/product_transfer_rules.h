#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace pickers {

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

// One document's way of taking a product into one of its line lists. The table holds a row
// per document window and line list; a picker writes only into the window that opened it, by
// that window's row.
struct ProductTransferRule {
    const char* host;        // the document window class
    const char* lines;       // its line list
    TargetLine target;
    PricedColumn zkdj;
    PricedColumn dj;
    ProductPrice cbdj;
    ProductPrice qtje;
    bool writesSize;         // spxx_gg
    const char* amount;      // "yfje", "ysje" or nullptr: round(zkdj * sl, 2) + qtje
    const char* appendAlso;  // a second line list that gets an empty line with each new line
    // A count's line: ywdjmx_je1 takes the product's stock in the warehouse of header row 1
    // (dw_1.ckdm; 0 without a stock row), and sl = ywdjmx_je2 - ywdjmx_je1 before the amount.
    bool readsBookQuantity = false;
    // A product already on a line of the list is not taken a second time.
    bool productOnce = false;
};

std::span<const ProductTransferRule> productTransferRules();

// The rule of that window's line list, or null when the window takes no products there.
const ProductTransferRule* productTransferRule(QStringView hostClass, QStringView lines = u"dw_2");

} // namespace pickers
