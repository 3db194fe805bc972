/*
 * Converts a variant cell to whichever type the caller asks for, choosing the rule by the
 * alternative it holds. Conversions don't fail: what has no sensible reading becomes zero, false,
 * or an empty or invalid object, so a caller who must tell null from zero has to ask isNull()
 * first. Text on its way to a number or a truth value goes through Decimal, so these conversions
 * agree on what counts as a number.
 */
#include "value.h"

#include "date_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rt {
namespace {

// Merges several lambdas into one visitor. The using line puts their call operators into one
// overload set; without it, calls would be ambiguous between the bases. A plain handler wins over
// a const auto& one on an equal match, so the generic handlers below take only the remaining
// alternatives.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

QString shortestText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // The shortest text that reads back as the same double, in plain digits without an
    // exponent, so that Decimal::parse reads it too.
    char buffer[400];
    // Fixed notation can be long: the largest double has 309 digits, and the smallest ones need
    // over 320 places after the point. The buffer has room for both.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

std::optional<Decimal> decimalOfText(const QString& text)
{
    return Decimal::parse(text.toStdString());
}

qint64 saturatedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // The literal is 2^63 as a double, one above the largest qint64. Converting a double outside
    // the integer's range is undefined, so both ends are caught before the cast.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

} // namespace

Value::Kind Value::kind() const
{
    // The variant's index is cast straight to Kind, so the enumerators and the variant's
    // alternatives must stay in the same order. A new type has to be added at the same place in
    // both.
    return Kind(m_data.index());
}

bool Value::isNumber() const
{
    // Goes by the stored kind alone: the text "12" is not a number here, though toInteger() reads
    // it as 12.
    const Kind k = kind();
    return k == Kind::Integer || k == Kind::Decimal || k == Kind::Real || k == Kind::Boolean;
}

QString Value::toString() const
{
    return std::visit(
        Overloaded{
            [](std::monostate) { return QString(); },
            [](qint64 v) { return QString::number(v); },
            [](const PackedDecimal& v) { return QString::fromStdString(v.unpack().toString()); },
            [](double v) { return shortestText(v); },
            [](const QString& v) { return v; },
            [](const QDate& v) { return toDateText(v); },
            [](const QDateTime& v) { return toStoredText(v); },
            [](const QTime& v) { return toTimeText(v); },
            [](const QByteArray& v) { return QString::fromUtf8(v); },
            [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); },
        },
        m_data);
}

qint64 Value::toInteger() const
{
    return std::visit(
        Overloaded{
            [](qint64 v) { return v; },
            [](const PackedDecimal& v) { return qint64(v.unpack().toLongLong()); },
            [](double v) { return saturatedInteger(v); },
            [](const QString& v) {
                // "12.7" is parsed as a decimal and then truncated, giving 12; "1e3" gives 1000.
                const std::optional<Decimal> number = decimalOfText(v);
                return number ? qint64(number->toLongLong()) : qint64(0);
            },
            [](bool v) { return qint64(v ? 1 : 0); },
            [](const auto&) { return qint64(0); },
        },
        m_data);
}

Decimal Value::toDecimal() const
{
    return std::visit(
        Overloaded{
            [](qint64 v) { return Decimal((long long)v); },
            [](const PackedDecimal& v) { return v.unpack(); },
            [](double v) { return Decimal::fromShortestDouble(v); },
            [](const QString& v) { return decimalOfText(v).value_or(Decimal()); },
            [](bool v) { return Decimal(v ? 1 : 0); },
            [](const auto&) { return Decimal(); },
        },
        m_data);
}

double Value::toReal() const
{
    return std::visit(
        Overloaded{
            [](qint64 v) { return double(v); },
            [](const PackedDecimal& v) { return v.unpack().toDouble(); },
            [](double v) { return v; },
            [](const QString& v) {
                const std::optional<Decimal> number = decimalOfText(v);
                return number ? number->toDouble() : 0.0;
            },
            [](bool v) { return v ? 1.0 : 0.0; },
            [](const auto&) { return 0.0; },
        },
        m_data);
}

QDate Value::toDate() const
{
    // An invalid QDate stands for null, unreadable text and kinds that hold no date alike.
    return std::visit(
        Overloaded{
            [](const QDate& v) { return v; },
            [](const QDateTime& v) { return v.date(); },
            [](const QString& v) { return parseDateText(v).value_or(QDate()); },
            [](const auto&) { return QDate(); },
        },
        m_data);
}

QDateTime Value::toDateTime() const
{
    return std::visit(
        Overloaded{
            [](const QDate& v) { return v.isValid() ? QDateTime(v, QTime(0, 0)) : QDateTime(); },
            [](const QDateTime& v) { return v; },
            [](const QString& v) { return parseDateTimeText(v).value_or(QDateTime()); },
            [](const auto&) { return QDateTime(); },
        },
        m_data);
}

QTime Value::toTime() const
{
    return std::visit(
        Overloaded{
            [](const QTime& v) { return v; },
            [](const QDateTime& v) { return v.time(); },
            [](const QDate& v) { return v.isValid() ? QTime(0, 0) : QTime(); },
            [](const QString& v) {
                // A bare time is tried first; only when that fails is the text read as a date with
                // a time, of which the time part is kept.
                if (const std::optional<QTime> time = parseTimeText(v))
                    return *time;
                const std::optional<DateAndTime> dateTime = parseDateAndTimeText(v);
                return dateTime ? dateTime->time : QTime();
            },
            [](const auto&) { return QTime(); },
        },
        m_data);
}

QByteArray Value::toBlob() const
{
    // Only text and blobs have bytes to give; a number or date yields an empty array, not its
    // text.
    return std::visit(
        Overloaded{
            [](const QByteArray& v) { return v; },
            [](const QString& v) { return v.toUtf8(); },
            [](const auto&) { return QByteArray(); },
        },
        m_data);
}

bool Value::toBool() const
{
    return std::visit(
        Overloaded{
            [](bool v) { return v; },
            [](qint64 v) { return v != 0; },
            [](const PackedDecimal& v) { return !v.unpack().isZero(); },
            [](double v) { return v != 0.0; },
            [](const QString& v) {
                // Besides "true" in any case, text counts as true only when it is a nonzero
                // number: "2" is true, "0.0" and "yes" are false.
                if (v.trimmed().compare(u"true", Qt::CaseInsensitive) == 0)
                    return true;
                const std::optional<Decimal> number = decimalOfText(v);
                return number && !number->isZero();
            },
            [](const auto&) { return false; },
        },
        m_data);
}

static_assert(sizeof(Value) == 32, "a value is held once per cell of every row");

bool Value::operator==(const Value& other) const
{
    // The variant compares the kind first, so Integer 1 differs from Decimal 1, while decimals 1.5
    // and 1.50 are equal. A Real NaN is not equal even to itself.
    return m_data == other.m_data;
}

} // namespace rt
