/*
 * Turns the dialog's condition rows into a filter expression and a readable label, built side by
 * side in one pass. One table pairs comparison labels with operator texts; buildFilterText uses it
 * to write operators and readFilterText, through comparisonLabel, to read them back. valueText
 * makes the compared side of a condition, and an unusable number there ends the build with its row
 * number. The spacing of operators and logic texts is part of the format shared with the reader.
 */
#include "filter_text.h"

#include "list/expr/literal_quoting.h"
#include "value/decimal.h"

#include <array>

namespace common {
namespace {

struct Comparison {
    const char* label;
    const char* op;
};

// The six plain operators are padded to six characters because readCondition cuts out exactly that
// many. The three like texts only tell the kinds apart; the expression itself gets " Like ".
constexpr std::array kComparisons{
    Comparison{"等于", "    = "},   Comparison{"不等于", "   <> "},  Comparison{"大于", "    > "},
    Comparison{"大于等于", "   >= "}, Comparison{"小于", "    < "},   Comparison{"小于等于", "   <= "},
    Comparison{"左匹配", " LLike "}, Comparison{"右匹配", " RLike "}, Comparison{"包含", " LRLike "},
};

const QString kAnd = QStringLiteral(" And ");
const QString kOr = QStringLiteral("  Or ");

// The compared value of a row: a literal, or for a number column the number; no value for a
// number column's text that is none.
std::optional<QString> valueText(const QString& filterValue, const QString& op, bool quoted)
{
    // Tested before the quoting flag, so a like pattern is quoted for a number column too. For
    // "ab" the pattern is "ab%" with LLike, "%ab" with RLike and "%ab%" with LRLike.
    if (op.contains(u"Like")) {
        const QString pattern = (op == u" RLike " || op == u" LRLike " ? QStringLiteral("%") : QString())
            + rt::expr::likeLiteral(filterValue)
            + (op == u" LLike " || op == u" LRLike " ? QStringLiteral("%") : QString());
        return rt::expr::quoteLiteral(pattern);
    }
    if (quoted)
        return rt::expr::quoteLiteral(filterValue);
    // The parsed number is written, not the typed text, so blanks around it do not reach the
    // expression.
    const std::optional<rt::Decimal> number = rt::Decimal::parse(filterValue.trimmed().toStdString());
    if (!number)
        return std::nullopt;
    return QString::fromStdString(number->toString());
}

} // namespace

QString comparisonOperator(const QString& label)
{
    const QString trimmed = label.trimmed();
    for (const Comparison& comparison : kComparisons) {
        if (trimmed == QString::fromUtf8(comparison.label))
            return QString::fromLatin1(comparison.op);
    }
    return {};
}

QString comparisonLabel(const QString& operatorText)
{
    for (const Comparison& comparison : kComparisons) {
        if (operatorText == QLatin1StringView(comparison.op))
            return QString::fromUtf8(comparison.label);
    }
    return {};
}

FilterText buildFilterText(const std::vector<FilterRow>& rows)
{
    FilterText built;
    bool filterValueMissing = false;
    bool labelPartMissing = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FilterRow& row = rows[i];
        const bool last = i + 1 == rows.size();
        if (row.column.isEmpty() || (row.logic.isEmpty() && !last))
            continue;
        const QString op = comparisonOperator(row.comparison);
        if (op.isEmpty())
            continue;
        // Four letters are enough: "char(10)" gives "char", and "datetime" is treated like "date".
        const QString kind = row.type.left(4).toLower();
        const bool formatted = !row.format.isEmpty();
        QString column = row.column;
        if (formatted)
            column = QStringLiteral("String(") + row.column + u',' + rt::expr::quoteLiteral(row.format) + u')';
        else if (kind == u"date")
            column = QStringLiteral("String(") + row.column + QStringLiteral(",'yyyy-mm-dd')");
        const QString shownOp = op.contains(u"Like") ? QStringLiteral(" Like ") : op;
        // Any logic other than " And " counts as or.
        const QString logic = row.logic.isEmpty() ? QString() : row.logic == kAnd ? kAnd : kOr;
        if (row.filterValue) {
            // A display format turns the column side into String(...), so the value must be quoted
            // as text even for a number column.
            const std::optional<QString> value = valueText(*row.filterValue, op, formatted || kind == u"char" || kind == u"date");
            // Skipped rows count in the number as well, so the dialog can go straight to that row
            // in its grid.
            if (!value)
                return FilterText{{}, {}, int(i) + 1};
            built.filter += u'(' + column + shownOp + *value + u')' + logic;
        } else {
            // Only noted here, so that later rows are still checked for an invalid number.
            filterValueMissing = true;
        }
        const QString logicLabel = logic.isEmpty() ? QString()
            : logic == kAnd                       ? QStringLiteral(" 且 ")
                                                  : QStringLiteral(" 或 ");
        if (row.heading && row.shownValue)
            built.label += *row.heading + u' ' + row.comparison.trimmed() + u' ' + *row.shownValue + logicLabel;
        else
            labelPartMissing = true;
    }
    if (filterValueMissing)
        built.filter.clear();
    if (labelPartMissing)
        built.label.clear();
    // Skipped rows at the end leave a dangling logic: "(qty    > 5) And " loses its last five
    // characters, the length of both logic texts.
    if (built.filter.endsWith(kAnd) || built.filter.endsWith(kOr))
        built.filter.chop(5);
    if (built.label.endsWith(QStringLiteral(" 且 ")) || built.label.endsWith(QStringLiteral(" 或 ")))
        built.label.chop(3);
    return built;
}

} // namespace common
