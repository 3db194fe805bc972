/*
 * Writes values into expression text and reads them back. The three writers share escaped(), which
 * goes through the value once and so never escapes its own escapes. There are two layers, tilde
 * escapes for literals and backslash escapes for like patterns, and they are undone in reverse
 * order: readLiteral() first, then likePatternText().
 */
#include "literal_quoting.h"

namespace rt::expr {
namespace {

// `value` with `escape` written before every character for which `needsEscape` holds.
template <class Predicate>
QString escaped(QStringView value, QChar escape, Predicate needsEscape)
{
    QString text;
    text.reserve(value.size() + 2);
    for (QChar c : value) {
        if (needsEscape(c))
            text.append(escape);
        text.append(c);
    }
    return text;
}

} // namespace

QString quoteLiteral(QStringView value, QChar quote)
{
    if (quote != u'\'')
        quote = u'"';
    // Without the doubled tilde a value holding `~t` would read back as a tab. With `'` as the
    // quote, `it's` becomes `'it~'s'`.
    return quote + escaped(value, u'~', [quote](QChar c) { return c == quote || c == u'~'; }) + quote;
}

QString likeLiteral(QStringView value)
{
    return escaped(value, u'\\', [](QChar c) { return c == u'%' || c == u'_' || c == u'\\'; });
}

QString likePatternKeepingWildcards(QStringView value)
{
    return escaped(value, u'\\', [](QChar c) { return c == u'\\'; });
}

// Sets `length` only on success: `'It''s' + x` gives It's with a length of 7.
std::optional<QString> readLiteral(QStringView text, qsizetype* length)
{
    if (text.isEmpty() || (text[0] != u'\'' && text[0] != u'"'))
        return std::nullopt;
    const QChar quote = text[0];
    QString value;
    for (qsizetype at = 1; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == quote) {
            if (at + 1 < text.size() && text[at + 1] == quote) {    // a doubled quote stands for itself
                value.append(quote);
                ++at;
                continue;
            }
            *length = at + 1;
            return value;
        }
        // Taking the next character here keeps an escaped quote from closing the literal. A tilde
        // at the very end of the text falls through, and the literal counts as unclosed.
        if (c == u'~' && at + 1 < text.size()) {
            const QChar next = text[++at];
            switch (next.unicode()) {
            case u't': value.append(u'\t'); break;
            case u'n': value.append(u'\n'); break;
            case u'r': value.append(u'\r'); break;
            case u'~': case u'\'': case u'"': value.append(next); break;
            default: value.append(c).append(next); break;
            }
            continue;
        }
        value.append(c);
    }
    return std::nullopt;
}

std::optional<QString> likePatternText(QStringView pattern)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == u'%' || c == u'_')
            return std::nullopt;
        // The escaped character is stepped over, so the wildcard test never sees it. In `\\%` the
        // pair gives one backslash and the `%` is still a wildcard.
        if (c == u'\\' && at + 1 < pattern.size()
            && (pattern[at + 1] == u'%' || pattern[at + 1] == u'_' || pattern[at + 1] == u'\\'))
            text.append(pattern[++at]);
        else
            text.append(c);
    }
    return text;
}

} // namespace rt::expr
