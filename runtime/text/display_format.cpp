#include "display_format.h"

#include "date_mask.h"
#include "mask_reader.h"
#include "number_mask.h"

#include "value/date_text.h"

namespace rt::text {
namespace {

QString formatTime(const QTime& time, const QString& mask)
{
    if (!time.isValid())
        return QString();
    if (isGeneralMask(mask))
        return rt::toTimeText(time);
    // A time alone stands on the first day of 1900 for masks that also show a date.
    return DateMask(mask).format(QDate(1900, 1, 1), time);
}

QString formatText(const QString& text, const QString& mask)
{
    if (isGeneralMask(mask))
        return text;
    const std::optional<rt::DateAndTime> read = rt::parseDateAndTimeText(text);
    if (!read)
        return text;
    const DateMask dateMask(mask);
    return dateMask.hasFields() ? dateMask.format(read->date, read->time) : text;
}

} // namespace

QString formatNumber(const rt::Decimal& number, const QString& mask)
{
    return NumberMask(mask).format(number);
}

QString formatDateTime(const QDateTime& dateTime, const QString& mask)
{
    if (isGeneralMask(mask))
        return rt::toStoredText(dateTime);
    return DateMask(mask).format(dateTime);
}

QString formatDate(const QDate& date, const QString& mask)
{
    if (isGeneralMask(mask))
        return rt::toDateText(date);
    return DateMask(mask).format(date);
}

QString formatValue(const rt::Value& value, const QString& mask)
{
    switch (value.kind()) {
    case rt::Value::Kind::Null:
        return QString();
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Decimal:
    case rt::Value::Kind::Real:
        return formatNumber(value.toDecimal(), mask);
    case rt::Value::Kind::Date:
        return formatDate(value.toDate(), mask);
    case rt::Value::Kind::DateTime:
        return formatDateTime(value.toDateTime(), mask);
    case rt::Value::Kind::Time:
        return formatTime(value.toTime(), mask);
    case rt::Value::Kind::Text:
        return formatText(value.toString(), mask);
    case rt::Value::Kind::Blob:
    case rt::Value::Kind::Boolean:
        return value.toString();
    }
    return value.toString();
}

} // namespace rt::text
