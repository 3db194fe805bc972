/*
 * Remembers what stored date texts parse to, date-times and dates in separate maps, because one
 * text can be asked for as either.
 */
#include "date_text_cache.h"

#include "value/date_text.h"

namespace rt::sqlite {

template <class T, class Parse>
std::optional<T> DateTextCache::remembered(Known<T>& known, const char* text, int length, Parse parse)
{
    const std::string_view key(text, size_t(length));
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    // Failed parses are remembered as well. A full map is emptied before the new entry goes in, so
    // it never exceeds kCapacity.
    const std::optional<T> parsed = parse(QString::fromUtf8(text, length));
    if (known.size() >= kCapacity)
        known.clear();
    known.emplace(key, parsed);
    return parsed;
}

std::optional<QDateTime> DateTextCache::dateTime(const char* text, int length)
{
    return remembered(m_dateTimes, text, length, [](const QString& read) { return parseDateTimeText(read); });
}

std::optional<QDate> DateTextCache::date(const char* text, int length)
{
    return remembered(m_dates, text, length, [](const QString& read) { return parseDateText(read); });
}

} // namespace rt::sqlite
