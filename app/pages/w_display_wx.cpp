#include "w_display_wx.h"

namespace app {

namespace {

// What a click on the list would open, by label; the list itself shows none of them.
PageEntry unlisted(const QString& label, PageTarget target)
{
    return {label, std::move(target), false};
}

} // namespace

PageDesign w_display_wx::pageDesign()
{
    PageDesign design;
    design.items = {
        pageItem("p_6", "res\\维修业务录入.jpg", 517, 316, "st_5", "维修业务录入", {402, 508, 411, 68},
                 guardedBy("维修业务录入", "w_wxd")),
        pageItem("p_3", "res\\维修业务查询.jpg", 1733, 316, "st_3", "维修业务查询", {1600, 508, 453, 68},
                 guardedBy("维修业务查询", "w_cx_wxd")),
        pageItem("p_8", "res\\销售换机开单.jpg", 1125, 892, "st_8", "销售换机", {992, 1084, 453, 68},
                 guardedBy("销售换机", "w_xshj")),
    };
    design.decorations = {{"p_9", "res\\箭头指右.jpg", {1120, 444, 197, 60}}};
    // Windows the main menu opens are guarded by the menu entry's right. Only the service
    // records and the receipt statement are listed: nothing else opens them.
    design.entries = {
        unlisted("销售查询", guardedBy("销售查询", "w_cx_xs")),
        unlisted("收款查询", guardedBy("收款查询", "w_cx_sk")),
        unlisted("结算，收款明细", guardedBy("销售对帐单", "w_skjsmxb")),
        unlisted("应收款报表", guardedBy("应收款报表", "w_yskbb")),
        unlisted("库存收发明细帐", guardedBy("库存收发明细帐", "w_sfcmx_v")),
        unlisted("销售对帐单", guardedBy("销售对帐单", "w_skjsmxb")),
        unlisted("销售商品统计表", guardedBy("销售商品统计表", "w_xssptj")),
        unlisted("应收应付报表", guardedBy("应收应付报表", "w_yfkbb")),
        unlisted("销售日报", guardedBy("销售日报", "w_xsrb")),
        unlisted("销售利润", guardedBy("销售利润", "w_xslr")),
        unlisted("销货清单", guardedBy("销货清单", "w_xhqd")),
        unlisted("销售退货", guardedBy("销售退货", "w_xsd_th")),
        pageEntry("销售收款单打印", openToAll("w_xssk")),
        pageEntry("外出服务记录", guardedBy("外出服务记录", "w_shfw")),
        unlisted("业务员业绩", guardedBy("业务员业绩", "w_ywyyj")),
        unlisted("到期单据提醒", guardedBy("到期单据提醒", "w_dqdj")),
    };
    design.listRect = {0, 1756, 2830, 668};
    design.listPoints = 11;
    return design;
}

w_display_wx::w_display_wx() : NavigationPage(pageDesign()) {}

} // namespace app
