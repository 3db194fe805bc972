/*
 * Turns display mask text into characters marked as literal or open to interpretation. Named masks
 * have to be expanded before readMask runs, because it drops everything in brackets, names such as
 * "[currency]" included.
 */
#include "mask_reader.h"

namespace rt::text {

std::vector<MaskCharacter> readMask(QStringView mask)
{
    std::vector<MaskCharacter> characters;
    characters.reserve(size_t(mask.size()));
    for (qsizetype at = 0; at < mask.size(); ++at) {
        const QChar c = mask[at];
        // A backslash that ends the mask has nothing to escape and falls through to the last
        // branch as an unquoted character.
        if (c == u'\\' && at + 1 < mask.size()) {
            characters.push_back({mask[++at], true});
        } else if (c == u'"') {
            // Without a closing quote the rest of the mask is quoted; a backslash in here is a
            // plain character.
            while (++at < mask.size() && mask[at] != u'"')
                characters.push_back({mask[at], true});
        } else if (c == u'[') {
            // Without a closing bracket the rest of the mask is dropped.
            while (at < mask.size() && mask[at] != u']')
                ++at;
        } else {
            characters.push_back({c, false});
        }
    }
    return characters;
}

QString expandNamedDateMasks(QStringView mask)
{
    QString expanded = mask.toString();
    if (!mask.contains(u'['))
        return expanded;
    expanded.replace(QStringLiteral("[shortdate]"), QStringLiteral("yyyy-mm-dd"), Qt::CaseInsensitive);
    expanded.replace(QStringLiteral("[date]"), QStringLiteral("yyyy-mm-dd"), Qt::CaseInsensitive);
    expanded.replace(QStringLiteral("[time]"), QStringLiteral("hh:mm:ss"), Qt::CaseInsensitive);
    return expanded;
}

QString expandNamedNumberMasks(QStringView mask)
{
    // The shop's desktop shows money in the Chinese currency style.
    if (mask.trimmed().compare(u"[currency]", Qt::CaseInsensitive) == 0)
        return QStringLiteral("¥#,##0.00");
    return mask.toString();
}

bool isGeneralMask(QStringView mask)
{
    const QStringView trimmed = mask.trimmed();
    return trimmed.isEmpty() || trimmed.compare(u"[general]", Qt::CaseInsensitive) == 0;
}

} // namespace rt::text
