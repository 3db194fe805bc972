/*
 * Describes a page of three guarded picture buttons over a list that does not react to clicks, and
 * builds the NavigationPage from it.
 */
#include "w_display_c.h"

namespace app {

PageDesign w_display_c::pageDesign()
{
    // Fields not set below keep PageDesign's defaults, such as listBottomGap 20.
    PageDesign design;
    design.height = 2348;
    design.background = 16777215;
    design.items = {
        pageItem("p_1", "res\\期初商品库存.jpg", 475, 176, "st_1", "期初商品库存", {343, 356, 453, 64},
                 guardedBy("期初商品库存", "w_ysd_qckc")),
        pageItem("p_2", "res\\期初应收应付.jpg", 1728, 176, "st_2", "期初应收,应付款", {1573, 352, 494, 68},
                 guardedBy("期初应收应付款", "w_qcysk")),
        pageItem("p_3", "res\\期初银行帐户.jpg", 1102, 684, "st_3", "期初银行帐户", {978, 852, 457, 72},
                 guardedBy("期初银行帐户金额", "w_qcyhzh")),
    };
    design.entries = {blankEntry(""), blankEntry(" "), blankEntry(" "), blankEntry("")};
    design.listFace = QStringLiteral("Arial");
    design.listPoints = 9;
    design.listActs = false;
    return design;
}

// The base is constructed from the design, so pageDesign has to be static.
w_display_c::w_display_c() : NavigationPage(pageDesign()) {}

} // namespace app
