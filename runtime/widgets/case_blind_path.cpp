/*
 * Walks the path part by part from the root, building up the spelling that exists; a folder is
 * listed only when the exact name is missing from it.
 */
#include "case_blind_path.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace rt::pictures {

std::optional<QString> findCaseBlind(const QString& root, const QString& relative)
{
    QString current = root;
    for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        const QString exact = current + u'/' + part;
        // The listing below omits "..", so it could never be matched there and is taken as
        // written.
        if (part == QStringLiteral("..") || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList entries = QDir(current).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // Among entries differing only in case, the first one listed wins.
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return std::nullopt;
        current += u'/' + *match;
    }
    // A path that ends at a folder gives none, as does an empty `relative` below a root folder.
    if (!QFileInfo(current).isFile())
        return std::nullopt;
    return current;
}

} // namespace rt::pictures
