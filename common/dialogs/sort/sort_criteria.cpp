/*
 * Converts a list's sort text to keys and back, keeping the keys' order both ways.
 */
#include "sort_criteria.h"

#include <QStringList>

namespace common {

std::vector<SortKey> readSortCriteria(const QString& criteria)
{
    std::vector<SortKey> keys;
    for (const QString& part : criteria.split(u',', Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        bool ascending = true;
        // The last word is a direction only when a name stands before it: "sl D" gives sl
        // descending, while "D" alone is a column named D, ascending.
        if (words.size() > 1 && (words.last().compare(u"A", Qt::CaseInsensitive) == 0
                                 || words.last().compare(u"D", Qt::CaseInsensitive) == 0)) {
            ascending = words.takeLast().compare(u"A", Qt::CaseInsensitive) == 0;
        }
        keys.push_back({words.join(u' '), ascending});
    }
    return keys;
}

QString sortCriteriaText(const std::vector<SortKey>& keys)
{
    QStringList parts;
    for (const SortKey& key : keys)
        parts << key.column + (key.ascending ? QStringLiteral(" A") : QStringLiteral(" D"));
    return parts.join(u',');
}

} // namespace common
