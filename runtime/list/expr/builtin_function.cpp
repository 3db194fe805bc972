/*
 * Holds the table of functions built into the expression language and looks names up in it. One
 * entry serves several stages: the name and argument range are for checking a call, the id is what
 * the evaluator switches on. The registry of global functions asks here too, so that a built-in
 * name cannot be registered again.
 */
#include "builtin_function.h"

#include <array>
#include <iterator>

namespace rt::expr {

namespace {

// The evaluator reads arguments by position without counting them, so the minimum here is what
// guarantees that if() has its third argument. A range such as 2 to 3 for mid lets the last
// argument be left out. crosstabsum is not marked as an aggregate because it takes a level as its
// argument.
constexpr std::array kBuiltins{
    BuiltinFunction{Builtin::If, "if", 3, 3, false},
    BuiltinFunction{Builtin::GetRow, "getrow", 0, 0, false},
    BuiltinFunction{Builtin::CurrentRow, "currentrow", 0, 0, false},
    BuiltinFunction{Builtin::Rgb, "rgb", 3, 3, false},
    BuiltinFunction{Builtin::Sum, "sum", 1, 1, true},
    BuiltinFunction{Builtin::Count, "count", 1, 1, true},
    BuiltinFunction{Builtin::Avg, "avg", 1, 1, true},
    BuiltinFunction{Builtin::Max, "max", 1, 1, true},
    BuiltinFunction{Builtin::Min, "min", 1, 1, true},
    BuiltinFunction{Builtin::CrosstabSum, "crosstabsum", 1, 1, false},
    BuiltinFunction{Builtin::Ceiling, "ceiling", 1, 1, false},
    BuiltinFunction{Builtin::Page, "page", 0, 0, false},
    BuiltinFunction{Builtin::PageCount, "pagecount", 0, 0, false},
    BuiltinFunction{Builtin::Today, "today", 0, 0, false},
    BuiltinFunction{Builtin::Now, "now", 0, 0, false},
    BuiltinFunction{Builtin::Abs, "abs", 1, 1, false},
    BuiltinFunction{Builtin::Space, "space", 1, 1, false},
    BuiltinFunction{Builtin::Lower, "lower", 1, 1, false},
    BuiltinFunction{Builtin::Upper, "upper", 1, 1, false},
    BuiltinFunction{Builtin::Left, "left", 2, 2, false},
    BuiltinFunction{Builtin::Right, "right", 2, 2, false},
    BuiltinFunction{Builtin::Mid, "mid", 2, 3, false},
    BuiltinFunction{Builtin::Len, "len", 1, 1, false},
    BuiltinFunction{Builtin::Trim, "trim", 1, 1, false},
    BuiltinFunction{Builtin::Pos, "pos", 2, 3, false},
    BuiltinFunction{Builtin::String, "string", 1, 2, false},
    BuiltinFunction{Builtin::Integer, "integer", 1, 1, false},
    BuiltinFunction{Builtin::Long, "long", 1, 1, false},
    BuiltinFunction{Builtin::Dec, "dec", 1, 1, false},
    BuiltinFunction{Builtin::Number, "number", 1, 1, false},
    BuiltinFunction{Builtin::Date, "date", 1, 3, false},
    BuiltinFunction{Builtin::IsNull, "isnull", 1, 1, false},
    BuiltinFunction{Builtin::Describe, "describe", 1, 1, false},
    BuiltinFunction{Builtin::LookupDisplay, "lookupdisplay", 1, 1, false},
    BuiltinFunction{Builtin::Evaluate, "evaluate", 2, 2, false},
};

} // namespace

// The pointer leads into the constant table, so nodes may keep it for the whole run; an unknown
// name gives null.
const BuiltinFunction* BuiltinFunction::find(QStringView name)
{
    for (const BuiltinFunction& builtin : kBuiltins) {
        if (name.compare(QLatin1StringView(builtin.name), Qt::CaseInsensitive) == 0)
            return &builtin;
    }
    return nullptr;
}

} // namespace rt::expr
