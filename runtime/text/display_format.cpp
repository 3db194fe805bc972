/*
 * Chooses by a value's kind which reading of a mask applies and passes the value to it. The
 * templates hold that choice once for two kinds of mask: formatValue passes a MaskReadOnDemand,
 * which parses when asked, and DisplayFormat passes itself, parsed in its constructor. Both must
 * therefore offer isGeneral, number, date and text.
 */
#include "display_format.h"

#include "mask_reader.h"

#include "value/date_text.h"

namespace rt::text {
namespace {

// A mask read afresh as each value needs it, the way DisplayFormat gives it read
// once: formatValue takes a mask per value and reads only the part that applies.
class MaskReadOnDemand {
public:
    explicit MaskReadOnDemand(const QString& mask) : m_mask(mask) {}

    bool isGeneral() const { return isGeneralMask(m_mask); }
    // Each call of these three parses the mask again, so a caller that needs a result twice should
    // hold on to it.
    NumberMask number() const { return NumberMask(m_mask); }
    DateMask date() const { return DateMask(m_mask); }
    StringMask text() const { return StringMask(m_mask); }

private:
    // A reference, so the mask must outlive this object; here it lives no longer than the call it
    // is an argument of.
    const QString& m_mask;
};

template <class Mask>
QString formattedDateTime(const QDateTime& dateTime, const Mask& mask)
{
    return mask.isGeneral() ? rt::toStoredText(dateTime) : mask.date().format(dateTime);
}

template <class Mask>
QString formattedDate(const QDate& date, const Mask& mask)
{
    // A plain date counts as midnight, so the hours of a mask print as 0.
    return mask.isGeneral() ? rt::toDateText(date) : mask.date().format(date);
}

template <class Mask>
QString formattedTime(const QTime& time, const Mask& mask)
{
    // Checked before the general mask, so that an invalid time is "" under either kind of mask.
    if (!time.isValid())
        return QString();
    if (mask.isGeneral())
        return rt::toTimeText(time);
    // A time alone stands on the first day of 1900 for masks that also show a date.
    return mask.date().format(QDate(1900, 1, 1), time);
}

template <class Mask>
QString formattedText(const QString& text, const Mask& mask)
{
    // Returned before any parsing, so text that holds a date also stays exactly as it was stored.
    if (mask.isGeneral())
        return text;
    const std::optional<rt::DateAndTime> read = rt::parseDateAndTimeText(text);
    if (read) {
        // Binds to the mask DisplayFormat holds, or extends the life of the temporary that
        // MaskReadOnDemand returns. Either way one reading serves both hasFields and format.
        const auto& dateMask = mask.date();
        if (dateMask.hasFields())
            return dateMask.format(read->date, read->time);
    }
    // Reached by text that is no date, and by a date when the mask has no date field.
    return mask.text().format(text);
}

template <class Mask>
QString formatted(const rt::Value& value, const Mask& mask)
{
    switch (value.kind()) {
    case rt::Value::Kind::Null:
        return QString();
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Decimal:
    case rt::Value::Kind::Real:
        // There is no isGeneral test here as for the other kinds: the number mask gets the general
        // mask as well.
        return mask.number().format(value.toDecimal());
    case rt::Value::Kind::Date:
        return formattedDate(value.toDate(), mask);
    case rt::Value::Kind::DateTime:
        return formattedDateTime(value.toDateTime(), mask);
    case rt::Value::Kind::Time:
        return formattedTime(value.toTime(), mask);
    case rt::Value::Kind::Text:
        return formattedText(value.toString(), mask);
    // The mask has no effect on these two kinds.
    case rt::Value::Kind::Blob:
    case rt::Value::Kind::Boolean:
        return value.toString();
    }
    // Reached only by a kind that the switch does not name.
    return value.toString();
}

} // namespace

QString formatNumber(const rt::Decimal& number, const QString& mask)
{
    return NumberMask(mask).format(number);
}

QString formatDateTime(const QDateTime& dateTime, const QString& mask)
{
    return formattedDateTime(dateTime, MaskReadOnDemand(mask));
}

QString formatDate(const QDate& date, const QString& mask)
{
    return formattedDate(date, MaskReadOnDemand(mask));
}

QString formatValue(const rt::Value& value, const QString& mask)
{
    return formatted(value, MaskReadOnDemand(mask));
}

// Reads the mask in all three ways up front, since the kinds of the values to come are not known
// yet.
DisplayFormat::DisplayFormat(const QString& mask)
    : m_general(isGeneralMask(mask)), m_number(mask), m_date(mask), m_text(mask)
{
}

QString DisplayFormat::format(const rt::Value& value) const
{
    return formatted(value, *this);
}

} // namespace rt::text
