/*
 * Builds the design of one navigation page: five picture buttons with captions below them and a
 * list of blank entries. pageDesign() assembles it and the constructor hands it to NavigationPage.
 */
#include "w_display_xz.h"

namespace app {

namespace {
// One caption size for the five links, so the x and y in each rectangle alone set its place.
constexpr int kLinkWidth = 416;
constexpr int kLinkHeight = 72;
}

PageDesign w_display_xz::pageDesign()
{
    PageDesign design;
    // Every link carries its own copy of its button's step.
    const auto own = PageItem::Link::OwnCopy;
    // A caption has its own coordinates, about 115 left of its picture (526 and 411), so moving a
    // picture means moving its caption too.
    design.items = {
        pageItem("p_4", "res\\用户密码修改.jpg", 526, 196, "st_4", "修改密码", {411, 396, kLinkWidth, kLinkHeight},
                 openToAll("w_password"), own),
        pageItem("p_1", "res\\关于手机软件.jpg", 1787, 196, "st_1", "关于本系统", {1673, 396, kLinkWidth, kLinkHeight},
                 openToAll("w_about"), own),
        pageItem("p_3", "res\\用户权限管理.jpg", 1157, 548, "st_3", "用户权限管理", {1042, 740, kLinkWidth, kLinkHeight},
                 guardedBy("权限设置", "w_right_manager"), own),
        pageItem("p_6", "res\\数据文件备份.jpg", 526, 900, "st_6", "数据文件备份", {411, 1084, kLinkWidth, kLinkHeight},
                 guardedBy("数据备份", "w_sjbf"), own),
        pageItem("p_2", "res\\用户单位信息.jpg", 1787, 900, "st_2", "公司信息", {1673, 1084, kLinkWidth, kLinkHeight},
                 guardedBy("公司信息", "w_gsxx"), own),
    };
    design.entries = {blankEntry(""), blankEntry("")};
    design.listRect = {5, 1756, 2857, 548};
    design.listPoints = 11;
    design.listActs = false;
    return design;
}

// pageDesign() is static because it runs here before the base class exists.
w_display_xz::w_display_xz() : NavigationPage(pageDesign()) {}

} // namespace app
