// The main menu as the menu bar shows it, what its entries do when chosen, and the window
// classes it opens that the program does not hold yet.
#include "menu_test_support.h"

#include "app/menu/m_main.h"
#include "app/pages/register_page_windows.h"
#include "app/register_all_windows.h"

#include "common/globals/app_globals.h"

#include "ui/menu_bar_view.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using menu_tests::openCount;

// The captions of the drop-down as shown, "-" for a separator line.
QStringList shownEntries(const QMenu& dropDown)
{
    QStringList captions;
    // Hidden actions are left out. A shown caption keeps its tab and shortcut text, which is why
    // the expected lists hold entries such as 采购入库单\tF2.
    for (const QAction* action : dropDown.actions())
        if (action->isVisible())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Gives each test a newly built menu, so entries a test disables need no resetting.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The menu member already exists when SetUp runs, so it can name the classes it opens.
        // With a stub under those names, choosing an entry needs neither the real window nor its
        // data.
        menu_tests::registerStubs(rt::windowClasses(), app::windowClassesOpenedBy(menu));
    }
    rt::MenuItem& entry(const QString& name) { return *menu.find(name); }

    rt::testing::UiTestScope ui;
    app::m_main menu;
};

TEST_F(MainMenu, TheBarShowsTheEightDropDownsWithTheirEntriesAndSeparators)
{
    QMenuBar bar;
    // The view is declared after the bar it fills, so it is destroyed first.
    rt::MenuBarView view(&menu, &bar);
    // Captions are compared exactly: the space after 期初管理[&A] and the separator closing 库存管理 are
    // part of what is expected.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {QStringLiteral("基础信息[&B]"),
         {"往来单位信息\tF1", "员工信息\tCtrl+M", "部门信息", "-", "商品类别", "商品信息", "-", "仓库信息", "银行帐户",
          "费用科目", "-", "其它信息"}},
        {QStringLiteral("期初管理[&A] "), {"期初商品库存", "期初应收,应付款", "-", "期初银行帐户金额"}},
        {QStringLiteral("采购管理[&C]"),
         {"经营历程", "采购入库单\tF2", "采购退货单", "进价调价单", "付款单", "商品库存", "-", "采购查询", "进货调价查询",
          "付款查询", "串号查询", "-", "进货日报", "客户对帐单", "应收,应付款报表", "进货商品统计表"}},
        {QStringLiteral("销售管理[&D]"),
         {"销售录入\tF3", "销售退货", "到期单据提醒", "报价单", "收款录入", "-", "销售换机", "销售换机查询", "-", "销售查询",
          "收款查询", "销售日报", "销货清单", "销售资金日报", "销售利润", "业务员业绩", "销售对帐单", "应收,应付报表",
          "库存查询", "销售商品统计表", "-", "库存收发明细帐", "销售排行"}},
        {QStringLiteral("维修管理[&E]"), {"维修业务录入", "维修业务查询"}},
        {QStringLiteral("库存管理[&T]"),
         {"仓库调拨", "库存盘点", "仓库调拨查询", "库存盘点查询", "-", "材料领用", "其它入库", "材料领用查询", "其它入库查询",
          "-", "商品库存数量查询", "库存明细帐查询", "收发存报表", "库存报警", "-"}},
        {QStringLiteral("资金管理[&G]"),
         {"收款单", "付款单", "-", "其它费用支出", "其它收入", "-", "资金往来查询", "帐户资金报表", "客户对帐单",
          "应收,应付报表"}},
        {QStringLiteral("系统维护[&S]"),
         {"公司信息", "系统日志", "数据备份", "-", "用户与权限", "数据初始化", "-", "帮助", "在线客服", "加入QQ群",
          "官方网站", "淘宝购买", "关于...", "退出\tAlt+E"}},
    };
    const QList<QAction*> titles = bar.actions();
    // Has to stop the test on a mismatch, since the loop below indexes titles by the positions of
    // expected.
    ASSERT_EQ(titles.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(titles[i]->menu(), nullptr);
        EXPECT_EQ(titles[i]->text(), expected[i].first);
        EXPECT_EQ(shownEntries(*titles[i]->menu()), expected[i].second) << expected[i].first.toStdString();
    }
}

