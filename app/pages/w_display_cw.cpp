#include "w_display_cw.h"

namespace app {

PageDesign w_display_cw::pageDesign()
{
    PageDesign design;
    design.items = {
        pageItem("p_4", "res\\其他费用支出.jpg", 480, 176, "st_8", "其它费用支出", {398, 356, 407, 72},
                 guardedBy("其它费用支出", "w_fkd_qtfy")),
        pageItem("p_1", "res\\其它费用收入.jpg", 1353, 180, "st_98", "其它收入", {1257, 356, 407, 72},
                 guardedBy("其它收入", "w_skd_qtfy")),
        pageItem("p_5", "res\\采购付款开单.jpg", 480, 900, "st_3", "付款单", {320, 1088, 517, 68},
                 guardedBy("付款单", "w_fkd")),
        pageItem("p_2", "res\\销售结算开单.jpg", 1353, 900, "st_2", "收款单", {1202, 1088, 517, 68},
                 guardedBy("收款单", "w_skd")),
    };
    // The keys with a trailing 0 are the names of the money menu's entries.
    design.entries = {
        pageEntry("资金往来查询", guardedBy("资金往来查询", "w_cx_xjwl")),
        pageEntry("客户对帐单", guardedBy("客户对帐单0", "w_skjsmxb")),
        pageEntry("应收,应付表", guardedBy("应收应付报表0", "w_yfkbb_ysk")),
        pageEntry("帐户资金报表", guardedBy("帐户资金报表", "w_yhzhzjbb")),
        blankEntry(""),
        // The cash journal has no other way in; the payment query is the purchase menu's.
        pageEntry("现金流水帐", guardedBy("现金流水帐", "w_xjlsz")),
        pageEntry("付款查询", guardedBy("付款查询", "w_cx_fk")),
    };
    design.listRect = {14, 1760, 2830, 552};
    design.listBottomGap = 400;
    return design;
}

w_display_cw::w_display_cw() : NavigationPage(pageDesign()) {}

} // namespace app
