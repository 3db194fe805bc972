/*
 * Turns a stored value into a QString that is null only when the value is.
 */
#include "global_text.h"

namespace common {

QString globalText(const rt::Value& value)
{
    if (value.isNull())
        return QString();
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace common
