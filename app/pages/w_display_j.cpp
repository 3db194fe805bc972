/*
 * Fills in a PageDesign with seven buttons and four list entries and passes it to the
 * NavigationPage constructor. The same static function serves pageTargetWindows, which reads the
 * design without a page.
 */
#include "w_display_j.h"

namespace app {

namespace {
// Links are wider than the 183-unit buttons and start further left to sit centred: (361 − 183) / 2
// = 89, so p_1 at 480 gives about 391, and st_1 is at 393.
constexpr int kLinkWidth = 361;
constexpr int kLinkHeight = 64;
}

PageDesign w_display_j::pageDesign()
{
    PageDesign design;
    design.width = 3717;
    design.listRect = {5, 1290, 3072, 552};
    design.underlineEveryEntry = true;
    // Only st_5 tests the right and opens the window itself; the other links raise their button.
    design.items = {
        pageItem("p_1", "res\\往来单位信息.jpg", 480, 176, "st_1", "往来单位", {393, 368, kLinkWidth, kLinkHeight},
                 guardedBy("往来单位信息", "w_khxx")),
        pageItem("p_4", "res\\员工档案录入.jpg", 1755, 176, "st_4", "员工信息", {1678, 368, kLinkWidth, kLinkHeight},
                 guardedBy("员工信息", "w_ywyxx")),
        pageItem("p_10", "res\\商品类别信息.jpg", 480, 556, "st_9", "商品类别", {393, 736, kLinkWidth, kLinkHeight},
                 guardedBy("商品类别", "w_splbsz")),
        pageItem("p_8", "res\\商品档案信息.jpg", 1138, 556, "st_jg", "商品信息", {1042, 736, kLinkWidth, kLinkHeight},
                 guardedBy("商品信息", "w_spxx")),
        pageItem("p_7", "res\\机构仓库信息.jpg", 1755, 556, "st_5", "仓库信息", {1678, 736, kLinkWidth, kLinkHeight},
                 guardedBy("仓库信息", "w_ck"), PageItem::Link::OwnCopy),
        pageItem("p_3", "res\\银行帐户信息.jpg", 480, 896, "st_3", "银行帐户", {393, 1100, kLinkWidth, kLinkHeight},
                 guardedBy("银行帐户", "w_yhzh")),
        pageItem("p_5", "res\\费用科目信息.jpg", 1755, 896, "st_8", "费用科目", {1678, 1100, kLinkWidth, kLinkHeight},
                 guardedBy("费用科目", "w_fykm")),
    };
    // 商品类别 is also button p_10, with the same right and window, so the two must be changed
    // together.
    design.entries = {
        pageEntry("其它基础信息设置", guardedBy("其它信息", "w_brelundsz")),
        pageEntry("商品类别", guardedBy("商品类别", "w_splbsz")),
        pageEntry("产地信息", openToAll("w_cd")),
        pageEntry("部门信息", guardedBy("部门信息", "w_bmxx")),
    };
    return design;
}

w_display_j::w_display_j() : NavigationPage(pageDesign()) {}

} // namespace app
