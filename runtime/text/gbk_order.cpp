#include "gbk.h"

#include "gbk_table.h"

#include <algorithm>

namespace rt::text {

namespace {

// Where the two texts first differ, moved back to the start of a character: equal
// code units are equal characters, so only what follows needs looking up.
qsizetype firstDifference(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at < common && a[at] == b[at])
        ++at;
    // A high surrogate may pair with a low one after it in one text and not in the other.
    if (at > 0 && a[at - 1].isHighSurrogate())
        --at;
    return at;
}

} // namespace

QByteArray toGbkByTable(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        const GbkCharacter character = gbkCharacterAt(text, at);
        if (character.bytes == 2)
            bytes.append(char(character.code >> 8));
        bytes.append(char(character.code & 0xFF));
        at += character.units;
    }
    return bytes;
}

int compareGbk(QStringView a, QStringView b)
{
    qsizetype left = firstDifference(a, b);
    qsizetype right = left;
    while (left < a.size() && right < b.size()) {
        const GbkCharacter l = gbkCharacterAt(a, left);
        const GbkCharacter r = gbkCharacterAt(b, right);
        if (l.code != r.code)
            return l.code < r.code ? -1 : 1;
        left += l.units;
        right += r.units;
    }
    if (left < a.size())
        return 1;
    return right < b.size() ? -1 : 0;
}

} // namespace rt::text
