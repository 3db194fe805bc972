#include "date_text_cache.h"

#include "value/date_text.h"

namespace rt::sqlite {

std::optional<QDateTime> DateTextCache::dateTime(const char* text, int length)
{
    const QByteArray key = QByteArray::fromRawData(text, length);
    const auto known = m_known.constFind(key);
    if (known != m_known.cend())
        return known.value();
    const std::optional<QDateTime> parsed = parseDateTimeText(QString::fromUtf8(text, length));
    if (m_known.size() >= kCapacity)
        m_known.clear();
    m_known.insert(QByteArray(text, length), parsed);
    return parsed;
}

} // namespace rt::sqlite
