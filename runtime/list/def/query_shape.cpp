/*
 * Reads the select items and placeholders of a query from its tokens alone. A first pass checks
 * the whole statement, gathers placeholders at every depth and finds the main SELECT and its FROM.
 * A second pass cuts the tokens between those two at top-level commas, and makeItem separates each
 * piece into expression and alias. The first problem found is returned as a message instead of a
 * shape.
 */
#include "query_shape.h"

#include "sql_token.h"

#include <QRegularExpression>

namespace rt::list {
namespace {

// Strips the quotes from each dotted part separately: [dbo].[name] becomes dbo.name.
QString unquotedName(const QString& text)
{
    QString result;
    for (QStringView part : QStringView(text).split(u'.')) {
        if (!result.isEmpty())
            result += u'.';
        if (part.size() >= 2 && (part.front() == u'"' || part.front() == u'[' || part.front() == u'`'))
            part = part.mid(1, part.size() - 2);
        result += part;
    }
    return result;
}

bool isName(const SqlToken& token)
{
    // At most one dot is accepted, so "t.c" is a name while "a.b.c" is not. Numbers are also Word
    // tokens, and the first-character rule keeps them out.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return token.kind == SqlToken::Kind::Word && pattern.match(unquotedName(token.text)).hasMatch();
}

// One select item from its tokens: the column it names, if any, and its alias.
QueryShape::Item makeItem(QStringView sql, const std::vector<SqlToken>& tokens, size_t first, size_t last)
{
    QueryShape::Item item;
    size_t end = last;   // one past the item's expression
    if (last - first >= 3 && tokens[last - 2].isKeyword(QLatin1StringView("as"))) {
        item.alias = unquotedName(tokens[last - 1].text);
        end = last - 2;
    } else if (last - first >= 2 && isName(tokens[last - 1]) && !tokens[last - 1].isKeyword(QLatin1StringView("end"))) {
        // An alias without AS follows a complete operand: a name, a literal, a number or ')'.
        const SqlToken& before = tokens[last - 2];
        // In "count(*) n" the token before n is ')', so n is the alias. In "a + b" it is '+', so b
        // remains part of the expression. The END of a CASE was ruled out above.
        if (before.kind != SqlToken::Kind::Punct || before.isPunct(u')')) {
            item.alias = unquotedName(tokens[last - 1].text);
            end = last - 1;
        }
    }
    item.text = sql.mid(tokens[first].start, tokens[end - 1].end - tokens[first].start).toString();
    // A single remaining token that is a name makes the item a column: "spxx.spmc as mc" gives
    // column "spxx.spmc" and alias "mc", whereas "12" leaves the column empty.
    if (end - first == 1 && isName(tokens[first]))
        item.column = unquotedName(tokens[first].text);
    return item;
}

} // namespace

std::variant<QueryShape, QString> QueryShape::read(QStringView sql)
{
    auto tokenized = SqlToken::split(sql);
    if (tokenized.index() == 1)
        return std::get<1>(tokenized);
    const std::vector<SqlToken>& tokens = std::get<0>(tokenized);
    if (tokens.empty())
        return QStringLiteral("the query is empty");
    if (!tokens[0].isKeyword(QLatin1StringView("select")) && !tokens[0].isKeyword(QLatin1StringView("with")))
        return QStringLiteral("the query is not a SELECT");

    QueryShape shape;
    int depth = 0;
    qsizetype selectAt = -1;
    qsizetype fromAt = -1;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        // For ')' the depth is lowered inside the condition itself, so that test must stay ahead
        // of the depth checks below it. A FROM within parentheses, as in "extract(year from d)",
        // is not mistaken for the main one because its depth is 1.
        if (token.isPunct(u'('))
            ++depth;
        else if (token.isPunct(u')') && --depth < 0)
            return QStringLiteral("a parenthesis closes that was never opened");
        else if (token.isPunct(u'?'))
            return QStringLiteral("'?' placeholders are not allowed: name the arguments (:name)");
        else if (token.isPunct(u';') && i + 1 < tokens.size())
            return QStringLiteral("the query holds more than one statement");
        else if (token.kind == SqlToken::Kind::Placeholder && !shape.placeholders.contains(token.text, Qt::CaseInsensitive))
            shape.placeholders.append(token.text);
        else if (depth == 0 && selectAt < 0 && token.isKeyword(QLatin1StringView("select")))
            selectAt = qsizetype(i);
        else if (depth == 0 && selectAt >= 0 && fromAt < 0 && token.isKeyword(QLatin1StringView("from")))
            fromAt = qsizetype(i);
    }
    if (depth != 0)
        return QStringLiteral("a parenthesis is not closed");
    if (selectAt < 0)
        return QStringLiteral("the query has no SELECT");

    size_t first = size_t(selectAt) + 1;
    if (first < tokens.size() && (tokens[first].isKeyword(QLatin1StringView("distinct"))
                                  || tokens[first].isKeyword(QLatin1StringView("all"))))
        ++first;
    // Without a FROM the items run to the end of the statement, where a final ';' must not become
    // part of the last one.
    size_t end = fromAt < 0 ? tokens.size() : size_t(fromAt);
    if (end > first && tokens[end - 1].isPunct(u';'))
        --end;
    depth = 0;
    size_t itemStart = first;
    // The loop runs one step past the last token, i == end, to close the final item, which has no
    // comma after it. "a, f(b, c)" yields two items, as the inner comma is at depth 1.
    for (size_t i = first; i <= end; ++i) {
        if (i < end && tokens[i].isPunct(u'('))
            ++depth;
        else if (i < end && tokens[i].isPunct(u')'))
            --depth;
        if (i < end && !(depth == 0 && tokens[i].isPunct(u',')))
            continue;
        if (i == itemStart)
            return QStringLiteral("a select item is empty");
        if (i - itemStart == 1 && tokens[itemStart].isPunct(u'*'))
            return QStringLiteral("'select *' is not allowed: name the columns");
        // split keeps a trailing dot in the word, so "t.*" arrives as "t." followed by '*', which
        // tells it apart from a multiplication.
        if (tokens[i - 1].isPunct(u'*') && i - 1 > itemStart && tokens[i - 2].text.endsWith(u'.'))
            return QStringLiteral("'table.*' is not allowed: name the columns");
        shape.items.push_back(makeItem(sql, tokens, itemStart, i));
        itemStart = i + 1;
    }
    return shape;
}

} // namespace rt::list
