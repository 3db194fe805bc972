#include "w_display_xs.h"

namespace app {

namespace {
constexpr int kLinkWidth = 370;
constexpr int kLinkHeight = 68;
}

PageDesign w_display_xs::pageDesign()
{
    PageDesign design;
    design.items = {
        pageItem("p_2", "res\\批发销售单据.jpg", 480, 536, "st_2", "销售单", {389, 720, kLinkWidth, kLinkHeight},
                 guardedBy("销售录入", "w_xsd")),
        pageItem("p_11", "res\\销售退货单据.jpg", 1883, 540, "st_11", "销售退货单", {1792, 720, kLinkWidth, kLinkHeight},
                 guardedBy("销售退货", "w_xsd_th")),
        pageItem("p_4", "res\\销售结算开单.jpg", 1883, 888, "st_4", "收款单", {1792, 1088, kLinkWidth, kLinkHeight},
                 guardedBy("收款录入", "w_skd"), PageItem::Link::OwnCopy),
        // Keeps its picture under the pointer.
        pageItem("p_8", "res\\销售换机开单.jpg", 1157, 880, "st_8", "销售换机", {1019, 1084, 457, 72},
                 guardedBy("销售换机", "w_xshj"), PageItem::Link::RaisesButton, PageItem::Picture::Plain),
        pageItem("p_6", "res\\客户报价单据.jpg", 480, 164, "st_6", "报价单", {389, 352, kLinkWidth, kLinkHeight},
                 guardedBy("报价单", "w_bjd")),
        pageItem("p_3", "res\\商品销售查询.jpg", 1883, 164, "st_3", "销售查询", {1792, 348, kLinkWidth, kLinkHeight},
                 guardedBy("销售查询", "w_cx_xs")),
        pageItem("p_5", "res\\商品库存查询.jpg", 1161, 536, "st_5", "库存", {1134, 724, 229, 64},
                 guardedBy("商品库存", "w_cx_cpkc")),
        // The same right as the menu's and the purchasing page's way to the serial-number query
        // (a ruling: the page's unguarded item is guarded).
        pageItem("p_10", "res\\手机串号查询.jpg", 480, 888, "st_10", "手机串号查询", {389, 1088, kLinkWidth, kLinkHeight},
                 guardedBy("串号查询", "w_sjch_cx")),
    };
    design.decorations = {
        {"p_63", "res\\箭头指右.jpg", {1531, 612, 197, 60}},
        {"p_9", "res\\箭头指左.jpg", {832, 592, 197, 80}},
        {"p_7", "res\\jt05.jpg", {1531, 344, 201, 112}},
        {"p_61", "res\\jt03.jpg", {1531, 828, 201, 120}},
    };
    design.entries = {
        pageEntry("销售查询", guardedBy("销售查询", "w_cx_xs")),
        pageEntry("销售换机查询", guardedBy("销售换机查询", "w_cx_xshj")),
        pageEntry("收款查询", guardedBy("收款查询", "w_cx_sk")),
        pageEntry("销售日报", guardedBy("销售日报", "w_xsrb")),
        pageEntry("销售资金日报", guardedBy("销售资金日报", "w_xszjrb")),
        pageEntry("销售对帐单", guardedBy("销售对帐单", "w_skjsmxb")),
        pageEntry("应收应付报表", guardedBy("应收应付报表", "w_yfkbb_ysk")),
        pageEntry("销售商品统计表", guardedBy("销售商品统计表", "w_xssptj")),
        pageEntry("库存收发明细帐", guardedBy("库存收发明细帐", "w_sfcmx_v")),
        pageEntry("销售利润", guardedBy("销售利润", "w_xslr")),
        pageEntry("销货清单", guardedBy("销货清单", "w_xhqd")),
        pageEntry("业务员业绩", guardedBy("业务员业绩", "w_ywyyj")),
        // Guarded as in the menu and on the purchasing page, by the ruling on this page's two
        // unguarded items.
        pageEntry("到期单据提醒", guardedBy("到期单据提醒", "w_dqdj")),
        pageEntry("销售排行", guardedBy("销售排行", "w_xsph")),
        // The service records and the receipt statement have no other way in.
        pageEntry("外出服务记录", guardedBy("外出服务记录", "w_shfw")),
        pageEntry("销售收款单打印", openToAll("w_xssk")),
    };
    design.listRect = {5, 1680, 2830, 668};
    return design;
}

w_display_xs::w_display_xs() : NavigationPage(pageDesign()) {}

} // namespace app
