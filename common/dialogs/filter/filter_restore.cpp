/*
 * Parses a filter expression back into condition rows, the inverse of buildFilterText.
 * readFilterText walks the text with one position, at, which readCondition moves past each
 * bracketed condition and the loop then moves past the joining logic. Operator labels come from
 * comparisonLabel, so the accepted operators follow the table behind that function. A condition
 * that does not parse makes the whole result empty, so callers get no partial list.
 */
#include "filter_restore.h"

#include "filter_text.h"

#include "list/expr/literal_quoting.h"

namespace common {
namespace {

bool isNameCharacter(QChar c)
{
    // A blank, comma or bracket ends the name, which is how readCondition finds where the operator
    // or the display format begins.
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u'#';
}

// Whether the last character of `pattern` is escaped: an odd run of backslashes before it.
bool escapedAtEnd(QStringView pattern)
{
    // In "a\%" one backslash precedes the percent, so it is literal; in "a\\%" the two form an
    // escaped backslash and the percent stays a wildcard.
    qsizetype backslashes = 0;
    for (qsizetype at = pattern.size() - 2; at >= 0 && pattern[at] == u'\\'; --at)
        ++backslashes;
    return backslashes % 2 == 1;
}

// Reads one condition "(…)" at `at`, moving `at` past it.
std::optional<RestoredCondition> readCondition(QStringView text, qsizetype& at)
{
    if (at >= text.size() || text[at] != u'(')
        return std::nullopt;
    ++at;
    RestoredCondition condition;
    const QLatin1StringView string("String(");
    const bool formatted = text.mid(at).startsWith(string);
    if (formatted)
        at += string.size();
    const qsizetype nameStart = at;
    while (at < text.size() && isNameCharacter(text[at]))
        ++at;
    condition.column = text.mid(nameStart, at - nameStart).toString();
    if (condition.column.isEmpty())
        return std::nullopt;
    if (formatted) {
        if (at >= text.size() || text[at] != u',')
            return std::nullopt;
        qsizetype length = 0;
        // The format is read only to find its end, as a RestoredCondition does not carry it.
        // Reading it as a literal keeps a bracket or comma inside the format from ending it early.
        if (!rt::expr::readLiteral(text.mid(at + 1), &length))
            return std::nullopt;
        at += 1 + length;
        if (at >= text.size() || text[at] != u')')
            return std::nullopt;
        ++at;
    }
    // Every operator text is six characters, " Like " too.
    const QString op = text.mid(at, 6).toString();
    // With fewer than six characters left this passes the end, but the shortened operator then
    // matches no label and the condition is refused.
    at += 6;
    const bool like = op == u" Like ";
    if (!like && comparisonLabel(op).isEmpty())
        return std::nullopt;
    if (at < text.size() && (text[at] == u'\'' || text[at] == u'"')) {
        qsizetype length = 0;
        const std::optional<QString> literal = rt::expr::readLiteral(text.mid(at), &length);
        if (!literal)
            return std::nullopt;
        at += length;
        condition.value = *literal;
    } else if (!like) {
        // An unquoted value is a number, so it runs to the closing bracket.
        const qsizetype valueStart = at;
        while (at < text.size() && text[at] != u')')
            ++at;
        condition.value = text.mid(valueStart, at - valueStart).toString();
    } else {
        return std::nullopt;
    }
    if (at >= text.size() || text[at] != u')')
        return std::nullopt;
    ++at;
    if (!like) {
        condition.comparison = comparisonLabel(op);
        return condition;
    }
    QStringView pattern = condition.value;
    // "abc%" gives 左匹配, "%abc" 右匹配 and "%abc%" 包含, each with the value "abc". A pattern without an
    // outer wildcard is refused below, since buildFilterText writes at least one.
    const bool leading = pattern.startsWith(u'%');
    if (leading)
        pattern = pattern.mid(1);
    // A lone "%" (an empty value) matches like 包含, whichever like wrote it.
    const bool trailing = (leading && pattern.isEmpty()) || (pattern.endsWith(u'%') && !escapedAtEnd(pattern));
    if (trailing)
        pattern.chop(1);
    const std::optional<QString> matched = rt::expr::likePatternText(pattern);
    if (!matched || (!leading && !trailing))
        return std::nullopt;
    condition.value = *matched;
    condition.comparison = comparisonLabel(leading && trailing ? QStringLiteral(" LRLike ")
                                           : leading          ? QStringLiteral(" RLike ")
                                                              : QStringLiteral(" LLike "));
    return condition;
}

} // namespace

std::optional<std::vector<RestoredCondition>> readFilterText(QStringView filter)
{
    std::vector<RestoredCondition> conditions;
    qsizetype at = 0;
    while (at < filter.size()) {
        std::optional<RestoredCondition> condition = readCondition(filter, at);
        if (!condition)
            return std::nullopt;
        for (const QString logic : {QStringLiteral(" And "), QStringLiteral("  Or ")}) {
            if (filter.mid(at).startsWith(logic)) {
                condition->logic = logic;
                at += logic.size();
            }
        }
        // Taken before the move below, which leaves the condition's logic unspecified.
        const bool joined = !condition->logic.isEmpty();
        conditions.push_back(std::move(*condition));
        // A logic with nothing after it is refused; buildFilterText cuts such an ending off.
        if (joined && at >= filter.size())
            return std::nullopt;
    }
    return conditions;
}

} // namespace common
