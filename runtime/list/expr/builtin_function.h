#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

namespace rt::expr {

enum class Builtin : std::uint8_t {
    If, GetRow, CurrentRow, Rgb,
    Sum, Count, Avg, Max, Min, CrosstabSum,
    Ceiling, Page, PageCount, Today, Now,
    Abs, Space, Lower, Upper, Left, Right, Mid, Len, Trim, Pos,
    String, Integer, Long, Dec, Number, Date, IsNull,
    Describe, LookupDisplay, Evaluate,
};

// The functions the expression language itself provides: name (matched without
// regard to case), argument range, and whether it takes a "for all | for group N |
// for crosstab" range.
struct BuiltinFunction {
    Builtin id;
    const char* name;
    int minArgs;
    int maxArgs;
    bool aggregate;

    static const BuiltinFunction* find(QStringView name);
};

} // namespace rt::expr
