/*
 * Splits a column's database name at its last dot and estimates a default width.
 */
#include "list_column.h"

#include "text/gbk.h"

#include <algorithm>

namespace rt::list {

QString ListColumn::dbColumn() const
{
    const qsizetype dot = dbName.lastIndexOf(u'.');
    return dot < 0 ? dbName : dbName.mid(dot + 1);
}

QString ListColumn::dbTable() const
{
    const qsizetype dot = dbName.lastIndexOf(u'.');
    return dot < 0 ? QString() : dbName.left(dot);
}

int ListColumn::unplacedWidthPixels() const
{
    const int headingBytes = int(rt::text::byteLength(heading));
    // A text type of size 50 counts as 30, so under a short heading the width is 30 * 7 + 10 =
    // 220.
    const int typeChars = type.isText() ? std::clamp(type.size(), 4, 30) : 12;
    return std::max(headingBytes, typeChars) * 7 + 10;
}

} // namespace rt::list
