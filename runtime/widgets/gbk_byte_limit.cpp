/*
 * Measures text in GBK bytes to cut an edit to its limit, and counts in characters how much a
 * change inserted.
 */
#include "gbk_byte_limit.h"

#include "text/gbk.h"

#include <algorithm>

namespace rt::widgets {

bool fitToGbkBytes(QString& text, int& cursor, int bytes)
{
    if (bytes <= 0 || rt::text::byteLength(text) <= bytes)
        return false;
    cursor = std::clamp(cursor, 0, int(text.size()));
    // With "abcdef", the cursor at 3 and 4 bytes allowed, "c" and "b" go: "adef" remains, cursor
    // at 1.
    while (cursor > 0 && rt::text::byteLength(text) > bytes) {
        text.remove(cursor - 1, 1);
        --cursor;
    }
    // Nothing before the cursor is left to take: the end goes.
    if (rt::text::byteLength(text) > bytes)
        text = rt::text::byteLeft(text, bytes);
    return true;
}

int charactersPutIn(const QString& before, const QString& after)
{
    const int shorter = int(std::min(before.size(), after.size()));
    int start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    int end = 0;
    // Stopping at shorter - start keeps repeated characters from counting twice: "aa" to "aaa"
    // gives 1.
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return int(after.size()) - start - end;
}

} // namespace rt::widgets