// Each separator line as the opened drop-down draws it: a place of its own with something
// painted in it; the stock menu's last one included.
TEST_F(MainMenu, EveryDropDownDrawsEverySeparatorItsDefinitionGives)
{
    QMenuBar bar;
    rt::MenuBarView view(&menu, &bar);
    for (rt::MenuItem* top : menu.items()) {
        SCOPED_TRACE(top->text().toStdString());
        QMenu* dropDown = view.menu(top);
        ASSERT_NE(dropDown, nullptr);
        // The drop-down is never popped up, so it is given its natural size by hand before it is
        // drawn and the places of its actions are read.
        dropDown->resize(dropDown->sizeHint());
        const QImage drawn = dropDown->grab().toImage();
        int given = 0;
        int shown = 0;
        for (rt::MenuItem* item : top->items()) {
            if (!item->isSeparator())
                continue;
            // given counts the separators of the definition, shown those that have a place and
            // visible paint. A separator without a place is skipped below and so makes the two
            // differ.
            ++given;
            const QRect place = dropDown->actionGeometry(view.action(item));
            if (place.isEmpty())
                continue;
            // The reference colour comes from the top row of the separator's own place, near its
            // left edge. The loop then goes down the centre column and stops at the first pixel
            // that differs, so the line may lie at any height.
            const QColor background = drawn.pixelColor(place.left() + 1, place.top());
            bool painted = false;
            for (int y = place.top(); y <= place.bottom() && !painted; ++y)
                painted = drawn.pixelColor(place.center().x(), y) != background;
            shown += painted ? 1 : 0;
        }
        EXPECT_EQ(shown, given);
        if (top->text() == u"库存管理[&T]") {
            // Comparing shown with given would also pass at 0 and 0; the fixed 3 makes sure the
            // definition still holds its separators.
            EXPECT_EQ(given, 3);
            // The last separator lies below the last entry, 库存报警.
            const auto alarmItem = std::find_if(top->items().begin(), top->items().end(),
                                                [](const rt::MenuItem* item) { return item->text() == u"库存报警"; });
            ASSERT_NE(alarmItem, top->items().end());
            const QRect alarm = dropDown->actionGeometry(view.action(*alarmItem));
            const QRect last = dropDown->actionGeometry(view.action(top->items().back()));
            // Compares drawn positions and not list order, so a last separator that was merely
            // listed but placed elsewhere would fail.
            EXPECT_GT(last.top(), alarm.top());
        }
    }
}

TEST_F(MainMenu, NamesTheRightsKeysApartFromTheCaptions)
{
    // Pairs a name with its caption. Captions cannot serve as keys because they repeat: 客户对帐单
    // stands in two drop-downs, and the name 客户对帐单0 keeps the second one apart. They can also
    // differ altogether, as 进货单 is shown as 采购入库单.
    const std::pair<const char*, const char*> keys[] = {
        {"初始化管理", "期初管理[&A] "}, {"现金管理", "资金管理[&G]"}, {"系统设置", "系统维护[&S]"},
        {"进货单", "采购入库单\tF2"},     {"期初应收应付款", "期初应收,应付款"}, {"付款单录入", "付款单"},
        {"客户对帐单0", "客户对帐单"},    {"应收应付报表0", "应收,应付报表"},   {"权限设置", "用户与权限"},
        {"加入qq群", "加入QQ群"},         {"m_-13", "-"},                      {"m_-0", "-"}};
    for (const auto& [name, caption] : keys) {
        const rt::MenuItem* item = menu.find(QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->name(), QString::fromUtf8(name)) << "the name is kept exactly, case included";
        EXPECT_EQ(item->text(), QString::fromUtf8(caption)) << name;
    }
    // Building the menu also publishes it in the globals, and the pointer must be to this very
    // object.
    EXPECT_EQ(common::globals().m_main, &menu);
}

