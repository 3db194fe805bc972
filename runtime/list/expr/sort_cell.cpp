/*
 * Turns values of all kinds into keys for sorting. A summary holds a rank for the kind, a 64-bit
 * prefix whose unsigned order follows the values within that rank, and an exact flag; when both
 * sides are exact, equal prefixes mean equal values. Where they are not, a SortCell holding the
 * full value decides through compare().
 */
#include "sort_cell.h"

#include "three_way.h"
#include "value_order.h"

#include "text/gbk.h"

#include <bit>
#include <cstring>

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

int orderOf(std::strong_ordering order)
{
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Local date and time as one count, so a date sorts as the start of its day.
qint64 localMilliseconds(const QDate& date, const QTime& time)
{
    return date.toJulianDay() * 86'400'000 + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

// An unsigned number in the order of the doubles: rounding an exact number to the
// nearest double never reverses two numbers, so this keeps the order of all numbers.
std::uint64_t orderedBits(double value)
{
    // Without this, -0 would map to 0x7FFFFFFFFFFFFFFF and sort just below +0 at
    // 0x8000000000000000.
    if (value == 0)
        value = 0;   // -0 and +0 are one number
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // The bits of negative doubles grow as the numbers fall, so they are all inverted; the others
    // only get the top bit, which puts them above every negative. -1.0 goes from
    // 0xBFF0000000000000 to 0x400FFFFFFFFFFFFF, and 1.0 from 0x3FF0000000000000 to
    // 0xBFF0000000000000.
    return (bits & 0x8000'0000'0000'0000u) ? ~bits : bits | 0x8000'0000'0000'0000u;
}

// Flipping the sign bit lays the signed range over the unsigned one in order: -1 becomes
// 0x7FFFFFFFFFFFFFFF and 0 becomes 0x8000000000000000.
std::uint64_t signedToOrdered(qint64 value)
{
    return std::uint64_t(value) ^ 0x8000'0000'0000'0000u;
}

bool isAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The first eight bytes, big-endian, zeros after the end.
std::uint64_t leadingBytes(const QByteArray& bytes)
{
    // With the first byte highest, comparing two prefixes as numbers agrees with comparing their
    // bytes from the left.
    std::uint64_t prefix = 0;
    for (int i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
    return prefix;
}

} // namespace

// Kinds that must mix in one column share a rank: integers, decimals and reals as numbers, dates
// and date-times as milliseconds.
SortCell::Summary SortCell::summaryOf(const rt::Value& value)
{
    Summary summary;
    switch (value.kind()) {
    case Kind::Null:
        break;
    case Kind::Boolean:
        summary.rank = 1;
        summary.prefix = value.toBool() ? 1 : 0;
        break;
    case Kind::Integer: {
        const qint64 count = value.toInteger();
        summary.rank = kNumberRank;
        summary.prefix = orderedBits(double(count));
        // Below 2^53 in size each integer has a double of its own. 2^53 + 1 rounds to the double
        // of 2^53, so from there on a tie needs the full cell.
        summary.exact = count > -(qint64(1) << 53) && count < (qint64(1) << 53);
        break;
    }
    case Kind::Decimal:
        summary.rank = kNumberRank;
        summary.prefix = orderedBits(value.toDecimal().toDouble());
        // Decimals that differ beyond a double's precision get the same prefix.
        summary.exact = false;
        break;
    case Kind::Real:
        summary.rank = kNumberRank;
        summary.prefix = orderedBits(value.toReal());
        summary.exact = false;
        break;
    case Kind::Text: {
        QByteArray bytes;
        summary = summaryOfText(value.toString(), &bytes);
        break;
    }
    case Kind::Date:
        summary.rank = 4;
        summary.prefix = signedToOrdered(localMilliseconds(value.toDate(), QTime()));
        break;
    case Kind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        summary.rank = 4;
        summary.prefix = signedToOrdered(localMilliseconds(dateTime.date(), dateTime.time()));
        break;
    }
    case Kind::Time:
        summary.rank = 5;
        summary.prefix = std::uint64_t(value.toTime().msecsSinceStartOfDay());
        break;
    case Kind::Blob:
        summary.rank = 6;
        // Blobs all have the same prefix, so compare() has to order them.
        summary.exact = false;
        break;
    }
    return summary;
}

// Such prefixes compare only with others made at the same scale, where 1.5 at scale 2 comes in as
// 150; they do not fit beside the number prefixes of summaryOf().
SortCell::Summary SortCell::summaryOfScaled(qint64 scaled)
{
    return Summary{signedToOrdered(scaled), kNumberRank, true};
}

// Fills `bytes` only when the summary is not exact; a caller that needs them for an exact text
// makes them itself, as the constructor does.
SortCell::Summary SortCell::summaryOfText(const QString& text, QByteArray* bytes)
{
    Summary summary;
    summary.rank = kTextRank;
    // Up to eight characters of ASCII are all in the prefix.
    if (isAscii(text)) {
        for (qsizetype i = 0; i < 8; ++i)
            summary.prefix = (summary.prefix << 8) | (i < text.size() ? text[i].unicode() : 0u);
        // A NUL looks like the padding: without the second test, "A" and "A" followed by a NUL
        // would count as equal.
        summary.exact = text.size() <= 8 && !text.contains(QChar(0));
        if (!summary.exact)
            *bytes = text.toLatin1();
    } else {
        *bytes = rt::text::toGbkByTable(text);
        summary.prefix = leadingBytes(*bytes);
        // Distinct texts may share their GBK bytes, so even a short one is not exact.
        summary.exact = false;
    }
    return summary;
}

// When one text begins the other, the shorter comes first: "AB" before "ABC".
int SortCell::compareTextBytes(const QByteArray& left, const QByteArray& right)
{
    const qsizetype common = std::min(left.size(), right.size());
    const int order = common == 0 ? 0 : std::memcmp(left.constData(), right.constData(), size_t(common));
    if (order != 0)
        return order < 0 ? -1 : 1;
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

SortCell::SortCell(const rt::Value& value)
{
    const Summary summary = value.kind() == Kind::Text ? summaryOfText(value.toString(), &m_bytes) : summaryOf(value);
    m_rank = summary.rank;
    m_prefix = summary.prefix;
    m_exact = summary.exact;
    switch (value.kind()) {
    case Kind::Null:
        m_type = Type::Null;
        break;
    case Kind::Boolean:
        m_type = Type::Boolean;
        m_count = value.toBool() ? 1 : 0;
        break;
    case Kind::Integer:
        m_type = Type::Integer;
        m_count = value.toInteger();
        break;
    case Kind::Decimal:
        m_type = Type::Decimal;
        m_decimal = value.toDecimal();
        break;
    case Kind::Real:
        m_type = Type::Real;
        m_real = value.toReal();
        break;
    case Kind::Text: {
        m_type = Type::Text;
        // An exact text may still be compared with a longer one, so its bytes are needed here too.
        if (m_exact)
            m_bytes = value.toString().toLatin1();
        m_value = value;
        break;
    }
    case Kind::Date:
        m_type = Type::DateTime;
        m_count = localMilliseconds(value.toDate(), QTime());
        break;
    case Kind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        m_type = Type::DateTime;
        m_count = localMilliseconds(dateTime.date(), dateTime.time());
        break;
    }
    case Kind::Time:
        m_type = Type::Time;
        m_count = value.toTime().msecsSinceStartOfDay();
        break;
    case Kind::Blob:
        m_type = Type::Other;
        m_value = value;
        break;
    }
}

// Switching on this cell's type alone is enough once the ranks agree: dates and date-times are
// both stored as DateTime, and compareNumbers() looks at both types itself.
int SortCell::compare(const SortCell& other) const
{
    if (m_rank != other.m_rank)
        return m_rank < other.m_rank ? -1 : 1;
    switch (m_type) {
    case Type::Null:
        return 0;
    case Type::Boolean:
    case Type::DateTime:
    case Type::Time:
        return threeWay(m_count, other.m_count);
    case Type::Integer:
    case Type::Decimal:
    case Type::Real:
        return compareNumbers(other);
    case Type::Text:
        if (const int order = compareTextBytes(m_bytes, other.m_bytes))
            return order;
        // Reached only when the bytes are identical; it separates distinct texts that GBK does
        // not.
        return ValueOrder::compareTexts(m_value.toString(), other.m_value.toString());
    case Type::Other:
        return ValueOrder::compare(m_value, other.m_value);
    }
    return 0;
}

// Two integers compare directly. If either side is real, both are compared as doubles, so the
// integer 2^53 + 1 equals the real 2^53; otherwise both are compared as decimals.
int SortCell::compareNumbers(const SortCell& other) const
{
    if (m_type == Type::Integer && other.m_type == Type::Integer)
        return threeWay(m_count, other.m_count);
    if (m_type == Type::Real || other.m_type == Type::Real) {
        auto asReal = [](const SortCell& cell) {
            return cell.m_type == Type::Real ? cell.m_real
                : cell.m_type == Type::Integer ? double(cell.m_count) : cell.m_decimal.toDouble();
        };
        return threeWay(asReal(*this), asReal(other));
    }
    auto asDecimal = [](const SortCell& cell) {
        return cell.m_type == Type::Decimal ? cell.m_decimal : rt::Decimal(static_cast<long long>(cell.m_count));
    };
    const rt::Decimal left = asDecimal(*this);
    const rt::Decimal right = asDecimal(other);
    // At one scale the unscaled integers decide: 1.50 and 1.75 compare as 150 and 175.
    if (left.scale() == right.scale())
        return threeWay(left.unscaled(), right.unscaled());
    return orderOf(left <=> right);
}

} // namespace rt::expr
