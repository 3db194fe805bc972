#pragma once

namespace common {

// The pinyin initials of the GB2312 level-2 characters (sectors 56 to 87, ordered by
// radical): 3008 entries, the entry of a character at (sector - 56) * 94 + position - 1.
constexpr int kPinyinLevel2Count = 3008;
extern const char* const kPinyinLevel2Initials;

} // namespace common
