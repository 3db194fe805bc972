/*
 * Builds the search conditions as expression text; both lower-case the column and the typed text,
 * so case does not decide a match.
 */
#include "search_expressions.h"

#include "list/expr/literal_quoting.h"
#include "text/gbk.h"

namespace common {

QString containsExpression(const QString& column, const QString& text)
{
    // The outer % signs are joined on after the escaping, so they stay wildcards whatever was
    // typed.
    const QString pattern = u'%' + rt::expr::likePatternKeepingWildcards(text.toLower()) + u'%';
    return QStringLiteral("Lower( %1) like  %2").arg(column, rt::expr::quoteLiteral(pattern, u'"'));
}

QString beginsWithExpression(const QString& column, const QString& text)
{
    return QStringLiteral("Left( Lower( %1 ), %2 ) = %3")
        .arg(column, QString::number(rt::text::byteLength(text)), rt::expr::quoteLiteral(text.toLower(), u'"'));
}

} // namespace common
