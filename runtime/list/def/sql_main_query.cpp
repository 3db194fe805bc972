/*
 * Splits a statement and records which tokens lie outside parentheses, tracking depth in one pass;
 * unbalanced parentheses are not reported here.
 */
#include "sql_main_query.h"

namespace rt::list {

std::optional<SqlMainQuery> SqlMainQuery::read(QStringView sql, QString* error)
{
    auto split = SqlToken::split(sql);
    if (split.index() == 1) {
        *error = std::get<1>(split);
        return std::nullopt;
    }
    SqlMainQuery query;
    query.tokens = std::move(std::get<0>(split));
    int depth = 0;
    for (size_t i = 0; i < query.tokens.size(); ++i) {
        const SqlToken& token = query.tokens[i];
        if (token.isPunct(u'('))
            ++depth;
        else if (token.isPunct(u')'))
            --depth;
        else if (depth == 0)
            query.outer.push_back(i);
        // Each token but a final ';' moves the end forward, so "select 1 ;" gives 8, and trailing
        // blanks and comments are left out too.
        if (!(token.isPunct(u';') && i + 1 == query.tokens.size()))
            query.textEnd = token.end;
    }
    return query;
}

} // namespace rt::list
