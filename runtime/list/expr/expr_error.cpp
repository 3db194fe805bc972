/*
 * Turns a refusal into one line of text, with its place when known.
 */
#include "expr_error.h"

namespace rt::expr {

QString ExprError::toString() const
{
    if (position <= 0)
        return message;
    return QStringLiteral("%1 at %2").arg(message).arg(position);
}

} // namespace rt::expr
