#pragma once

#include "value/value.h"

namespace rt::expr {

// The operators + - * / and unary - over values.
//
// Null in, null out. Numbers stay exact: integers while they fit, decimals
// otherwise; a real operand makes the result real. Division always gives a
// decimal (5 / 2 = 2.5) and division by zero gives null. `+` with a text on
// either side joins the texts of both sides ("Page " + 3 = "Page 3"). Any other
// mix of kinds (a boolean, a date, a text in - * /) gives null.
class ValueArithmetic {
public:
    static rt::Value add(const rt::Value& left, const rt::Value& right);
    static rt::Value subtract(const rt::Value& left, const rt::Value& right);
    static rt::Value multiply(const rt::Value& left, const rt::Value& right);
    static rt::Value divide(const rt::Value& left, const rt::Value& right);
    static rt::Value negate(const rt::Value& operand);

    // Integer, Decimal or Real: the kinds arithmetic accepts.
    static bool isArithmetic(const rt::Value& value);
};

} // namespace rt::expr
