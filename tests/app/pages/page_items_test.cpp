// The items of the navigation pages: each button and text link tests its right under the
// key of the main-menu entry that opens the same window, which is often not its caption.
#include "page_fixture.h"

#include "ui/window_functions.h"

#include <optional>

namespace app::test {
namespace {

// One row per control. The control is named as the page knows it, and such a name has meaning only
// together with its page.
struct ItemCase {
    const char* page;
    const char* control;     // a picture button or a text link
    // Empty means that the control opens its window without a grant and without a message.
    std::optional<QString> right;
    const char* window;
};

// Names the failing row as page and control, for example w_display_j.p_1. It has to stay in the
// namespace of ItemCase for GoogleTest to find it.
void PrintTo(const ItemCase& item, std::ostream* out)
{
    *out << item.page << "." << item.control;
}

class PageItems : public PageFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(PageItems, OpenOnlyUnderTheirRight)
{
    const ItemCase& item = GetParam();
    NavigationPage* page = openPage(QString::fromLatin1(item.page));
    ASSERT_NE(page, nullptr);
    // Fetched as a plain QWidget, so that one test body serves both picture buttons and text
    // links.
    QWidget* control = page->control(QString::fromLatin1(item.control));
    ASSERT_NE(control, nullptr);
    const QString window = QString::fromLatin1(item.window);

    // Clicks at the default point, two pixels in from the top left corner of the control.
    click(control);
    if (item.right) {
        // The message must name the right from the row, which shows which key the control really
        // tested.
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你没有 ") + *item.right + QStringLiteral("  的权限!")});
        EXPECT_EQ(ui.dialogs.messages().at(0).title, QStringLiteral("请注意:"));
        EXPECT_EQ(openedCount(), 0);
        // The same page and control are used again after the grant, so a right that was read once
        // when the page opened would fail the next click.
        grant(*item.right);
        click(control);
        // Still only the refusal from the first click: the permitted one is silent.
        EXPECT_EQ(ui.dialogs.messages().size(), 1u);
    } else {
        EXPECT_TRUE(ui.dialogs.messages().empty());
    }
    EXPECT_TRUE(isOpen(window));
    EXPECT_EQ(openedCount(), 1);

