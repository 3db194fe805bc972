/*
 * Compares two values through a rank per kind: values of equal rank go to compareSameRank(), which
 * picks the comparison for their kind. The two entry points differ in what they do with unequal
 * ranks. compare() lets the rank decide, so sorting gets an answer for any pair, while
 * compareForExpression() tries to read a text as the other side's kind and otherwise gives no
 * answer.
 */
#include "value_order.h"

#include "three_way.h"

#include "text/gbk.h"
#include "value/date_text.h"

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

int compareNumbers(const rt::Value& left, const rt::Value& right)
{
    if (left.kind() == Kind::Integer && right.kind() == Kind::Integer)
        return threeWay(left.toInteger(), right.toInteger());
    if (left.kind() == Kind::Real || right.kind() == Kind::Real)
        return threeWay(left.toReal(), right.toReal());
    const rt::Decimal leftNumber = left.toDecimal();
    const rt::Decimal rightNumber = right.toDecimal();
    // At one scale the unscaled integers have the order of the numbers: 12.50 and 12.75 compare as
    // 1250 and 1275.
    if (leftNumber.scale() == rightNumber.scale())
        return threeWay(leftNumber.unscaled(), rightNumber.unscaled());
    const auto order = leftNumber <=> rightNumber;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QDateTime asDateTime(const rt::Value& value)
{
    if (value.kind() == Kind::Date)
        return QDateTime(value.toDate(), QTime(0, 0));
    return value.toDateTime();
}

int compareDates(const rt::Value& left, const rt::Value& right)
{
    // Two plain dates are compared as they are, without building date-times.
    if (left.kind() == Kind::Date && right.kind() == Kind::Date)
        return threeWay(left.toDate(), right.toDate());
    return threeWay(asDateTime(left), asDateTime(right));
}

// A text read as a value of `kind`; null when it does not read.
rt::Value readTextAs(const QString& text, Kind kind)
{
    switch (kind) {
    case Kind::Integer:
    case Kind::Decimal:
    case Kind::Real: {
        const auto number = rt::Decimal::parse(text.toStdString());
        return number ? rt::Value(*number) : rt::Value();
    }
    case Kind::Date: {
        // A date text beside a date compares as a date, with no local date-time made
        // (a time-zone lookup each); one with a time of day is a moment after it.
        const auto read = rt::parseDateAndTimeText(text);
        if (!read)
            return {};
        return read->time == QTime(0, 0) ? rt::Value(read->date) : rt::Value(QDateTime(read->date, read->time));
    }
    case Kind::DateTime: {
        const auto dateTime = rt::parseDateTimeText(text);
        return dateTime ? rt::Value(*dateTime) : rt::Value();
    }
    case Kind::Time: {
        const auto time = rt::parseTimeText(text.trimmed());
        return time ? rt::Value(*time) : rt::Value();
    }
    default:
        return {};
    }
}

// Kinds that share a rank can be compared with each other, so compareSameRank() must handle their
// mixtures, such as an integer with a decimal or a date with a date-time.
int rank(Kind kind)
{
    switch (kind) {
    case Kind::Null: return 0;
    case Kind::Boolean: return 1;
    case Kind::Integer:
    case Kind::Decimal:
    case Kind::Real: return 2;
    case Kind::Text: return 3;
    case Kind::Date:
    case Kind::DateTime: return 4;
    case Kind::Time: return 5;
    case Kind::Blob: return 6;
    }
    return 7;
}

// Both of one rank.
int compareSameRank(const rt::Value& left, const rt::Value& right)
{
    switch (left.kind()) {
    case Kind::Null: return 0;
    case Kind::Boolean: return threeWay(left.toBool(), right.toBool());
    case Kind::Integer:
    case Kind::Decimal:
    case Kind::Real: return compareNumbers(left, right);
    case Kind::Text: return ValueOrder::compareTexts(left.toString(), right.toString());
    case Kind::Date:
    case Kind::DateTime: return compareDates(left, right);
    case Kind::Time: return threeWay(left.toTime(), right.toTime());
    case Kind::Blob: {
        const int order = left.toBlob().compare(right.toBlob());
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    }
    return 0;
}

} // namespace

int ValueOrder::compareTexts(const QString& left, const QString& right)
{
    // Equal texts leave here, so the last line, reached by distinct texts with the same GBK bytes,
    // needs no case for 0.
    if (left == right)
        return 0;
    const int order = rt::text::compareGbk(left, right);
    if (order != 0)
        return order;
    return left < right ? -1 : 1;
}

std::optional<int> ValueOrder::compareForExpression(const rt::Value& left, const rt::Value& right)
{
    if (left.isNull() || right.isNull())
        return std::nullopt;
    const Kind leftKind = left.kind();
    const Kind rightKind = right.kind();
    if (rank(leftKind) == rank(rightKind))
        return compareSameRank(left, right);
    if (leftKind == Kind::Text && rightKind != Kind::Boolean && rightKind != Kind::Blob) {
        // The value read may be of another kind than the right side, a decimal beside an integer
        // or a date-time beside a date, but it has the same rank, which is what compareSameRank()
        // requires.
        const rt::Value read = readTextAs(left.toString(), rightKind);
        if (read.isNull())
            return std::nullopt;
        return compareSameRank(read, right);
    }
    if (rightKind == Kind::Text) {
        // With the text moved to the left the branch above does the reading, and the sign is
        // turned back: 12 against "12.5" is asked as 12.5 against 12, gives 1 and returns -1. The
        // call goes one level deep, because the side now on the right is no text.
        const auto reversed = compareForExpression(right, left);
        if (!reversed)
            return std::nullopt;
        return -*reversed;
    }
    return std::nullopt;
}

int ValueOrder::compare(const rt::Value& left, const rt::Value& right)
{
    const int leftRank = rank(left.kind());
    const int rightRank = rank(right.kind());
    if (leftRank != rightRank)
        return leftRank < rightRank ? -1 : 1;
    return compareSameRank(left, right);
}

} // namespace rt::expr
