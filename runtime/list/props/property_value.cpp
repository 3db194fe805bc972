/*
 * Reads yes/no and whole-number values from text, giving no value instead of a default for
 * anything it does not recognise.
 */
#include "property_value.h"

namespace rt::list {

std::optional<bool> readYesNo(QStringView text)
{
    const QString folded = text.trimmed().toString().toLower();
    if (folded == u"yes" || folded == u"true" || folded == u"1")
        return true;
    if (folded == u"no" || folded == u"false" || folded == u"0")
        return false;
    return std::nullopt;
}

std::optional<qint64> readWholeNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        const bool sign = i == 0 && (c == u'-' || c == u'+') && trimmed.size() > 1;
        // A sign passes at the front with something after it, so "-5" reads and "-" or "5-" does
        // not.
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    // Digits alone can still overflow: a number beyond 64 bits fails here.
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace rt::list
