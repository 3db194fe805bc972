/*
 * Splits a mask's range text at the tilde and keeps both sides as text, which dates or numbers
 * then read in the kind the caller asks for.
 */
#include "spin_range.h"

#include "value/date_text.h"

namespace rt::widgets {

std::optional<SpinRange> SpinRange::parse(QStringView text)
{
    // The first "~" divides: "1 ~ 500" gives "1" and "500", while "~500" has an empty side and
    // gives none.
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde < 0)
        return std::nullopt;
    const QString low = text.left(tilde).trimmed().toString();
    const QString high = text.mid(tilde + 1).trimmed().toString();
    if (low.isEmpty() || high.isEmpty())
        return std::nullopt;
    return SpinRange(low, high);
}

std::optional<std::pair<QDate, QDate>> SpinRange::dates() const
{
    const auto low = rt::parseDateText(m_low);
    const auto high = rt::parseDateText(m_high);
    if (!low || !high || *low > *high)
        return std::nullopt;
    return std::pair{*low, *high};
}

std::optional<std::pair<rt::Decimal, rt::Decimal>> SpinRange::numbers() const
{
    const auto low = rt::Decimal::parse(m_low.toStdString());
    const auto high = rt::Decimal::parse(m_high.toStdString());
    // Equal ends pass, so "5~5" is a range of one value.
    if (!low || !high || *low > *high)
        return std::nullopt;
    return std::pair{*low, *high};
}

} // namespace rt::widgets
