/*
 * Checks the shortcut letter taken from a caption, the text left once its ampersands are resolved,
 * and the letter's index in that text.
 */
#include "widgets/access_key.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeyTest, CaptionsYieldTheirLetterAndShownText)
{
    const struct {
        const char* caption;
        char letter;        // 0: none
        const char* shown;
        int position;
    } cases[] = {
        {"保存[&S]", 'S', "保存[S]", 3},
        {"增行[&x]", 'X', "增行[x]", 3},
        {"取 消(&E)", 'E', "取 消(E)", 4},
        {"&Save", 'S', "Save", 0},
        {"删行", 0, "删行", -1},
        {"A&&B", 0, "A&B", -1},
        {"A&&&B", 'B', "A&B", 2},
        {"&1 &2", '1', "1 2", 0},
        {"尾&", 0, "尾", -1},
    };
    // The first single ampersand wins and a double one shows as itself: "A&&&B" becomes "A&B" with
    // B at 2. The letter is upper case even where the shown text keeps x.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto key = rt::widgets::AccessKey::parse(QString::fromUtf8(c.caption));
        EXPECT_EQ(key.exists(), c.letter != 0);
        if (c.letter != 0) {
            EXPECT_EQ(key.letter(), QChar(c.letter));
        }
        EXPECT_EQ(key.shownText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(key.position(), c.position);
    }
}

} // namespace
