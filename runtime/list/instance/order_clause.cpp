/*
 * Splices an ordering into a statement by character offsets: one pass over the outer tokens notes
 * where ORDER BY and LIMIT start, and the result is joined from slices of the original text, so
 * the rest of the statement keeps its spelling.
 */
#include "order_clause.h"

#include "list/def/sql_main_query.h"

namespace rt::list {

std::optional<QString> withOrderBy(QStringView sql, QStringView orderBy, QString* error)
{
    const std::optional<SqlMainQuery> query = SqlMainQuery::read(sql, error);
    if (!query)
        return std::nullopt;
    const std::vector<SqlToken>& tokens = query->tokens;
    bool inMain = false;
    qsizetype orderAt = -1;
    qsizetype limitAt = -1;
    const qsizetype textEnd = query->textEnd;
    for (size_t i : query->outer) {
        const SqlToken& token = tokens[i];
        if (token.isKeyword(QLatin1StringView("select")))
            inMain = true;
        else if (inMain && token.isKeyword(QLatin1StringView("order")) && i + 1 < tokens.size()
                 && tokens[i + 1].isKeyword(QLatin1StringView("by")))
            orderAt = token.start;
        else if (inMain && token.isKeyword(QLatin1StringView("limit")))
            limitAt = token.start;
    }
    if (!inMain) {
        *error = QStringLiteral("the query has no SELECT");
        return std::nullopt;
    }
    // "select a from t order by b limit 5" with "rq asc" is cut at "order" and resumes at "limit":
    // "select a from t ORDER BY rq asc limit 5". With neither keyword, both offsets equal textEnd.
    const qsizetype clauseEnd = limitAt >= 0 ? limitAt : textEnd;
    const qsizetype clauseStart = orderAt >= 0 ? orderAt : clauseEnd;
    QString result = sql.left(clauseStart).trimmed().toString() + QStringLiteral(" ORDER BY ")
        + orderBy.trimmed().toString();
    if (limitAt >= 0)
        result += u' ' + sql.mid(limitAt).toString();
    else
        result += sql.mid(textEnd).toString();
    return result;
}

} // namespace rt::list