TEST_F(MainMenu, TheShortcutsAreStoredAsKeyCodesAndShownAsKeys)
{
    QMenuBar bar;
    rt::MenuBarView view(&menu, &bar);
    // Each row gives the stored code and the key shown for it. Function keys are plain codes, F1
    // to F3 being 112 to 114. Letters carry a modifier: 333 is 256 + 77 for Ctrl+M, and 581 is 512
    // + 69 for Alt+E.
    const std::tuple<const char*, int, QKeySequence> shortcuts[] = {
        {"往来单位信息", 112, QKeySequence(Qt::Key_F1)},     {"员工信息", 333, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"进货单", 113, QKeySequence(Qt::Key_F2)},           {"销售录入", 114, QKeySequence(Qt::Key_F3)},
        {"退出", 581, QKeySequence(Qt::ALT | Qt::Key_E)}};
    int withShortcut = 0;
    // Each comparison adds 0 or 1. A total of 5 proves the table above complete, so a shortcut
    // added to another entry fails here until it is listed.
    menu.forEachDescendant([&](rt::MenuItem& item) { withShortcut += item.shortcut() != 0; });
    EXPECT_EQ(withShortcut, 5);
    for (const auto& [name, code, keys] : shortcuts) {
        rt::MenuItem& item = entry(QString::fromUtf8(name));
        EXPECT_EQ(item.shortcut(), code) << name;
        EXPECT_EQ(view.action(&item)->shortcut(), keys) << name;
    }
}

TEST_F(MainMenu, EntriesOpenTheirWindowsByNameAndAnOpenOneOnlyComesToTheFront)
{
    EXPECT_TRUE(entry(QStringLiteral("往来单位信息")).select());
    EXPECT_NE(rt::findWindow(QStringLiteral("w_khxx")), nullptr);
    // select() returns true again although no second window opens, so its result does not tell a
    // new window from one brought to the front; only the count does.
    EXPECT_TRUE(entry(QStringLiteral("往来单位信息")).select());
    EXPECT_EQ(openCount(QStringLiteral("w_khxx")), 1);

    // Entries of three drop-downs share one statement window under rights of their own.
    for (const char* name : {"客户对帐单", "销售对帐单", "客户对帐单0"})
        entry(QString::fromUtf8(name)).select();
    // Three entries were chosen, yet one window is open, since all of them name the same class.
    EXPECT_EQ(openCount(QStringLiteral("w_skjsmxb")), 1);

    const std::pair<const char*, const char*> targets[] = {
        {"库存盘点", "w_cktz"},         {"商品库存数量查询", "w_cx_cpkc_sl"}, {"库存明细帐查询", "w_sfcmx_v"},
        {"其它信息", "w_brelundsz"},    {"权限设置", "w_right_manager"},     {"资金往来查询", "w_cx_xjwl"}};
    for (const auto& [name, window] : targets) {
        entry(QString::fromUtf8(name)).select();
        EXPECT_EQ(openCount(QString::fromUtf8(window)), 1) << name;
    }
}

TEST_F(MainMenu, SeparatorsEntriesWithoutActionAndDisabledEntriesOpenNothing)
{
    // Taken once before the first choice and compared at the very end, so a window opened by any
    // of the refused choices shows up.
    const int before = int(rt::openWindows().windows().size());
    for (const char* name : {"m_-1", "m_-9", "材料领用", "其它入库查询", "成品拆分", "成品组装", "现金流水帐", "外出服务记录"})
        EXPECT_FALSE(entry(QString::fromUtf8(name)).select()) << name;

    entry(QStringLiteral("进货单")).setEnabled(false);
    EXPECT_FALSE(entry(QStringLiteral("进货单")).select());
    // An enabled entry under a disabled drop-down cannot be chosen either.
    entry(QStringLiteral("销售管理")).setEnabled(false);
    // The entry itself was left enabled; the refusal comes from the drop-down above it.
    EXPECT_FALSE(entry(QStringLiteral("销售录入")).select());
    EXPECT_EQ(int(rt::openWindows().windows().size()), before);
}

