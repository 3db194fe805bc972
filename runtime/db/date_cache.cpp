/*
 * Answers date lookups from three maps and fills them on a miss. The lookups do not check the time
 * zone themselves, so forgetOnZoneChange has to run before reads that may follow a change of zone.
 */
#include "date_cache.h"

#include "value/date_text.h"

#include <QTimeZone>

namespace rt::sqlite {

template <class T, class Parse>
std::optional<T> DateCache::remembered(Known<T>& known, const char* text, int length, Parse parse)
{
    const std::string_view key(text, size_t(length));
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    // A text that does not parse is stored too, as an empty optional, so it is parsed only once
    // while remembered.
    const std::optional<T> parsed = parse(QString::fromUtf8(text, length));
    if (known.size() >= size_t(kCapacity))
        known.clear();
    // The key views the caller's buffer; emplace builds an owned std::string from it, so the entry
    // outlives that buffer.
    known.emplace(key, parsed);
    return parsed;
}

std::optional<QDateTime> DateCache::dateTime(const char* text, int length)
{
    return remembered(m_dateTimes, text, length, [](const QString& read) { return parseDateTimeText(read); });
}

std::optional<QDate> DateCache::date(const char* text, int length)
{
    return remembered(m_dates, text, length, [](const QString& read) { return parseDateText(read); });
}

QDateTime DateCache::startOfDay(QDate day)
{
    const qint64 key = day.toJulianDay();
    if (const auto known = m_startsOfDays.constFind(key); known != m_startsOfDays.cend())
        return *known;
    if (m_startsOfDays.size() >= kCapacity)
        m_startsOfDays.clear();
    return *m_startsOfDays.insert(key, day.startOfDay());
}

void DateCache::forgetOnZoneChange()
{
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone == m_zone)
        return;
    clear();
    m_zone = zone;
}

// Leaves m_zone alone, since the zone last seen still holds for whatever is remembered next.
void DateCache::clear()
{
    m_dateTimes.clear();
    m_dates.clear();
    m_startsOfDays.clear();
}

bool DateCache::isEmpty() const
{
    return m_dateTimes.empty() && m_dates.empty() && m_startsOfDays.isEmpty();
}

} // namespace rt::sqlite
