/*
 * Adds a condition to a SELECT by cutting the original text at offsets taken from its tokens, so
 * the parts that are kept retain their own spelling. SqlMainQuery::read supplies the tokens
 * outside parentheses, and one scan over them finds the end of WHERE and the start of the first
 * later clause. The result is then joined from those pieces, with the condition between them.
 */
#include "query_condition.h"

#include "sql_main_query.h"

#include <algorithm>

namespace rt::list {
namespace {

// Whether the text from the last token before `position` up to it holds a line comment, which
// would swallow whatever is put after it on the same line.
bool lineCommentBefore(const SqlMainQuery& query, QStringView sql, qsizetype position)
{
    // Only the gap after the last token is searched, so a "--" inside a quoted literal does not
    // count.
    qsizetype end = 0;
    for (const SqlToken& token : query.tokens) {
        if (token.end <= position)
            end = std::max(end, token.end);
    }
    return sql.mid(end, position - end).contains(u"--");
}

} // namespace

std::optional<QString> withCondition(QStringView sql, QStringView condition, QString* error)
{
    const std::optional<SqlMainQuery> query = SqlMainQuery::read(sql, error);
    if (!query)
        return std::nullopt;
    bool inMain = false;
    qsizetype whereEnd = -1;
    qsizetype clauseStart = -1;     // the first clause after the conditions
    const qsizetype textEnd = query->textEnd;
    // Subqueries and the bodies of WITH are parenthesised and so absent from `outer`; the first
    // SELECT met here is the main one.
    for (size_t i : query->outer) {
        const SqlToken& token = query->tokens[i];
        if (!inMain && token.isKeyword(QLatin1StringView("select")))
            inMain = true;
        else if (inMain && (token.isKeyword(QLatin1StringView("union")) || token.isKeyword(QLatin1StringView("except"))
                            || token.isKeyword(QLatin1StringView("intersect")))) {
            *error = QStringLiteral("a compound SELECT takes no added condition");
            return std::nullopt;
        } else if (inMain && whereEnd < 0 && clauseStart < 0 && token.isKeyword(QLatin1StringView("where")))
            whereEnd = token.end;
        else if (inMain && clauseStart < 0
                 && ((token.isKeyword(QLatin1StringView("group")) || token.isKeyword(QLatin1StringView("order")))
                     || token.isKeyword(QLatin1StringView("having")) || token.isKeyword(QLatin1StringView("limit"))
                     || token.isKeyword(QLatin1StringView("window"))))
            clauseStart = token.start;
    }
    if (!inMain) {
        *error = QStringLiteral("the query has no SELECT");
        return std::nullopt;
    }
    const qsizetype conditionsEnd = clauseStart < 0 ? textEnd : clauseStart;
    const QString added = u'(' + condition.trimmed().toString() + u')';
    const QString lineEnd = lineCommentBefore(*query, sql, conditionsEnd) ? QStringLiteral("\n") : QString();
    QString result;
    if (whereEnd >= 0) {
        // The parentheses keep an OR from changing meaning: "where x = 1 or y = 2 order by a" with
        // "z = 3" becomes "where (x = 1 or y = 2) AND (z = 3) order by a".
        result = sql.left(whereEnd).toString() + QStringLiteral(" (") + sql.mid(whereEnd, conditionsEnd - whereEnd).trimmed().toString()
            + lineEnd + QStringLiteral(") AND ") + added;
    } else {
        result = sql.left(conditionsEnd).trimmed().toString() + lineEnd + QStringLiteral(" WHERE ") + added;
    }
    // Without a later clause the text from textEnd on is put back, so a final ';' ends up behind
    // the added condition.
    if (clauseStart >= 0)
        result += u' ' + sql.mid(clauseStart).toString();
    else
        result += sql.mid(textEnd).toString();
    return result;
}

} // namespace rt::list
