/*
 * Pure string helpers that bring picture names into one form and read a stock mark or a caption
 * from it.
 */
#include "picture_name.h"

namespace rt::pictures {

QString normalisedName(QStringView name)
{
    QString normalised = name.trimmed().toString();
    normalised.replace(u'\\', u'/');
    // One replace pass can leave new pairs: "a////b" becomes "a//b", then "a/b". Collapsing comes
    // before the "./" removal, or ".//a" would end as the absolute "/a".
    while (normalised.contains(QStringLiteral("//")))
        normalised.replace(QStringLiteral("//"), QStringLiteral("/"));
    while (normalised.startsWith(QStringLiteral("./")))
        normalised.remove(0, 2);
    return normalised;
}

bool isStockName(QStringView normalised)
{
    return normalised.size() > 1 && normalised.endsWith(u'!') && !normalised.contains(u'/');
}

QString captionOf(QStringView normalised)
{
    QStringView fileName = normalised.mid(normalised.lastIndexOf(u'/') + 1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot in first place starts no extension, so ".ico" stays whole.
    QString caption = (dot > 0 ? fileName.left(dot) : fileName).toString();
    if (caption.size() > 2 && caption.endsWith(QStringLiteral("_1")))
        caption.chop(2);
    else if (caption.size() > 1 && (caption.endsWith(u'1') || caption.endsWith(u'2'))
             && !caption.at(caption.size() - 2).isDigit())
        caption.chop(1);
    return caption;
}

} // namespace rt::pictures
