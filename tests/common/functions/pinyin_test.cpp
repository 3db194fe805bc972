#include "common/functions/pinyin_level2_table.h"
#include "common/functions/uf_getfirstletter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PinyinInitials, NamesGiveTheirMnemonicCodes)
{
    struct Case {
        const char* text;
        const char* initials;
    } cases[] = {
        {"华南仓库", "hnck"},
        {"配件A1", "pja1"},
        {"ABC 12", "abc 12"},
        {"深圳市（南山）", "szsns"},   // full-width brackets give nothing; 圳 is level 2
        {"亍丌兀", "cjw"},             // the first three level-2 entries
        {"丨", "["},                   // a level-2 character without an initial of its own
        {"啊澳芭", "aab"},             // the boundary of A and B
        {"座匝", "zz"},                // the last level-1 character and the first of Z
        {"击骏喀", "jjk"},             // J runs up to the last character before K
        {"哦沤啪", "oop"},
        {"丂", ""},                    // beyond GB2312, in neither table
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::uf_getfirstletter(QString::fromUtf8(c.text)), QString::fromUtf8(c.initials)) << c.text;
    EXPECT_EQ(common::uf_getfirstletter(QString()), QString());
}

// The level-2 table is data typed in by hand: its size, its gaps and the two ends of every
// sector pin it down.
TEST(PinyinInitials, LevelTwoTableIsWhole)
{
    const char* table = common::kPinyinLevel2Initials;
    ASSERT_EQ(std::strlen(table), size_t(common::kPinyinLevel2Count));
    int gaps = 0;
    for (int i = 0; i < common::kPinyinLevel2Count; ++i) {
        const char c = table[i];
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == '[') << "entry " << i;
        gaps += c == '[';
    }
    EXPECT_EQ(gaps, 41);

    const char* firsts = "CTSDPQQSYWSKHSJYCLCGLDSSZCJMDCGA";
    const char* lasts = "GXYNXLHSGYXJLBKWZWBSTNHRSHMGGZSZ";
    for (int sector = 0; sector < 32; ++sector) {
        EXPECT_EQ(table[sector * 94], firsts[sector]) << "sector " << sector + 56;
        EXPECT_EQ(table[sector * 94 + 93], lasts[sector]) << "sector " << sector + 56;
    }
}

} // namespace
