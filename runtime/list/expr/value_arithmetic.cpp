/*
 * Works out the arithmetic operators on values by first settling the class both operands share.
 * add(), subtract() and multiply() hand numeric() one operation per class, and it picks which to
 * run. divide() and negate() choose for themselves, since division has no integer form and
 * negation has a single operand. Failure is reported as a null value.
 */
#include "value_arithmetic.h"

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

enum class NumericClass { Integer, Decimal, Real };

// The wider class wins: a real beside a decimal gives Real, a decimal beside an integer gives
// Decimal. Both operands must already be arithmetic, as any other kind would pass for Integer
// here.
NumericClass commonClass(const rt::Value& left, const rt::Value& right)
{
    if (left.kind() == Kind::Real || right.kind() == Kind::Real)
        return NumericClass::Real;
    if (left.kind() == Kind::Decimal || right.kind() == Kind::Decimal)
        return NumericClass::Decimal;
    return NumericClass::Integer;
}

template <class IntegerOp, class DecimalOp, class RealOp>
rt::Value numeric(const rt::Value& left, const rt::Value& right, IntegerOp integerOp,
                  DecimalOp decimalOp, RealOp realOp)
{
    if (!ValueArithmetic::isArithmetic(left) || !ValueArithmetic::isArithmetic(right))
        return {};
    switch (commonClass(left, right)) {
    case NumericClass::Integer: {
        qint64 result = 0;
        // The integer operations return true on overflow, as the compiler builtins do.
        // 9223372036854775807 + 1 therefore leaves the switch and is computed by decimalOp below.
        if (!integerOp(left.toInteger(), right.toInteger(), &result))
            return rt::Value(result);
        break;   // overflow: go on exactly in decimals
    }
    case NumericClass::Real:
        return rt::Value(realOp(left.toReal(), right.toReal()));
    case NumericClass::Decimal:
        break;
    }
    return rt::Value(decimalOp(left.toDecimal(), right.toDecimal()));
}

} // namespace

bool ValueArithmetic::isArithmetic(const rt::Value& value)
{
    const Kind kind = value.kind();
    return kind == Kind::Integer || kind == Kind::Decimal || kind == Kind::Real;
}

rt::Value ValueArithmetic::add(const rt::Value& left, const rt::Value& right)
{
    // Nulls go first, or the text branch would join a null to a text instead of giving null.
    if (left.isNull() || right.isNull())
        return {};
    if (left.kind() == Kind::Text || right.kind() == Kind::Text)
        return rt::Value(left.toString() + right.toString());
    return numeric(
        left, right, [](qint64 a, qint64 b, qint64* r) { return __builtin_add_overflow(a, b, r); },
        [](const rt::Decimal& a, const rt::Decimal& b) { return a + b; },
        [](double a, double b) { return a + b; });
}

rt::Value ValueArithmetic::subtract(const rt::Value& left, const rt::Value& right)
{
    return numeric(
        left, right, [](qint64 a, qint64 b, qint64* r) { return __builtin_sub_overflow(a, b, r); },
        [](const rt::Decimal& a, const rt::Decimal& b) { return a - b; },
        [](double a, double b) { return a - b; });
}

rt::Value ValueArithmetic::multiply(const rt::Value& left, const rt::Value& right)
{
    return numeric(
        left, right, [](qint64 a, qint64 b, qint64* r) { return __builtin_mul_overflow(a, b, r); },
        [](const rt::Decimal& a, const rt::Decimal& b) { return a * b; },
        [](double a, double b) { return a * b; });
}

rt::Value ValueArithmetic::divide(const rt::Value& left, const rt::Value& right)
{
    if (!isArithmetic(left) || !isArithmetic(right))
        return {};
    if (commonClass(left, right) == NumericClass::Real) {
        const double divisor = right.toReal();
        if (divisor == 0)
            return {};
        return rt::Value(left.toReal() / divisor);
    }
    // The decimal quotient is optional; an empty one becomes null.
    const auto quotient = left.toDecimal() / right.toDecimal();
    if (!quotient)
        return {};
    return rt::Value(*quotient);
}

rt::Value ValueArithmetic::negate(const rt::Value& operand)
{
    switch (operand.kind()) {
    case Kind::Integer: {
        qint64 result = 0;
        // Overflow happens for one integer, -9223372036854775808, whose positive counterpart does
        // not fit in 64 bits; it is negated as a decimal.
        if (!__builtin_sub_overflow(qint64(0), operand.toInteger(), &result))
            return rt::Value(result);
        return rt::Value(-operand.toDecimal());
    }
    case Kind::Decimal:
        return rt::Value(-operand.toDecimal());
    case Kind::Real:
        return rt::Value(-operand.toReal());
    default:
        return {};
    }
}

} // namespace rt::expr
