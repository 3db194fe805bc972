#include "query_shape.h"

#include <QRegularExpression>

namespace rt::list {
namespace {

struct SqlToken {
    enum class Kind { Word, Punct, Literal, Placeholder };
    Kind kind;
    QString text;
    qsizetype start = 0;
    qsizetype end = 0;              // one past the token
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Splits SQL into words, punctuation, literals and placeholders; comments are
// dropped. The error text when a quote or a comment is left open.
std::variant<std::vector<SqlToken>, QString> tokenize(QStringView sql)
{
    std::vector<SqlToken> tokens;
    qsizetype at = 0;
    const qsizetype size = sql.size();
    while (at < size) {
        const QChar c = sql[at];
        if (c.isSpace()) {
            ++at;
            continue;
        }
        if (c == u'-' && at + 1 < size && sql[at + 1] == u'-') {
            while (at < size && sql[at] != u'\n')
                ++at;
            continue;
        }
        if (c == u'/' && at + 1 < size && sql[at + 1] == u'*') {
            const qsizetype close = sql.indexOf(u"*/", at + 2);
            if (close < 0)
                return QStringLiteral("a comment is not closed");
            at = close + 2;
            continue;
        }
        const qsizetype start = at;
        if (c == u'\'') {
            for (++at;; ++at) {
                if (at >= size)
                    return QStringLiteral("a quote is not closed");
                if (sql[at] == u'\'') {
                    if (at + 1 < size && sql[at + 1] == u'\'') {
                        ++at;       // a doubled quote stands for itself
                        continue;
                    }
                    ++at;
                    break;
                }
            }
            tokens.push_back({SqlToken::Kind::Literal, sql.mid(start, at - start).toString(), start, at});
            continue;
        }
        if (isWordChar(c) || c == u'"' || c == u'[' || c == u'`') {
            // A name, possibly quoted, possibly qualified: parts joined by dots.
            while (at < size) {
                const QChar open = sql[at];
                if (open == u'"' || open == u'[' || open == u'`') {
                    const QChar close = open == u'[' ? QChar(u']') : open;
                    const qsizetype end = sql.indexOf(close, at + 1);
                    if (end < 0)
                        return QStringLiteral("a quote is not closed");
                    at = end + 1;
                } else if (isWordChar(open)) {
                    while (at < size && isWordChar(sql[at]))
                        ++at;
                } else {
                    break;
                }
                if (at < size && sql[at] == u'.')
                    ++at;
                else
                    break;
            }
            tokens.push_back({SqlToken::Kind::Word, sql.mid(start, at - start).toString(), start, at});
            continue;
        }
        if (c == u':' && at + 1 < size && isWordStart(sql[at + 1])) {
            for (++at; at < size && isWordChar(sql[at]); ++at) {}
            tokens.push_back({SqlToken::Kind::Placeholder, sql.mid(start + 1, at - start - 1).toString(), start, at});
            continue;
        }
        ++at;
        tokens.push_back({SqlToken::Kind::Punct, QString(c), start, at});
    }
    return tokens;
}

bool isKeyword(const SqlToken& token, QLatin1StringView word)
{
    return token.kind == SqlToken::Kind::Word && token.text.compare(word, Qt::CaseInsensitive) == 0;
}

bool isPunct(const SqlToken& token, QChar c)
{
    return token.kind == SqlToken::Kind::Punct && token.text.size() == 1 && token.text[0] == c;
}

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
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return token.kind == SqlToken::Kind::Word && pattern.match(unquotedName(token.text)).hasMatch();
}

// One select item from its tokens: the column it names, if any, and its alias.
QueryShape::Item makeItem(QStringView sql, const std::vector<SqlToken>& tokens, size_t first, size_t last)
{
    QueryShape::Item item;
    size_t end = last;   // one past the item's expression
    if (last - first >= 3 && isKeyword(tokens[last - 2], QLatin1StringView("as"))) {
        item.alias = unquotedName(tokens[last - 1].text);
        end = last - 2;
    } else if (last - first >= 2 && isName(tokens[last - 1]) && !isKeyword(tokens[last - 1], QLatin1StringView("end"))) {
        // An alias without AS follows a complete operand: a name, a literal, a number or ')'.
        const SqlToken& before = tokens[last - 2];
        if (before.kind != SqlToken::Kind::Punct || isPunct(before, u')')) {
            item.alias = unquotedName(tokens[last - 1].text);
            end = last - 1;
        }
    }
    item.text = sql.mid(tokens[first].start, tokens[end - 1].end - tokens[first].start).toString();
    if (end - first == 1 && isName(tokens[first]))
        item.column = unquotedName(tokens[first].text);
    return item;
}

} // namespace

std::variant<QueryShape, QString> QueryShape::read(QStringView sql)
{
    auto tokenized = tokenize(sql);
    if (tokenized.index() == 1)
        return std::get<1>(tokenized);
    const std::vector<SqlToken>& tokens = std::get<0>(tokenized);
    if (tokens.empty())
        return QStringLiteral("the query is empty");
    if (!isKeyword(tokens[0], QLatin1StringView("select")) && !isKeyword(tokens[0], QLatin1StringView("with")))
        return QStringLiteral("the query is not a SELECT");

    QueryShape shape;
    int depth = 0;
    qsizetype selectAt = -1;
    qsizetype fromAt = -1;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (isPunct(token, u'('))
            ++depth;
        else if (isPunct(token, u')') && --depth < 0)
            return QStringLiteral("a parenthesis closes that was never opened");
        else if (isPunct(token, u'?'))
            return QStringLiteral("'?' placeholders are not allowed: name the arguments (:name)");
        else if (isPunct(token, u';') && i + 1 < tokens.size())
            return QStringLiteral("the query holds more than one statement");
        else if (token.kind == SqlToken::Kind::Placeholder && !shape.placeholders.contains(token.text, Qt::CaseInsensitive))
            shape.placeholders.append(token.text);
        else if (depth == 0 && selectAt < 0 && isKeyword(token, QLatin1StringView("select")))
            selectAt = qsizetype(i);
        else if (depth == 0 && selectAt >= 0 && fromAt < 0 && isKeyword(token, QLatin1StringView("from")))
            fromAt = qsizetype(i);
    }
    if (depth != 0)
        return QStringLiteral("a parenthesis is not closed");
    if (selectAt < 0)
        return QStringLiteral("the query has no SELECT");

