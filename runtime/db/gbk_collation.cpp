#include "dialect_functions.h"

#include "text/gbk.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace rt::sqlite {
namespace {

bool isAscii(const unsigned char* bytes, int length)
{
    return std::all_of(bytes, bytes + length, [](unsigned char b) { return b < 0x80; });
}

int compareBytes(const void* left, int leftLength, const void* right, int rightLength)
{
    const int common = std::memcmp(left, right, size_t(std::min(leftLength, rightLength)));
    if (common != 0)
        return common;
    return leftLength - rightLength;
}

int compareGbkCollation(void*, int leftLength, const void* left, int rightLength, const void* right)
{
    const auto* leftBytes = static_cast<const unsigned char*>(left);
    const auto* rightBytes = static_cast<const unsigned char*>(right);
    // ASCII is the same in GBK and UTF-8.
    if (isAscii(leftBytes, leftLength) && isAscii(rightBytes, rightLength))
        return compareBytes(left, leftLength, right, rightLength);
    const int byGbk = rt::text::compareGbk(QString::fromUtf8(static_cast<const char*>(left), leftLength),
                                           QString::fromUtf8(static_cast<const char*>(right), rightLength));
    // Characters GBK cannot hold all read as '?'; the UTF-8 bytes keep such texts
    // apart, so the order stays total.
    return byGbk != 0 ? byGbk : compareBytes(left, leftLength, right, rightLength);
}

} // namespace

int registerGbkCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "GBK", SQLITE_UTF8, nullptr, compareGbkCollation, nullptr);
}

} // namespace rt::sqlite
