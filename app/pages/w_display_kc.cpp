/*
 * Supplies the content of the stock page: five buttons with links and nine list entries, each
 * guarded by a right. The constructor passes the design to NavigationPage, which does all the
 * layout and opening.
 */
#include "w_display_kc.h"

namespace app {

namespace {
// Shared by all five links; (379 − 183) / 2 = 98 puts a link under p_3 at about 1102 − 98 = 1004,
// and st_3 is at 1006.
constexpr int kLinkWidth = 379;
constexpr int kLinkHeight = 64;
}

PageDesign w_display_kc::pageDesign()
{
    PageDesign design;
    // p_4 and p_1 use the same picture file, so replacing it changes both buttons.
    design.items = {
        pageItem("p_6", "res\\材料领用开单.jpg", 475, 176, "st_5", "材料领用", {393, 360, kLinkWidth, kLinkHeight},
                 guardedBy("材料领用", "w_ylly")),
        pageItem("p_4", "res\\仓库商品调拨.jpg", 1778, 176, "st_4", "其它入库", {1687, 360, kLinkWidth, kLinkHeight},
                 guardedBy("其它入库", "w_cprk")),
        pageItem("p_3", "res\\商品库存查询.jpg", 1102, 548, "st_3", "商品库存查询", {1006, 728, kLinkWidth, kLinkHeight},
                 guardedBy("商品库存数量查询", "w_cx_cpkc_sl")),
        pageItem("p_1", "res\\仓库商品调拨.jpg", 480, 900, "st_1", "仓库调拨", {393, 1076, kLinkWidth, kLinkHeight},
                 guardedBy("仓库调拨", "w_ckdb_pl")),
        // The stock count document, under the right of the menu entry that opens the
        // adjustment list.
        pageItem("p_2", "res\\库存盘点录入.jpg", 1778, 900, "st_2", "库存盘点", {1696, 1076, kLinkWidth, kLinkHeight},
                 guardedBy("库存盘点", "w_ysd_cktz")),
    };
    design.entries = {
        pageEntry("材料领用查询", guardedBy("材料领用查询", "w_cx_lyd")),
        pageEntry("其它入库查询", guardedBy("其它入库查询", "w_cx_cprk")),
        pageEntry("仓库调拨查询", guardedBy("仓库调拨查询", "w_cx_ckdb")),
        pageEntry("库存盘点查询", guardedBy("库存盘点查询", "w_cx_cktz")),
        pageEntry("库存报警", guardedBy("库存报警", "w_kcbj")),
        pageEntry("收发存报表", guardedBy("收发存报表", "w_sfcbb")),
        pageEntry("库存明细帐查询", guardedBy("库存明细帐查询", "w_sfcmx_v")),
        // The split and the assembly have no other way in.
        pageEntry("成品拆分", guardedBy("成品拆分", "w_cpcf")),
        pageEntry("成品组装", guardedBy("成品组装", "w_cpzz")),
    };
    design.listRect = {5, 1764, 3072, 552};
    design.barHeight = 9;
    // With the bar at 1758 in a work space 2316 high, the list becomes 2316 − 1758 − 300 = 258
    // high; the default gap of 20 would give 538.
    design.listBottomGap = 300;
    return design;
}

w_display_kc::w_display_kc() : NavigationPage(pageDesign()) {}

} // namespace app
