#include "sort_cell.h"

#include "text/gbk.h"
#include "value_order.h"

namespace rt::expr {

namespace {

using Kind = rt::Value::Kind;

template <class T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Local date and time as one count, so a date sorts as the start of its day.
qint64 localMilliseconds(const QDate& date, const QTime& time)
{
    return date.toJulianDay() * 86'400'000 + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

} // namespace

SortCell::SortCell(const rt::Value& value)
{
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
    case Kind::Text:
        m_type = Type::Text;
        m_bytes = rt::text::toGbk(value.toString());
        m_value = value;
        break;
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

int SortCell::rank() const
{
    switch (m_type) {
    case Type::Null: return 0;
    case Type::Boolean: return 1;
    case Type::Integer:
    case Type::Decimal:
    case Type::Real: return 2;
    case Type::Text: return 3;
    case Type::DateTime: return 4;
    case Type::Time: return 5;
    case Type::Other: return 6;
    }
    return 7;
}

int SortCell::compare(const SortCell& other) const
{
    if (m_type == other.m_type) {
        switch (m_type) {
        case Type::Null: return 0;
        case Type::Boolean:
        case Type::Integer:
        case Type::DateTime:
        case Type::Time: return threeWay(m_count, other.m_count);
        case Type::Decimal: {
            const auto order = m_decimal <=> other.m_decimal;
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        case Type::Real: return threeWay(m_real, other.m_real);
        case Type::Text: {
            const int order = m_bytes.compare(other.m_bytes);
            if (order != 0)
                return order < 0 ? -1 : 1;
            return ValueOrder::compareTexts(m_value.toString(), other.m_value.toString());
        }
        case Type::Other: return ValueOrder::compare(m_value, other.m_value);
        }
    }
    const int leftRank = rank();
    const int rightRank = other.rank();
    if (leftRank != rightRank)
        return leftRank < rightRank ? -1 : 1;
    // Numbers of different kinds.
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
    const auto order = asDecimal(*this) <=> asDecimal(other);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace rt::expr
