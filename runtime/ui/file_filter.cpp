/*
 * Reads a script's filter by position, descriptions at even places and patterns at odd ones, and
 * writes one Qt name filter for each pair that has a pattern.
 */
#include "file_filter.h"

namespace rt {

namespace {

// "*.Xls;*.csv" gives "*.Xls *.xls *.XLS *.csv *.CSV": a spelling already listed is not repeated.
QString patternsOf(const QString& patternText)
{
    QStringList patterns;
    for (const QString& part : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        for (const QString& spelling : {pattern, pattern.toLower(), pattern.toUpper()})
            if (!spelling.isEmpty() && !patterns.contains(spelling))
                patterns << spelling;
    }
    return patterns.join(QLatin1Char(' '));
}

} // namespace

// xlsx, never the older format a script may name: there is no writer of the older format here.
QString spreadsheetFileFilter()
{
    return QStringLiteral("Excel Files (*.xlsx),*.xlsx,");
}

QString spreadsheetExtension()
{
    return QStringLiteral("xlsx");
}

QStringList qtNameFilters(const QString& filter)
{
    QStringList items = filter.split(QLatin1Char(','));
    for (QString& item : items)
        item = item.trimmed();
    // Empty items go only from the end, such as the one after the last comma of "Text,*.txt,".
    // Dropping one in the middle would shift the pairs behind it.
    while (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();

    QStringList result;
    for (qsizetype i = 0; i < items.size(); i += 2) {
        // A last item without a partner serves as its own pattern: "*.txt" alone gives "*.txt
        // (*.txt *.TXT)".
        const bool hasPattern = i + 1 < items.size();
        const QString description = items.at(i);
        const QString patterns = patternsOf(hasPattern ? items.at(i + 1) : description);
        if (patterns.isEmpty())
            continue;
        result << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") + patterns
                + QLatin1Char(')');
    }
    return result;
}

} // namespace rt
