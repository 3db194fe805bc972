/*
 * Cuts SQL text into tokens in one forward scan, where `at` is the next unread character. Blanks
 * and comments are skipped first, then literals, names and placeholders are tried, and whatever is
 * left becomes a one-character Punct. Because literals and quoted names are consumed whole, a ':'
 * or "--" inside them has no special effect. Offsets refer to the text passed in, which lets
 * callers cut the original by them.
 */
#include "sql_token.h"

namespace rt::list {
namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

} // namespace

std::variant<std::vector<SqlToken>, QString> SqlToken::split(QStringView sql)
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
            // 'it''s' is one Literal of seven characters, with its outer quotes and the doubled
            // quote kept in the text.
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
        // Digits are accepted as a first character, so numbers are Word tokens as well and "1.5"
        // is a single one.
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
                // A dot is taken into the word even when no part follows it; "t.*" therefore gives
                // the Word "t." and the Punct '*'.
                if (at < size && sql[at] == u'.')
                    ++at;
                else
                    break;
            }
            tokens.push_back({SqlToken::Kind::Word, sql.mid(start, at - start).toString(), start, at});
            continue;
        }
        // A ':' that no letter or underscore follows falls through to Punct. The stored text omits
        // the ':' while `start` still points at it.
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


} // namespace rt::list
