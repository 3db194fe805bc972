/*
 * Checks the service that restyles a finished tool bar: its creation for a runtime version, its
 * attachment to a window's bar, and what it then changes. After creation comes of_inittoolbar with
 * the window and an icon size, and then the calls for texts and font. Results are read both from
 * the visible buttons and from numbered offsets in the bar's record.
 */
#include "toolbar_host.h"

#include "chrome/toolbar/f_create_toolbarutil.h"
#include "chrome/toolbar/toolbar_caption.h"
#include "chrome/toolbar/uo_toolbarutil_versions.h"

#include <gtest/gtest.h>

namespace toolbar_test {
namespace {

TEST(ToolbarUtilCreation, OneServicePerKnownRuntimeVersion)
{
    for (int version : {6, 7, 8, 9}) {
        std::unique_ptr<chrome::uo_toolbarutil> service;
        EXPECT_TRUE(chrome::f_create_toolbarutil(service, version));
        ASSERT_NE(service, nullptr) << version;
        EXPECT_EQ(service->is_toolclassname, "chrome::uo_toolbar");
    }
    std::unique_ptr<chrome::uo_toolbarutil> service;
    EXPECT_TRUE(chrome::f_create_toolbarutil(service));
    EXPECT_NE(dynamic_cast<chrome::uo_toolbarutil9*>(service.get()), nullptr);
    chrome::uo_toolbarutil* held = service.get();
    // A pointer that already holds a service is refused, even for another version: the result is
    // false and the old service stays.
    EXPECT_FALSE(chrome::f_create_toolbarutil(service, 7));
    EXPECT_EQ(service.get(), held);

    // Unknown versions also return true but leave the pointer empty, so a caller must look at the
    // pointer and not at the result alone.
    for (int version : {5, 10}) {
        std::unique_ptr<chrome::uo_toolbarutil> none;
        EXPECT_TRUE(chrome::f_create_toolbarutil(none, version));
        EXPECT_EQ(none, nullptr) << version;
    }
}

// Gives a test a bar with two buttons and a service not yet attached to it. Once attached, the
// service points at the bar's own record; being declared after the host, it is destroyed before
// it.
class ToolbarUtil : public ::testing::Test {
protected:
    void SetUp() override
    {
        chrome::f_create_toolbarutil(service);
        rt::MenuItem* dropDown = host.dropDown("d");
        host.entry(dropDown, "e1", "pic\\kj01.ico", "销售");
        host.entry(dropDown, "e2", "pic\\kj02.ico", "进货");
        host.build();
    }

    chrome::ToolbarRecord& record() { return host.bar->record(); }

    ToolbarHost host;
    std::unique_ptr<chrome::uo_toolbarutil> service;
};

TEST_F(ToolbarUtil, AFrameWithoutToolbarLeavesTheServiceDetached)
{
    EXPECT_FALSE(service->of_inittoolbar(nullptr, 24));
    rt::Window bare(rt::WindowKind::Main);
    EXPECT_FALSE(service->of_inittoolbar(&bare, 24));
    // A failed attachment still remembers the frame it was given; the null record is what marks
    // the service as detached.
    EXPECT_EQ(service->il_hframe, &bare);
    EXPECT_EQ(service->il_ptoolbar(), nullptr);

    // Detached, nothing reaches any tool bar.
    const QFont before = host.button(0)->st_caption->font();
    service->of_settoolbarfont("黑体", 20, "");
    service->of_toolbarshowtext(false);
    EXPECT_EQ(host.button(0)->st_caption->font(), before);
    EXPECT_EQ(host.bar->textalign, "Bottom");
}

TEST_F(ToolbarUtil, SixteenPixelsOnlyShowsOrHidesTheTexts)
{
    ASSERT_TRUE(service->of_inittoolbar(host.window.get(), 16));
    EXPECT_EQ(service->il_ptoolbar(), &record());
    EXPECT_TRUE(service->il_hbitmap.isNull());
    EXPECT_EQ(service->ii_iconsize, 16);

    service->of_toolbarshowtext(false);
    EXPECT_EQ(host.bar->textalign, "None");
    EXPECT_TRUE(host.button(0)->st_caption->isHidden());
    // At this size hiding the texts leaves the record alone: the size field is still 0 and no edge
    // bitmap has been made.
    EXPECT_EQ(record().field(2500), 0u);
    EXPECT_TRUE(record().bitmap(2248).isNull());
}

TEST_F(ToolbarUtil, LargerIconsRewriteTheSizeFieldsAndGiveTwoEdgeBitmaps)
{
    // Fills the field so that the width of the write shows: 24 is 0x18, and replacing the lowest
    // byte turns 0x12345678 into 0x12345618.
    record().writeField(2500, 0x12345678u);
    ASSERT_TRUE(service->of_inittoolbar(host.window.get(), 24));
    EXPECT_EQ(service->il_hbitmap.size(), QSize(24, 24));
    EXPECT_EQ(service->ii_iconsize, 24);

    service->of_toolbarshowtext(false);
    const std::pair<int, quint32> expected[] = {{2504, 24}, {2476, 31}, {2564, 31}, {2480, 30},
                                                {2556, 30}, {2464, 35}, {2468, 34}};
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(record().field(offset), value) << offset;
    // One byte written: the other three of the field stay.
    EXPECT_EQ(record().field(2500), 0x12345618u);
    EXPECT_EQ(record().bitmap(2248).size(), QSize(31, 30));
    EXPECT_EQ(record().bitmap(2252).size(), QSize(31, 30));
    EXPECT_EQ(record().field(2492), 0u);
}

TEST_F(ToolbarUtil, ShowingTheTextsSetsTheSeparatorsAndRestoresTheCaptionPlace)
{
    ASSERT_TRUE(service->of_inittoolbar(host.window.get(), 24));
    // Hiding first sets the alignment to "None", so that "Bottom" afterwards comes from the second
    // call and not from the build.
    service->of_toolbarshowtext(false);
    service->of_toolbarshowtext(true);
    EXPECT_EQ(host.bar->textalign, "Bottom");
    EXPECT_FALSE(host.button(0)->st_caption->isHidden());
    EXPECT_EQ(record().field(2492), 4u);
    EXPECT_EQ(record().field(2496), 4u);
}

TEST_F(ToolbarUtil, TheFontReachesEveryCaption)
{
    ASSERT_TRUE(service->of_inittoolbar(host.window.get(), 16));
    service->of_settoolbarfont("黑体", 12, "x");
    for (auto* button : host.buttons())
        EXPECT_EQ(button->st_caption->font().pointSize(), 12);
}

} // namespace
} // namespace toolbar_test
