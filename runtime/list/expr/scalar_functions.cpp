/*
 * Evaluates built-in functions on arguments that are already computed. call() answers isnull
 * first, gives null if an argument is null, and then picks the function by its id, so the helpers
 * above it never meet a null. Argument counts are not checked here: the caller must pass as many
 * as the function indexes.
 */
#include "scalar_functions.h"

#include "text/display_format.h"
#include "text/gbk.h"
#include "text/script_numbers.h"
#include "text/string_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

// Each number kind is rounded in its own arithmetic; a value that is no number, a text included,
// gives null rather than being converted.
rt::Value ceilingOf(const rt::Value& value)
{
    switch (value.kind()) {
    case Kind::Integer: return value;
    case Kind::Decimal: return rt::Value(value.toDecimal().ceiling());
    case Kind::Real: return rt::Value(std::ceil(value.toReal()));
    default: return {};
    }
}

rt::Value absoluteOf(const rt::Value& value)
{
    switch (value.kind()) {
    case Kind::Integer:
        // The smallest 64-bit integer has no positive counterpart in 64 bits, so its absolute
        // value is made as a decimal.
        if (value.toInteger() == std::numeric_limits<qint64>::min())
            return rt::Value(value.toDecimal().abs());
        return rt::Value(qint64(std::llabs(value.toInteger())));
    case Kind::Decimal: return rt::Value(value.toDecimal().abs());
    case Kind::Real: return rt::Value(std::fabs(value.toReal()));
    default: return {};
    }
}

// integer(), long(), dec() and number() of a text read it as the scripts do;
// of a number they convert it.
rt::Value integerOf(const rt::Value& value, bool is32Bit)
{
    if (value.kind() == Kind::Text) {
        const QString text = value.toString();
        return rt::Value(is32Bit ? qint64(rt::text::toLong(text)) : qint64(rt::text::toInteger(text)));
    }
    return rt::Value(value.toInteger());
}

rt::Value decimalOf(const rt::Value& value)
{
    if (value.kind() == Kind::Text)
        return rt::Value(rt::text::toDec(value.toString()));
    return rt::Value(value.toDecimal());
}

// Saturates where a plain cast would wrap: 3000000000 becomes 2147483647, not a negative count or
// position.
int clampedInt(const rt::Value& value)
{
    const qint64 n = value.toInteger();
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Three arguments are year, month and day, so 2021, 2, 30 gives null; otherwise the first argument
// alone is read, and a kind without a date leaves `date` invalid, which also gives null.
rt::Value dateOf(std::span<const rt::Value> args)
{
    if (args.size() == 3) {
        const QDate date(clampedInt(args[0]), clampedInt(args[1]), clampedInt(args[2]));
        return date.isValid() ? rt::Value(date) : rt::Value();
    }
    const rt::Value& value = args[0];
    QDate date;
    switch (value.kind()) {
    case Kind::Date: return value;
    case Kind::DateTime: date = value.toDateTime().date(); break;
    case Kind::Text: date = value.toDate(); break;
    default: break;
    }
    return date.isValid() ? rt::Value(date) : rt::Value();
}

} // namespace

rt::Value ScalarFunctions::call(Builtin id, std::span<const rt::Value> args)
{
    // Has to come before the null check below, which would turn isnull of a null into null instead
    // of true.
    if (id == Builtin::IsNull)
        return rt::Value(args[0].isNull());
    for (const rt::Value& arg : args) {
        if (arg.isNull())
            return {};
    }
    switch (id) {
    case Builtin::Rgb: {
        // Red is the lowest byte: rgb(0, 255, 255) gives 65280 + 16711680 = 16776960. A channel
        // outside 0 to 255 is clamped, so it cannot spill into the next one.
        auto channel = [](const rt::Value& v) { return std::clamp<qint64>(v.toInteger(), 0, 255); };
        return rt::Value(channel(args[0]) + 256 * channel(args[1]) + 65536 * channel(args[2]));
    }
    case Builtin::Ceiling: return ceilingOf(args[0]);
    case Builtin::Abs: return absoluteOf(args[0]);
    case Builtin::Space: return rt::Value(rt::text::space(clampedInt(args[0])));
    case Builtin::Lower: return rt::Value(args[0].toString().toLower());
    case Builtin::Upper: return rt::Value(args[0].toString().toUpper());
    case Builtin::Left: return rt::Value(rt::text::byteLeft(args[0].toString(), std::max(0, clampedInt(args[1]))));
    case Builtin::Right: return rt::Value(rt::text::byteRight(args[0].toString(), std::max(0, clampedInt(args[1]))));
    case Builtin::Mid: {
        // -1 marks a length that was not given; a negative length from the expression becomes 0 so
        // that it is not taken for that mark.
        const int bytes = args.size() > 2 ? std::max(0, clampedInt(args[2])) : -1;
        return rt::Value(rt::text::byteMid(args[0].toString(), std::max(1, clampedInt(args[1])), bytes));
    }
    case Builtin::Len: return rt::Value(qint64(rt::text::byteLength(args[0].toString())));
    case Builtin::Trim: return rt::Value(rt::text::trim(args[0].toString()));
    case Builtin::Pos: {
        const int start = args.size() > 2 ? std::max(1, clampedInt(args[2])) : 1;
        return rt::Value(qint64(rt::text::bytePos(args[0].toString(), args[1].toString(), start)));
    }
    case Builtin::String:
        return rt::Value(rt::text::formatValue(args[0], args.size() > 1 ? args[1].toString() : QString()));
    case Builtin::Integer: return integerOf(args[0], false);
    case Builtin::Long: return integerOf(args[0], true);
    case Builtin::Dec:
    case Builtin::Number: return decimalOf(args[0]);
    case Builtin::Date: return dateOf(args);
    default: return {};
    }
}

} // namespace rt::expr
