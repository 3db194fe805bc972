/*
 * Parses column type declarations and converts values into cells of those types. Results have two
 * distinct empty forms: no value at all means the input was refused, while a contained null is a
 * valid empty cell. Entered values go through the ordinary coercion first and then a precision
 * test, so that test sees the rounded number. Text, numbers and date values each pass through
 * their own helpers or nested switch.
 */
#include "column_type.h"

#include "text/full_width_digits.h"
#include "value/date_text.h"
#include "value/decimal.h"

#include <array>

namespace rt::list {
namespace {

// One spelling of a type: parse() finds it by name and text() by kind. When a size is required the
// bare name is refused.
struct KindName {
    ColumnType::Kind kind;
    QLatin1StringView name;
    bool sized;          // takes "(n)"
    bool sizeRequired;
};

// The names must be lower case because parse() lowers the declaration before comparing. A new kind
// needs a row here as well as its cases in holds() and coerce().
constexpr std::array kKindNames{
    KindName{ColumnType::Kind::Char, QLatin1StringView("char"), true, true},
    KindName{ColumnType::Kind::Long, QLatin1StringView("long"), false, false},
    KindName{ColumnType::Kind::Integer, QLatin1StringView("integer"), false, false},
    KindName{ColumnType::Kind::Decimal, QLatin1StringView("decimal"), true, false},
    KindName{ColumnType::Kind::Number, QLatin1StringView("number"), false, false},
    KindName{ColumnType::Kind::Real, QLatin1StringView("real"), false, false},
    KindName{ColumnType::Kind::Date, QLatin1StringView("date"), false, false},
    KindName{ColumnType::Kind::DateTime, QLatin1StringView("datetime"), false, false},
    KindName{ColumnType::Kind::Time, QLatin1StringView("time"), false, false},
};

// The largest char limit a definition may declare; far above any column of the schema.
constexpr int kMaxCharLimit = 32767;

std::optional<rt::Decimal> numberOfText(const QString& text)
{
    // A number typed in an input method's full-width mode reads as the same number.
    return rt::Decimal::parse(rt::text::numberInHalfWidth(text).trimmed().toStdString());
}

// The number behind a value, or none for null, dates, times and text that does not parse. Booleans
// count as numbers, so a numeric column accepts them.
std::optional<rt::Decimal> numberOf(const rt::Value& value)
{
    switch (value.kind()) {
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Decimal:
    case rt::Value::Kind::Boolean: return value.toDecimal();
    case rt::Value::Kind::Real: return rt::Decimal::fromShortestDouble(value.toReal());
    case rt::Value::Kind::Text: return numberOfText(value.toString());
    default: return std::nullopt;
    }
}

bool isBlankText(const rt::Value& value)
{
    return value.kind() == rt::Value::Kind::Text && value.toString().trimmed().isEmpty();
}

// Integers are only range-checked; every other kind goes through a decimal. The bounds are
// inclusive.
std::optional<rt::Value> wholeNumber(const rt::Value& value, qint64 low, qint64 high)
{
    if (value.kind() == rt::Value::Kind::Integer) {
        const qint64 number = value.toInteger();
        if (number < low || number > high)
            return std::nullopt;
        return rt::Value(number);
    }
    const std::optional<rt::Decimal> number = numberOf(value);
    if (!number)
        return std::nullopt;
    // Rounding comes before the range test, so for an integer column 32767.4 is accepted as 32767
    // but 32767.6 becomes 32768 and is refused. Testing the range first also keeps the later
    // conversion to 64 bits from overflowing.
    const rt::Decimal whole = number->rounded(0);
    if (whole < rt::Decimal((long long)low) || whole > rt::Decimal((long long)high))
        return std::nullopt;
    return rt::Value(qint64(whole.toLongLong()));
}

} // namespace

std::optional<ColumnType> ColumnType::parse(QStringView text)
{
    // Spaces and case are dropped first, so "Decimal ( 2 )" is read as "decimal(2)".
    const QString declared = text.trimmed().toString().toLower().remove(u' ');
    const qsizetype open = declared.indexOf(u'(');
    const QString name = open < 0 ? declared : declared.left(open);
    for (const KindName& entry : kKindNames) {
        if (name != entry.name)
            continue;
        if (open < 0)
            return entry.sizeRequired ? std::nullopt : std::optional(ColumnType(entry.kind));
        // Refuses a size on a type that takes none, as in "long(4)", and a size left unclosed, as
        // in "char(30".
        if (!entry.sized || !declared.endsWith(u')'))
            return std::nullopt;
        bool ok = false;
        // The length leaves out the name and both brackets: in "char(30)" the bracket is at 4 and
        // the text is 8 long, so 8 - 4 - 2 = 2 characters are read. Empty brackets fail the
        // conversion.
        const int size = declared.mid(open + 1, declared.size() - open - 2).toInt(&ok);
        if (!ok || size < 0)
            return std::nullopt;
        if (entry.kind == Kind::Char && (size < 1 || size > kMaxCharLimit))
            return std::nullopt;
        if (entry.kind == Kind::Decimal && size > rt::Decimal::kMaxScale)
            return std::nullopt;
        return ColumnType(entry.kind, size);
    }
    return std::nullopt;
}

bool ColumnType::isNumeric() const
{
    return m_kind == Kind::Long || m_kind == Kind::Integer || m_kind == Kind::Decimal
        || m_kind == Kind::Number || m_kind == Kind::Real;
}

QString ColumnType::text() const
{
    for (const KindName& entry : kKindNames) {
        if (entry.kind != m_kind)
            continue;
        QString result = entry.name;
        // A decimal of scale 0 is written without brackets, which parse() reads back as scale 0.
        if (m_kind == Kind::Char || (m_kind == Kind::Decimal && m_size > 0))
            result += u'(' + QString::number(m_size) + u')';
        return result;
    }
    return {};
}

bool ColumnType::holds(const rt::Value& value) const
{
    using VK = rt::Value::Kind;
    switch (value.kind()) {
    case VK::Null: return true;
    case VK::Text: return m_kind == Kind::Char;
    case VK::Integer: {
        const qint64 number = value.toInteger();
        return (m_kind == Kind::Long && number >= INT32_MIN && number <= INT32_MAX)
            || (m_kind == Kind::Integer && number >= INT16_MIN && number <= INT16_MAX);
    }
    // The scale must match exactly: 1.5 is not yet a cell of decimal(2), and coerce() has to bring
    // it to 1.50.
    case VK::Decimal: return m_kind == Kind::Number || (m_kind == Kind::Decimal && value.toDecimal().scale() == m_size);
    case VK::Real: return m_kind == Kind::Real;
    case VK::Date: return m_kind == Kind::Date;
    case VK::DateTime: return m_kind == Kind::DateTime;
    case VK::Time: return m_kind == Kind::Time;
    default: return false;
    }
}

bool ColumnType::fitsStoredPrecision(const rt::Value& value) const
{
    if (m_kind != Kind::Decimal || value.isNull())
        return true;
    // Taking the absolute value keeps a minus sign from being counted as a digit.
    const rt::Decimal whole = value.toDecimal().abs().truncated(0);
    // A zero before the point uses no digit, so 0.75 counts 0 whole digits and 1234.56 counts 4.
    // At scale 2 the limit is 15 - 2 = 13.
    const int wholeDigits = whole.isZero() ? 0 : int(whole.toString().size());
    return wholeDigits <= kStoredDigits - m_size;
}

std::optional<rt::Value> ColumnType::coerceEntered(const rt::Value& value) const
{
    // Rounding can add a digit: in decimal(2), 9999999999999.995 becomes 10000000000000.00, whose
    // 14 whole digits exceed the 13 allowed. Null passes the precision test and stays null.
    std::optional<rt::Value> entered = coerce(value);
    if (entered && !fitsStoredPrecision(*entered))
        entered.reset();
    return entered;
}

std::optional<rt::Value> ColumnType::coerce(const rt::Value& value) const
{
    if (value.isNull())
        return rt::Value();
    // This must come before the blank test, so that an empty string stays text in a char column
    // while it becomes null in the others.
    if (m_kind == Kind::Char)
        return value.kind() == rt::Value::Kind::Text ? value : rt::Value(value.toString());
    // A field emptied by the operator is no value, whatever the column's type.
    if (isBlankText(value))
        return rt::Value();

    switch (m_kind) {
    case Kind::Long: return wholeNumber(value, INT32_MIN, INT32_MAX);
    case Kind::Integer: return wholeNumber(value, INT16_MIN, INT16_MAX);
    case Kind::Decimal: {
        // A double is converted with the column's scale given directly; other kinds become an
        // exact number first and are rounded below, so the text "2.345" gives 2.35 at scale 2.
        const std::optional<rt::Decimal> number = value.kind() == rt::Value::Kind::Real
            ? rt::Decimal::fromDouble(value.toReal(), m_size)
            : numberOf(value);
        if (!number)
            return std::nullopt;
        return rt::Value(number->rounded(m_size));
    }
    // Unlike a decimal column, no rounding is applied here.
    case Kind::Number: {
        const std::optional<rt::Decimal> number = numberOf(value);
        if (!number)
            return std::nullopt;
        return rt::Value(*number);
    }
    case Kind::Real: {
        if (value.kind() == rt::Value::Kind::Real)
            return value;
        const std::optional<rt::Decimal> number = numberOf(value);
        if (!number)
            return std::nullopt;
        return rt::Value(number->toDouble());
    }
    case Kind::Date: {
        switch (value.kind()) {
        case rt::Value::Kind::Date: return value;
        // The time of day is dropped, so two moments of one day give equal cells.
        case rt::Value::Kind::DateTime: return rt::Value(value.toDateTime().date());
        case rt::Value::Kind::Text: {
            const std::optional<QDate> date = rt::parseDateText(value.toString().trimmed());
            return date ? std::optional(rt::Value(*date)) : std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    case Kind::DateTime: {
        switch (value.kind()) {
        case rt::Value::Kind::DateTime: return value;
        // The day's first valid moment is used, normally midnight, so converting back to a date
        // gives the same day.
        case rt::Value::Kind::Date: return rt::Value(value.toDate().startOfDay());
        case rt::Value::Kind::Text: {
            const std::optional<QDateTime> moment = rt::parseDateTimeText(value.toString().trimmed());
            return moment ? std::optional(rt::Value(*moment)) : std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    case Kind::Time: {
        switch (value.kind()) {
        case rt::Value::Kind::Time: return value;
        case rt::Value::Kind::DateTime: return rt::Value(value.toDateTime().time());
        case rt::Value::Kind::Text: {
            const QString text = value.toString().trimmed();
            std::optional<QTime> time = rt::parseTimeText(text);
            if (!time) {
                // A time column read from the database may come as a stored date-time text.
                if (const std::optional<rt::DateAndTime> moment = rt::parseDateAndTimeText(text))
                    time = moment->time;
            }
            return time ? std::optional(rt::Value(*time)) : std::nullopt;
        }
        default: return std::nullopt;
        }
    }
    // Char has already returned above; the case keeps the switch complete over the kinds.
    case Kind::Char: break;
    }
    return std::nullopt;
}

} // namespace rt::list
