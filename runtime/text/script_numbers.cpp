#include "script_numbers.h"

#include "value/number_text.h"

namespace rt::text {
namespace {

// The whole part of the number modulo 2^64; any narrower wrap is its low bits.
quint64 wholePartModulo64(const rt::NumberText& number)
{
    const long long wholeDigits = qint64(number.digits.size()) - number.scale;
    quint64 value = 0;
    for (long long i = 0; i < std::min<long long>(wholeDigits, qint64(number.digits.size())); ++i)
        value = value * 10 + quint64(number.digits[size_t(i)] - '0');
    // Each trailing zero multiplies by 10 = 2·5; after 64 of them no low bit is left.
    for (long long zeros = std::min<long long>(-number.scale, 64); zeros > 0; --zeros)
        value *= 10;
    return number.negative ? quint64(0) - value : value;
}

std::optional<quint64> wrappedWholePart(const QString& text)
{
    const std::optional<rt::NumberText> number = rt::NumberText::scan(text.toStdString());
    if (!number)
        return std::nullopt;
    return wholePartModulo64(*number);
}

} // namespace

bool isNumber(const QString& text)
{
    return rt::NumberText::scan(text.toStdString()).has_value();
}

qint16 toInteger(const QString& text)
{
    return qint16(quint16(wrappedWholePart(text).value_or(0)));
}

qint32 toLong(const QString& text)
{
    return qint32(quint32(wrappedWholePart(text).value_or(0)));
}

rt::Decimal toDec(const QString& text)
{
    return rt::Decimal::parse(text.toStdString()).value_or(rt::Decimal());
}

} // namespace rt::text
