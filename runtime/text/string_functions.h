#pragma once

#include <QString>

namespace rt::text {

// The scripts' string built-ins that count characters. The byte-counting ones
// (Len, Left, Right, Mid, Pos on bytes) are in gbk.h.

// Blanks are spaces (U+0020) only, as in SQL's trim: tabs and the full-width space stay.
QString trim(const QString& text);
QString leftTrim(const QString& text);
QString rightTrim(const QString& text);

// 1-based position of `part` in `text` from character `start` on, case-sensitive;
// 0 when absent, when `part` is empty or when `start` lies past the end. A start
// below 1 searches from the beginning.
int pos(const QString& text, const QString& part, int start = 1);

// `count` spaces; none for a count below 1.
QString space(int count);

// `text` with `count` characters from 1-based `start` on replaced by `replacement`.
// A start past the end appends; a count past the end replaces the rest. A start
// below 1 or a negative count leaves the text as it is.
QString replace(const QString& text, int start, int count, const QString& replacement);

// `pattern` repeated and cut to `length` characters; "" for an empty pattern.
QString fill(const QString& pattern, int length);

} // namespace rt::text
