/*
 * Checks the text rules for picture names, without loading a picture. normalisedName() gives the
 * form used for look-up and captionOf() takes the readable part from that form, while
 * PictureNameRule derives the normal and the highlighted name from either of the two.
 */
#include "widgets/picture_name.h"
#include "widgets/picture_name_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureNameTest, NamesAreNormalisedForLookUp)
{
    // A caption loses folder, extension and a single closing digit, with its underscore if there
    // is one: LOGO1 gives LOGO, t2_1 gives t2. A longer run of digits stays, as in kj01 and 40.
    const struct {
        const char* name;
        const char* normalised;
        const char* caption;
    } cases[] = {
        {"res\\登录1.jpg", "res/登录1.jpg", "登录"},
        {"  .\\pic.bmp ", "pic.bmp", "pic"},
        {"res\\\\LOGO1.jpg", "res/LOGO1.jpg", "LOGO"},
        {"pic\\kj01.ico", "pic/kj01.ico", "kj01"},
        {"pic\\t2_1.gif", "pic/t2_1.gif", "t2"},
        {"res\\销售退货单据_1.jpg", "res/销售退货单据_1.jpg", "销售退货单据"},
        {"40.jpg", "40.jpg", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString normalised = rt::pictures::normalisedName(QString::fromUtf8(c.name));
        EXPECT_EQ(normalised, QString::fromUtf8(c.normalised));
        EXPECT_EQ(rt::pictures::captionOf(normalised), QString::fromUtf8(c.caption));
    }
    EXPECT_TRUE(rt::pictures::isStockName(u"Help!"));
    // The exclamation mark alone is not enough: a name with a folder is no stock name.
    EXPECT_FALSE(rt::pictures::isStockName(u"res/a!"));
}

TEST(PictureNameRuleTest, ButtonAndPageRulesSwapByStem)
{
    using rt::widgets::PictureNameRule;
    // The button rule keeps "res\登录" and adds 1.jpg or 2.jpg; the page rule adds .jpg or _1.jpg to
    // its stem. Blanks around a name are dropped, but backslashes stay.
    const struct {
        PictureNameRule rule;
        const char* name;
        const char* normal;
        const char* highlighted;
        bool isHighlighted;
    } cases[] = {
        {PictureNameRule::buttonRule(), "res\\登录1.jpg", "res\\登录1.jpg", "res\\登录2.jpg", false},
        {PictureNameRule::buttonRule(), " res\\退出2.jpg ", "res\\退出1.jpg", "res\\退出2.jpg", true},
        // Shorter than the stem: the whole name is the stem.
        {PictureNameRule::buttonRule(), "a.jpg", "a.jpg1.jpg", "a.jpg2.jpg", false},
        {PictureNameRule::pageRule(), "res\\销售退货单据.jpg", "res\\销售退货单据.jpg",
         "res\\销售退货单据_1.jpg", false},
        {PictureNameRule::pageRule(), "res\\销售退货单据_1.jpg", "res\\销售退货单据.jpg",
         "res\\销售退货单据_1.jpg", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // Both forms are asked of each name, so a name already highlighted must give itself and
        // not gain a second mark.
        EXPECT_EQ(c.rule.normal(name), QString::fromUtf8(c.normal));
        EXPECT_EQ(c.rule.highlighted(name), QString::fromUtf8(c.highlighted));
        EXPECT_EQ(c.rule.isHighlighted(name), c.isHighlighted);
    }
}

} // namespace
