/*
 * Lays out six buttons with their links, three arrows between them and eleven list entries as
 * plain data for NavigationPage. Rights and windows are given as names, which the page resolves
 * when an item is clicked.
 */
#include "w_display_jh.h"

namespace app {

PageDesign w_display_jh::pageDesign()
{
    PageDesign design;
    // The right is the menu entry's name and may differ from the caption: 库存 is tested as 商品库存, so
    // rewording a caption must leave the key alone. p_9 spells out the default link because the
    // picture kind is the parameter after it.
    design.items = {
        pageItem("p_3", "res\\采购进货开单.jpg", 485, 540, "st_3", "进货单", {357, 728, 457, 64},
                 guardedBy("进货单", "w_ysd")),
        pageItem("p_4", "res\\商品库存查询.jpg", 1102, 540, "st_4", "库存", {1061, 728, 270, 72},
                 guardedBy("商品库存", "w_cx_cpkc")),
        pageItem("p_1", "res\\采购进货查询.jpg", 1778, 156, "st_6", "进货查询", {1664, 360, 416, 64},
                 guardedBy("进货查询", "w_cx_jhd")),
        pageItem("p_9", "res\\进价调价单据.jpg", 1778, 540, "st_1", "进货调价", {1664, 728, 416, 64},
                 guardedBy("进货调价", "w_jhtj"), PageItem::Link::RaisesButton, PageItem::Picture::Plain),
        pageItem("p_2", "res\\采购付款开单.jpg", 1778, 880, "st_2", "付款单", {1664, 1080, 416, 64},
                 guardedBy("付款单", "w_fkd")),
        pageItem("p_7", "res\\手机串号查询.jpg", 485, 880, "st_5", "手机串号查询", {357, 1080, 457, 64},
                 guardedBy("串号查询", "w_sjch_cx")),
    };
    // Arrows are placed by hand in the gaps: p_21 spans 777 to 974, between p_3, which ends at 485
    // + 183 = 668, and p_4 at 1102. Moving a button means moving its arrows.
    design.decorations = {
        {"p_8", "res\\jt05.jpg", {1399, 420, 201, 112}},
        {"p_6", "res\\jt03.jpg", {1399, 760, 201, 120}},
        {"p_21", "res\\箭头指右.jpg", {777, 592, 197, 60}},
    };
    design.entries = {
        pageEntry("进货查询", guardedBy("进货查询", "w_cx_jhd")),
        pageEntry("进货调价查询", guardedBy("进货调价查询", "w_cx_jhtj")),
        pageEntry("付款查询", guardedBy("付款查询", "w_cx_fk")),
        pageEntry("进货日报", guardedBy("进货日报", "w_jhrb")),
        pageEntry("客户对帐单", guardedBy("客户对帐单", "w_skjsmxb")),
        pageEntry("应收应付款报表", guardedBy("应收应付款报表", "w_yfkbb_ysk")),
        pageEntry("库存收发明细帐", guardedBy("库存收发明细帐", "w_sfcmx_v")),
        pageEntry("进货商品统计表", guardedBy("进货商品统计表", "w_jhsptj")),
        pageEntry("到期单据提醒", guardedBy("到期单据提醒", "w_dqdj")),
        pageEntry("进货退货", guardedBy("进货退货", "w_jh_th")),
        // The payment statement has no other way in.
        pageEntry("进货付款单打印", openToAll("w_cgfk")),
    };
    // Equal to PageDesign's default, so changing that default would not move this list.
    design.listRect = {5, 1756, 3072, 552};
    design.listBottomGap = 2;
    return design;
}

w_display_jh::w_display_jh() : NavigationPage(pageDesign()) {}

} // namespace app
