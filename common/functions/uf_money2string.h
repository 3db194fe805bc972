#pragma once

#include "value/decimal.h"

#include <QString>

#include <optional>

namespace rt::expr {
class FunctionRegistry;
}

namespace common {

// An amount in Chinese capitals for printed documents: rounded to the fen, units 元 角 分,
// "整" when there is no fen, "负" before a negative amount; the units 元, 万 and 亿 are
// written wherever their position exists (100000000 → 壹亿万元整), zero gives "整"; an
// amount that rounds to zero fen has no sign.
// A null amount, and one of 10,000,000,000,000 or more (beyond the units), give "".
QString uf_money2string(const std::optional<rt::Decimal>& data);

// Makes uf_money2string callable from list expressions, as the print layouts call it:
// uf_money2string(compute_2). A null argument gives the empty text.
void registerMoneyFunctions(rt::expr::FunctionRegistry& functions);

} // namespace common
