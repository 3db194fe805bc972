/*
 * Swaps full-width number characters one for one in a copy, so length and positions stay the same.
 */
#include "full_width_digits.h"

namespace rt::text {

QString numberInHalfWidth(const QString& text)
{
    QString half = text;
    for (QChar& character : half) {
        const char16_t code = character.unicode();
        // The ten digits are consecutive code units: '７' lies 7 after '０' and becomes '0' + 7.
        if (code >= u'０' && code <= u'９')
            character = QChar(u'0' + (code - u'０'));
        else if (code == u'．')
            character = QLatin1Char('.');
        else if (code == u'－')
            character = QLatin1Char('-');
    }
    return half;
}

} // namespace rt::text
