/*
 * Appends the query conditions that several consoles share to a table the caller owns. A row names
 * a field, the test that leaves it out, the SQL with its placeholder and the function giving the
 * bound value; a further test may choose between two rows for the same field.
 */
#include "console_criteria.h"

#include <utility>

namespace queries {

void addDateRange(CriteriaTable& table)
{
    table.push_back({QStringLiteral("em_1"), emptyOrZeroDate, QStringLiteral("rq >= ?"), dateValue});
    table.push_back({QStringLiteral("em_2"), emptyOrZeroDate, QStringLiteral("rq <= ?"), dateValue});
}

void addProductName(CriteriaTable& table, const QString& field, const QString& fuzzy)
{
    // Opposite tests on the tick box keep these two rows from applying together: "ab" is compared
    // either as a whole or as a contained part.
    table.push_back({field, blank, QStringLiteral("spmc = ?"), textValue, whenUnticked(fuzzy)});
    table.push_back({field, blank, QStringLiteral("spmc like ?"), containing, whenTicked(fuzzy)});
}

void addCategory(CriteriaTable& table, const QString& field, std::function<bool()> minorChosen)
{
    table.push_back({field, emptyOrNone, QStringLiteral("splbmc = ?"), textValue,
                     [minorChosen](const FieldReader&) { return minorChosen(); }});
    // The parameter is moved from here, so this row must follow the one above, which copies it.
    table.push_back({field, emptyOrNone, QStringLiteral("spdlmc like ?"), beginningWith,
                     [minorChosen = std::move(minorChosen)](const FieldReader&) { return !minorChosen(); }});
}

void addTrimmedRemark(CriteriaTable& table, const QString& field)
{
    table.push_back({field, blankOrNone, QStringLiteral("trim(bz) = ?"), trimmedValue});
}

rt::Value containingTrimmed(const FieldState& field)
{
    return QStringLiteral("%") + trimmedValue(field).toString() + QStringLiteral("%");
}

} // namespace queries
