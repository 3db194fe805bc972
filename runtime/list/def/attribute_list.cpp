/*
 * Keeps key and value pairs in a plain vector, searched from the front without regard to case.
 * Lookup, replacement and removal share that search and so act on the first match, while values()
 * walks the whole vector to collect repeats.
 */
#include "attribute_list.h"

namespace rt::list {

void AttributeList::set(const QString& key, const QString& value)
{
    const int at = find(key);
    if (at < 0)
        append(key, value);
    else
        m_items[at].second = value;
}

bool AttributeList::remove(QStringView key)
{
    const int at = find(key);
    if (at < 0)
        return false;
    // Only the first match goes, so a repeated key is still present afterwards and value() then
    // answers its next entry.
    m_items.erase(m_items.begin() + at);
    return true;
}

std::optional<QString> AttributeList::value(QStringView key) const
{
    const int at = find(key);
    if (at < 0)
        return std::nullopt;
    return m_items[at].second;
}

QString AttributeList::value(QStringView key, const QString& fallback) const
{
    return value(key).value_or(fallback);
}

QStringList AttributeList::values(QStringView key) const
{
    QStringList result;
    for (const auto& [itemKey, itemValue] : m_items) {
        if (itemKey.compare(key, Qt::CaseInsensitive) == 0)
            result.append(itemValue);
    }
    return result;
}

int AttributeList::find(QStringView key) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace rt::list
