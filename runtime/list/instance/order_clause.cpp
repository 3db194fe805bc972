#include "order_clause.h"

#include "list/def/sql_token.h"

namespace rt::list {

std::optional<QString> withOrderBy(QStringView sql, QStringView orderBy, QString* error)
{
    auto split = SqlToken::split(sql);
    if (split.index() == 1) {
        *error = std::get<1>(split);
        return std::nullopt;
    }
    const std::vector<SqlToken>& tokens = std::get<0>(split);
    int depth = 0;
    bool inMain = false;
    qsizetype orderAt = -1;
    qsizetype limitAt = -1;
    qsizetype textEnd = 0;          // the end of the statement without a final ';'
    for (size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (token.isPunct(u'(')) {
            ++depth;
        } else if (token.isPunct(u')')) {
            --depth;
        } else if (depth == 0) {
            if (token.isKeyword(QLatin1StringView("select")))
                inMain = true;
            else if (inMain && token.isKeyword(QLatin1StringView("order")) && i + 1 < tokens.size()
                     && tokens[i + 1].isKeyword(QLatin1StringView("by")))
                orderAt = token.start;
            else if (inMain && token.isKeyword(QLatin1StringView("limit")))
                limitAt = token.start;
        }
        if (!(token.isPunct(u';') && i + 1 == tokens.size()))
            textEnd = token.end;
    }
    if (!inMain) {
        *error = QStringLiteral("the query has no SELECT");
        return std::nullopt;
    }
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
