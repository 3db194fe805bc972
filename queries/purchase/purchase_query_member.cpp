/*
 * Builds the description of the purchase query console as plain data: the window, its panel of
 * controls, the drop-down lookups, the pick buttons, the print layout and the double-click target.
 * Entries refer to each other by control name, so a lookup or picker works on the control that the
 * panel lists under that name. A renamed control has to be renamed in each of these lists.
 */
#include "purchase_query_member.h"

#include "queries/consoles/frame/line_criteria.h"

namespace queries {

namespace {

using K = PanelControl::Kind;

// Passed to every drop-down of the panel, so that a name can be typed as well as chosen from the
// list.
constexpr int kTyped = PanelControl::Editable;

} // namespace

// Makes a new description at each call. The registration keeps one in a static, because the
// windows refer to it while they live.
ConsoleMember purchaseQueryMember()
{
    ConsoleMember m;
    m.className = QStringLiteral("w_cx_jhd");
    m.title = QStringLiteral("进货查询");
    m.width = 3749;
    m.listDefinition = QStringLiteral("d_cx_jh");
    m.consoleFont = false;
    // The last number of an input or button is its tab order, rising by 10 from em_1 at 10 to
    // cbx_2 at 220. Labels and the group box have none. A control put between two others needs a
    // number between theirs.
    m.panel = {
        {K::GroupBox, "gb_1", "查询控制台", {27, 16, 3667, 608}},
        {K::Label, "st_1", "开始日期", {60, 104, 290, 64}},
        dateEdit("em_1", 360, 96, 560, 10),
        {K::Label, "st_2", "结束日期", {960, 104, 260, 64}},
        dateEdit("em_2", 1230, 96, 560, 20, PanelControl::NoAutoSkip),
        {K::Label, "st_3", "业务单位", {1840, 104, 280, 64}},
        dropDown("ddlb_name", "none", 2130, 96, 1000, 600, 30, kTyped),
        button("cb_4", "...", 3140, 96, 110, 80, 40),

        {K::Label, "st_5", "商品名称", {60, 224, 290, 64}},
        edit("sle_1", 360, 216, 450, 50),
        button("cb_5", "...", 810, 216, 110, 80, 60),
        {K::Label, "st_7", "入库仓库", {960, 224, 260, 64}},
        dropDown("ddlb_1", "none", 1230, 216, 560, 444, 70, kTyped),
        {K::Label, "st_66", "经手人", {1840, 224, 280, 64}},
        dropDown("ddlb_2", "", 2130, 216, 500, 376, 80, kTyped),
        {K::Label, "st_10", "备注", {2650, 224, 150, 64}},
        edit("sle_7", 2810, 216, 820, 90),

        {K::Label, "st_8", "生产厂家", {60, 344, 290, 64}},
        edit("sle_5", 360, 336, 450, 100),
        button("cb_10", "...", 810, 336, 110, 80, 110),
        {K::Label, "st_4", "商品型号", {960, 344, 260, 64}},
        edit("sle_3", 1230, 336, 450, 120),
        button("cb_8", "....", 1680, 336, 110, 80, 130),
        {K::Label, "st_6", "商品类别", {1840, 344, 280, 64}},
        dropDown("ddlb_3", "none", 2130, 336, 1000, 476, 140, kTyped),

        button("cb_6", "高级查询", 27, 488, 352, 92, 150),
        button("cb_7", "排序", 379, 488, 352, 92, 160),
        checkBox("cbx_1", "模糊查询", 760, 496, 330, 170),
        {K::Label, "st_9", "手机串号", {1100, 504, 260, 64}},
        edit("sle_6", 1370, 496, 750, 180),
        button("cb_1", "检 索(&F)", 2250, 488, 352, 92, 190),
        button("cb_3", "打印(&P)", 2610, 488, 352, 92, 200),
        button("cb_2", "返 回(&W)", 2970, 488, 352, 92, 210),

        {K::Label, "st_11", "注：数量为负数，表示退货", {40, 640, 900, 64}},
        {K::Label, "st_12", "双击记录可查看进货单据信息", {1000, 640, 900, 64}},
        {K::Check, "cbx_2", "只显示未销售串号", {2000, 632, 600, 72}, 220},
    };
    // The list starts at 712, just below the notes and cbx_2, which end at 704 (640 + 64 and 632 +
    // 72). Its right edge, 14 + 3680 = 3694, is that of the group box, 27 + 3667.
    m.listRect = {14, 712, 3680, 1400};
    // Follows cbx_2 at 220, so the list comes last in the tab order.
    m.listTabOrder = 230;
    // Each entry gives the drop-down, the list definition its entries come from and the column
    // shown.
    m.lookups = {{"ddlb_name", "d_sel_khxx", "unit"},
                 {"ddlb_1", "d_ck", "ckmc"},
                 {"ddlb_2", "d_ywyxx", "ywymc"},
                 {"ddlb_3", "d_spdl", "lbmc"}};
    // The supplier's name becomes the drop-down's text, an entry of it or not.
    m.pickers = {{"cb_4", PickerAction::PartnerText, "ddlb_name", "gys"},
                 {"cb_5", PickerAction::ProductName, "sle_1"},
                 {"cb_8", PickerAction::ProductModel, "sle_3"},
                 {"cb_10", PickerAction::PartnerText, "sle_5", "gys"}};
    m.printLayout = QStringLiteral("d_cx_jhd_print");
    m.printTitle = QStringLiteral("[进货查询打印]");
    m.doubleClickOpens = QStringLiteral("w_ysd_v");
    m.doubleClickKind = 1;
    m.criteria = goodsLineCriteria;
    m.handlerExact = true;
    m.offersUnsoldSerials = true;
    return m;
}

} // namespace queries