    size_t first = size_t(selectAt) + 1;
    if (first < tokens.size() && (isKeyword(tokens[first], QLatin1StringView("distinct"))
                                  || isKeyword(tokens[first], QLatin1StringView("all"))))
        ++first;
    size_t end = fromAt < 0 ? tokens.size() : size_t(fromAt);
    if (end > first && isPunct(tokens[end - 1], u';'))
        --end;
    depth = 0;
    size_t itemStart = first;
    for (size_t i = first; i <= end; ++i) {
        if (i < end && isPunct(tokens[i], u'('))
            ++depth;
        else if (i < end && isPunct(tokens[i], u')'))
            --depth;
        if (i < end && !(depth == 0 && isPunct(tokens[i], u',')))
            continue;
        if (i == itemStart)
            return QStringLiteral("a select item is empty");
        if (i - itemStart == 1 && isPunct(tokens[itemStart], u'*'))
            return QStringLiteral("'select *' is not allowed: name the columns");
        if (isPunct(tokens[i - 1], u'*') && i - 1 > itemStart && tokens[i - 2].text.endsWith(u'.'))
            return QStringLiteral("'table.*' is not allowed: name the columns");
        shape.items.push_back(makeItem(sql, tokens, itemStart, i));
        itemStart = i + 1;
    }
    return shape;
}

} // namespace rt::list
