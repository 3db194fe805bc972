#pragma once

#include "value/value.h"

#include <QString>

#include <initializer_list>

namespace rt::list {
class ListStore;
}

namespace documents::stock_count {

// The arithmetic the count's and the opening stock's line rules share. An empty operand
// gives an empty result.

// The typed text as a number; an empty or unreadable text as empty.
rt::Value typedNumber(const QString& data);
bool anyNull(std::initializer_list<const rt::Value*> values);
// round(price × quantity, places) + other.
rt::Value amount(const rt::Value& price, const rt::Value& quantity, const rt::Value& other, int places);
// counted − book.
rt::Value difference(const rt::Value& counted, const rt::Value& book);
// The price without the rate zk, rounded to 2 places: the price itself for a rate of 1 or none.
rt::Value withoutRate(const rt::Value& price, const rt::Value& zk);

// The amount rules of an edit of `column` in line `row`, typed as `typed`: sl gives
// yfje = round(zkdj × sl, 2) + qtje; zkdj gives dj without the rate zk and
// yfje = round(zkdj × sl, places) + qtje; qtje gives yfje = round(zkdj × sl + qtje, places).
// `places` is 3 where the line keeps a third place of its amount, else the amount column's
// own scale. Other columns change nothing. Answers as itemchanged: 0, or kLineNotHeld (and
// nothing written) when the line cannot hold what the edit comes to.
[[nodiscard]] long applyAmountEdit(rt::list::ListStore& line, int row, const QString& column, const rt::Value& typed, int places);

// Every line's yfje at the two places of a stored amount, before a save writes the lines.
void roundAmountsForStoring(rt::list::ListStore& lines);

} // namespace documents::stock_count