    // Again: the open window comes to the front, no second one.
    rt::Window* shown = rt::findWindow(window);
    // This click comes after the pointer was remembered, so the next line can tell whether the
    // name still leads to the same window. The count alone could not, as it takes each window name
    // once.
    click(control);
    EXPECT_EQ(rt::findWindow(window), shown);
    EXPECT_EQ(openedCount(), 1);
}

// A control name is reused from page to page: st_5 opens w_ck, w_sjch_cx, w_cx_cpkc or w_wxd. The
// right can also change with the page for one window: w_skd needs 收款录入 on w_display_xs but 收款单 on
// w_display_cw.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageItems,
    ::testing::Values(
        ItemCase{"w_display_j", "p_1", QStringLiteral("往来单位信息"), "w_khxx"},
        ItemCase{"w_display_j", "st_1", QStringLiteral("往来单位信息"), "w_khxx"},
        ItemCase{"w_display_j", "st_9", QStringLiteral("商品类别"), "w_splbsz"},
        ItemCase{"w_display_j", "st_5", QStringLiteral("仓库信息"), "w_ck"},
        ItemCase{"w_display_c", "st_2", QStringLiteral("期初应收应付款"), "w_qcysk"},
        ItemCase{"w_display_c", "p_3", QStringLiteral("期初银行帐户金额"), "w_qcyhzh"},
        ItemCase{"w_display_c", "st_3", QStringLiteral("期初银行帐户金额"), "w_qcyhzh"},
        ItemCase{"w_display_jh", "st_4", QStringLiteral("商品库存"), "w_cx_cpkc"},
        ItemCase{"w_display_jh", "p_7", QStringLiteral("串号查询"), "w_sjch_cx"},
        ItemCase{"w_display_jh", "st_5", QStringLiteral("串号查询"), "w_sjch_cx"},
        ItemCase{"w_display_jh", "p_9", QStringLiteral("进货调价"), "w_jhtj"},
        ItemCase{"w_display_jh", "st_1", QStringLiteral("进货调价"), "w_jhtj"},
        ItemCase{"w_display_kc", "st_3", QStringLiteral("商品库存数量查询"), "w_cx_cpkc_sl"},
        ItemCase{"w_display_kc", "p_2", QStringLiteral("库存盘点"), "w_ysd_cktz"},
        ItemCase{"w_display_kc", "st_4", QStringLiteral("其它入库"), "w_cprk"},
        ItemCase{"w_display_kc", "p_1", QStringLiteral("仓库调拨"), "w_ckdb_pl"},
        ItemCase{"w_display_xz", "p_4", std::nullopt, "w_password"},
        ItemCase{"w_display_xz", "st_1", std::nullopt, "w_about"},
        ItemCase{"w_display_xz", "st_3", QStringLiteral("权限设置"), "w_right_manager"},
        ItemCase{"w_display_xz", "p_6", QStringLiteral("数据备份"), "w_sjbf"},
        ItemCase{"w_display_xs", "st_2", QStringLiteral("销售录入"), "w_xsd"},
        ItemCase{"w_display_xs", "p_4", QStringLiteral("收款录入"), "w_skd"},
        ItemCase{"w_display_xs", "st_4", QStringLiteral("收款录入"), "w_skd"},
        ItemCase{"w_display_xs", "p_10", QStringLiteral("串号查询"), "w_sjch_cx"},
        ItemCase{"w_display_xs", "st_5", QStringLiteral("商品库存"), "w_cx_cpkc"},
        ItemCase{"w_display_xs", "st_8", QStringLiteral("销售换机"), "w_xshj"},
        ItemCase{"w_display_cw", "st_3", QStringLiteral("付款单"), "w_fkd"},
        ItemCase{"w_display_cw", "st_98", QStringLiteral("其它收入"), "w_skd_qtfy"},
        ItemCase{"w_display_cw", "p_2", QStringLiteral("收款单"), "w_skd"},
        ItemCase{"w_display_wx", "st_5", QStringLiteral("维修业务录入"), "w_wxd"},
        ItemCase{"w_display_wx", "p_3", QStringLiteral("维修业务查询"), "w_cx_wxd"},
        ItemCase{"w_display_wx", "st_8", QStringLiteral("销售换机"), "w_xshj"}));

// The money menu's own payment entry is another right than the purchase menu's.
TEST_F(PageFixture, APaymentRightOfAnotherEntryDoesNotOpenThePaymentButton)
{
    // The granted text begins with the one the button asks for, 付款单, so a comparison by prefix
    // would wrongly let the click through; the right has to match as a whole.
    grant(QStringLiteral("付款单录入"));
    NavigationPage* page = openPage(QStringLiteral("w_display_cw"));
    click(page->control(QStringLiteral("p_5")));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你没有 付款单  的权限!")});
    // Together with the message above this shows a refusal, not just a warning before the window
    // opens.
    EXPECT_FALSE(isOpen(QStringLiteral("w_fkd")));
}

// Work windows are windows of their own: they outlive the page that opened them.
TEST_F(PageFixture, AWorkWindowStaysOpenWhenItsPageCloses)
{
    // Without this right the click would end in a refusal and there would be no work window to
    // outlive the page.
    grant(QStringLiteral("销售录入"));
    NavigationPage* page = openPage(QStringLiteral("w_display_xs"));
    click(page->control(QStringLiteral("p_2")));
    ASSERT_TRUE(isOpen(QStringLiteral("w_xsd")));
    // A sheet would belong to the frame like the page itself; the work window has to be
    // independent of both.
    EXPECT_FALSE(rt::findWindow(QStringLiteral("w_xsd"))->isSheet());
    // The page pointer is not used after this call; the window is looked up again by name.
    rt::close(page);
    EXPECT_TRUE(isOpen(QStringLiteral("w_xsd")));
}

} // namespace
} // namespace app::test