TEST_F(MainMenu, TheToolBarEntriesCarryPictureCaptionAndTooltipInMenuOrder)
{
    QStringList buttons;
    menu.forEachDescendant([&](rt::MenuItem& item) {
        // A tag marks the entries that belong on the tool bar, and the tag itself is the picture's
        // path. Picture, button text and tooltip are joined into one string, so a mix-up between
        // two buttons shows as well as a wrong order.
        if (!item.tag().isEmpty())
            buttons << item.tag() + QLatin1Char('|') + item.toolbarItemText() + QLatin1Char('|') + item.microHelp();
    });
    // The button text need not be the menu caption: 在线客服 is QQ客服 on the bar, with the caption as
    // its tooltip.
    EXPECT_EQ(buttons, (QStringList{
                           "pic\\kj01.ico|经营历程|经营活动一览表", "pic\\kj02.ico|进货查询|进货查询",
                           "pic\\kj14.ico|串号查询|手机串号查询",   "pic\\kj03.ico|销售查询|销售查询",
                           "pic\\kj04.ico|销售对帐|销售对帐单",     "pic\\kj05.ico|应收,应付|应收,应付报表",
                           "pic\\kj06.ico|库存查询|库存查询",       "pic\\kj07.ico|维修查询|维修业务查询",
                           "pic\\kj08.ico|资金查询|资金往来查询",   "pic\\kj09.ico|数据备份|数据备份",
                           "pic\\kj11.ico|帮助|帮助",               "pic\\qq.ico|QQ客服|在线客服",
                           "pic\\qqq.ico|QQ群|加入QQ群",            "pic\\ie.ico|官方网站|官方网站",
                           "pic\\taobao.ico|淘宝店|淘宝购买",       "pic\\kj10.ico|关于|关于...",
                           "pic\\kj13.ico|退出|退出"}));
}

// Does without the fixture, whose stubs would stand under every name the menu opens and leave
// nothing missing. The registry is a local one that holds only what registerAllWindows puts into
// it.
TEST(MenuWindowClasses, TheStillUnregisteredOnesAreListedAndOnlyThose)
{
    app::m_main menu;
    rt::WindowClasses classes;
    app::registerAllWindows(classes);
    QStringList opened = app::windowClassesOpenedBy(menu);
    // Joins the windows the pages open to those of the menu, skipping names already there, so the
    // total printed below counts each added name once.
    for (const QString& name : app::pageTargetWindows())
        if (!opened.contains(name))
            opened << name;
    QStringList missing;
    for (const QString& name : opened)
        if (!classes.contains(name))
            missing << name;
    // Printing the list is for the reader of the test log; its length is not checked, so
    // registering a further window needs no change here.
    std::cout << "window classes the menu and the pages open that are not registered yet (" << missing.size() << " of "
              << opened.size() << "): " << missing.join(QLatin1Char(' ')).toStdString() << std::endl;
    for (const QString& name : missing)
        EXPECT_FALSE(classes.contains(name)) << name.toStdString();
    // The windows the program already holds are reached from the menu and the pages.
    for (const char* name : {"w_about", "w_sjbf", "w_sys_log", "w_right_manager", "w_sjcsh", "w_password"}) {
        // Both checks are needed: a name that nothing opens would be absent from missing too, and
        // so pass the second one alone.
        EXPECT_TRUE(opened.contains(QString::fromUtf8(name))) << name;
        EXPECT_FALSE(missing.contains(QString::fromUtf8(name))) << name;
    }
}

} // namespace
