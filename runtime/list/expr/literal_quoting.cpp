#include "literal_quoting.h"

namespace rt::expr {

QString quoteLiteral(QStringView value, QChar quote)
{
    if (quote != u'\'')
        quote = u'"';
    QString literal;
    literal.reserve(value.size() + 2);
    literal.append(quote);
    for (QChar c : value) {
        if (c == quote || c == u'~')
            literal.append(u'~');
        literal.append(c);
    }
    literal.append(quote);
    return literal;
}

QString likeLiteral(QStringView value)
{
    QString pattern;
    pattern.reserve(value.size());
    for (QChar c : value) {
        if (c == u'%' || c == u'_' || c == u'\\')
            pattern.append(u'\\');
        pattern.append(c);
    }
    return pattern;
}

QString likePatternKeepingWildcards(QStringView value)
{
    QString pattern;
    pattern.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\')
            pattern.append(u'\\');
        pattern.append(c);
    }
    return pattern;
}

} // namespace rt::expr
