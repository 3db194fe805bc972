#pragma once

#include "builtin_function.h"
#include "value/value.h"

#include <span>

namespace rt::expr {

// The built-in functions that depend on nothing but their evaluated arguments.
// A null argument gives null, except for isnull().
// - left, right, mid, len and pos count GBK bytes and never split a character.
// - integer, long, dec and number read a text as the scripts do (no number gives
//   0; integer wraps to 16 bits and long to 32, as the scripts' types do) and
//   convert a number (integer and long cut the fraction off, without wrapping).
// - string(x, mask) is the display formatter of the grids and reports.
// - date reads a date text as typed fields are read ("2021-03-15", "2021/3/15",
//   "20210315") or takes the date of a date-time; a date that does not exist is null.
// - trim removes leading and trailing blanks (U+0020).
class ScalarFunctions {
public:
    static rt::Value call(Builtin id, std::span<const rt::Value> args);
};

} // namespace rt::expr
