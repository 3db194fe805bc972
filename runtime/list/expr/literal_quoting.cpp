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

} // namespace rt::expr
