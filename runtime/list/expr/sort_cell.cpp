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
    if (value == 0)
        value = 0;   // -0 and +0 are one number
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return (bits & 0x8000'0000'0000'0000u) ? ~bits : bits | 0x8000'0000'0000'0000u;
}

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
    std::uint64_t prefix = 0;
    for (int i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
    return prefix;
}

} // namespace

SortCell::SortCell(const rt::Value& value)
{
    switch (value.kind()) {
    case Kind::Null:
        m_type = Type::Null;
        m_rank = 0;
        break;
    case Kind::Boolean:
        m_type = Type::Boolean;
        m_rank = 1;
        m_count = value.toBool() ? 1 : 0;
        m_prefix = std::uint64_t(m_count);
        break;
    case Kind::Integer:
        m_type = Type::Integer;
        m_rank = 2;
        m_count = value.toInteger();
        m_prefix = orderedBits(double(m_count));
        m_exact = m_count > -(qint64(1) << 53) && m_count < (qint64(1) << 53);
        break;
    case Kind::Decimal:
        m_type = Type::Decimal;
        m_rank = 2;
        m_decimal = value.toDecimal();
        m_prefix = orderedBits(m_decimal.toDouble());
        m_exact = false;
        break;
    case Kind::Real:
        m_type = Type::Real;
        m_rank = 2;
        m_real = value.toReal();
        m_prefix = orderedBits(m_real);
        m_exact = false;
        break;
    case Kind::Text: {
        m_type = Type::Text;
        m_rank = 3;
        const QString text = value.toString();
        // Up to eight characters of ASCII are all in the prefix.
        const bool ascii = isAscii(text);
        m_bytes = ascii ? text.toLatin1() : rt::text::toGbkByTable(text);
        m_prefix = leadingBytes(m_bytes);
        m_exact = ascii && m_bytes.size() <= 8 && !m_bytes.contains('\0');
        m_value = value;
        break;
    }
    case Kind::Date:
        m_type = Type::DateTime;
        m_rank = 4;
        m_count = localMilliseconds(value.toDate(), QTime());
        m_prefix = signedToOrdered(m_count);
        break;
    case Kind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        m_type = Type::DateTime;
        m_rank = 4;
        m_count = localMilliseconds(dateTime.date(), dateTime.time());
        m_prefix = signedToOrdered(m_count);
        break;
    }
    case Kind::Time:
        m_type = Type::Time;
        m_rank = 5;
        m_count = value.toTime().msecsSinceStartOfDay();
        m_prefix = std::uint64_t(m_count);
        break;
    case Kind::Blob:
        m_type = Type::Other;
        m_rank = 6;
        m_value = value;
        m_exact = false;
        break;
    }
}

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
    case Type::Text: {
        const qsizetype common = std::min(m_bytes.size(), other.m_bytes.size());
        const int order = common == 0 ? 0 : std::memcmp(m_bytes.constData(), other.m_bytes.constData(), size_t(common));
        if (order != 0)
            return order < 0 ? -1 : 1;
        if (m_bytes.size() != other.m_bytes.size())
            return m_bytes.size() < other.m_bytes.size() ? -1 : 1;
        return ValueOrder::compareTexts(m_value.toString(), other.m_value.toString());
    }
    case Type::Other:
        return ValueOrder::compare(m_value, other.m_value);
    }
    return 0;
}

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
    if (left.scale() == right.scale())
        return threeWay(left.unscaled(), right.unscaled());
    return orderOf(left <=> right);
}

} // namespace rt::expr
