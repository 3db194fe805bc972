#include "date_text_cache.h"

#include "value/date_text.h"

namespace rt::sqlite {

std::optional<QDateTime> DateTextCache::dateTime(const char* text, int length)
{
    const std::string_view key(text, size_t(length));
    const auto known = m_known.find(key);
    if (known != m_known.end())
        return known->second;
    const std::optional<QDateTime> parsed = parseDateTimeText(QString::fromUtf8(text, length));
    if (m_known.size() >= kCapacity)
        m_known.clear();
    m_known.emplace(key, parsed);
    return parsed;
}

} // namespace rt::sqlite
