/*
 * Describes three query consoles as data: panel controls, pickers, look-ups, list definition,
 * print layout and the function that builds the search conditions. salesShape makes the part they
 * share, and each make function adds its own controls and settings before salesMembers returns
 * them. No query runs here; the criteria functions are only stored in the members. Controls,
 * pickers, look-ups and criteria are tied together by control names alone, so a box must be
 * renamed in each of them at once.
 */
#include "sales_members.h"

#include "queries/consoles/frame/line_criteria.h"
#include "queries/consoles/frame/query_console.h"
#include "queries/consoles/kit/console_criteria.h"

#include <utility>

namespace queries {

namespace {

using K = PanelControl::Kind;
constexpr int kBold = PanelControl::Bold;

// What the three consoles share: the group box, the dates, the product name with its picker,
// the model with its picker, and the button row.
ConsoleMember salesShape(const char* className, const char* title, const char* definition, const char* productCaption,
                         int productButtonWidth, int labelFlags)
{
    ConsoleMember m;
    m.className = QString::fromLatin1(className);
    m.title = QString::fromUtf8(title);
    m.listDefinition = QString::fromLatin1(definition);
    m.panel = {
        {K::GroupBox, "gb_1", "查询控制台", {0, 4, 3675, 572}},
        label("st_1", "开始日期", 87, 100, 274, labelFlags),
        dateEdit("em_1", 389, 100, 603, 10),
        label("st_2", "结束日期", 1211, 100, 274, labelFlags),
        dateEdit("em_2", 1454, 104, 498, 20, PanelControl::NoAutoSkip),
        label("st_5", "商品名称", 87, 236, 251, labelFlags),
        edit("sle_1", 389, 240, 603, 50),
        button("cb_5", productCaption, 997, 240, productButtonWidth, 80, 60),
        button("cb_8", "....", 1966, 356, 114, 88, 130),
        button("cb_6", "高级查询", 27, 468, 352, 92, 230),
        button("cb_7", "排序", 379, 468, 352, 92, 220),
        checkBox("cbx_1", "模糊查询", 763, 468, 402, 160),
        button("cb_1", "检 索(&F)", 2309, 468, 352, 92, 190),
        button("cb_3", "打印(&P)", 2665, 468, 352, 92, 200),
        button("cb_2", "返 回(&W)", 3017, 468, 352, 92, 210),
    };
    // The list leads the tab order, so that a start date typed full moves on to the end date.
    m.listTabOrder = 5;
    // cb_4, sle_3 and the drop-downs named here and in the look-ups are not in the panel above;
    // each caller must add them under exactly these names.
    m.pickers = {{"cb_5", PickerAction::ProductName, "sle_1"},
                 {"cb_8", PickerAction::ProductModel, "sle_3"},
                 {"cb_4", PickerAction::PartnerEntry, "ddlb_name", "kh"}};
    m.lookups = {{"ddlb_name", "d_sel_khxx", "unit"}, {"ddlb_1", "d_ck", "ckmc"}, {"ddlb_2", "d_ywyxx", "ywymc"}};
    return m;
}

// Builds one row per condition: the control's name, the test that leaves the row out, the
// condition with its placeholder, and the function that makes the value. The console goes unused
// here; the parameter keeps the signature equal to that of repairCriteria, as both go into the
// same criteria field.
CriteriaTable exchangeCriteria(const QueryConsole&)
{
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_name"), blankOrNone, QStringLiteral("unit = ?"), textValue});
    // The warehouse counts also while the current warehouse holds it disabled.
    table.push_back({QStringLiteral("ddlb_1"), blankOrNone, QStringLiteral("ckmc = ?"), textValue});
    addProductName(table, QStringLiteral("sle_1"), QStringLiteral("cbx_1"));
    // sle_5 is labelled as the serial number after the exchange and is matched on wb2; the
    // original serial number in sle_6 goes to sjch below.
    table.push_back({QStringLiteral("sle_5"), blankOrNone, QStringLiteral("wb2 like ?"), containing});
    table.push_back({QStringLiteral("sle_3"), blankOrNone, QStringLiteral("xh = ?"), textValue});
    addTrimmedRemark(table, QStringLiteral("sle_7"));
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("jsr like ?"), textValue});
    table.push_back({QStringLiteral("sle_6"), emptyOrNone, QStringLiteral("sjch like ?"), containing});
    return table;
}

// Built like exchangeCriteria but over other columns: ddlb_name is matched on fxcj instead of
// unit, and sle_5, here the customer box, on wxkh instead of wb2. The lambda handed to addCategory
// refers to the console without owning it, so it must not be called once the console is gone.
CriteriaTable repairCriteria(const QueryConsole& console)
{
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_name"), blankOrNone, QStringLiteral("fxcj = ?"), textValue});
    table.push_back({QStringLiteral("ddlb_1"), blankOrNone, QStringLiteral("ckmc = ?"), textValue});
    addProductName(table, QStringLiteral("sle_1"), QStringLiteral("cbx_1"));
    table.push_back({QStringLiteral("sle_5"), blankOrNone, QStringLiteral("wxkh like ?"), containingTrimmed});
    table.push_back({QStringLiteral("sle_3"), blankOrNone, QStringLiteral("xh = ?"), textValue});
    addTrimmedRemark(table, QStringLiteral("sle_7"));
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("jsr like ?"), textValue});
    // Passed as a question rather than a value, so the answer is the console's state at the moment
    // of the call.
    addCategory(table, QStringLiteral("sle_4"), [&console] { return console.minorCategoryChosen(); });
    // The pattern comes from beginningWith, where exchangeCriteria uses containing on the same
    // column.
    table.push_back({QStringLiteral("sle_6"), emptyOrNone, QStringLiteral("sjch like ?"), beginningWith});
    return table;
}

// Adds a category drop-down and a maker picker, and with them a fourth look-up and a fourth
// picker. cb_8 keeps its shared place at 1966, just right of sle_3, which ends at 1454 + 498 =
// 1952.
ConsoleMember makeSalesQuery()
{
    ConsoleMember m = salesShape("w_cx_xs", "销售查询", "d_cx_xs", "...", 110, 0);
    m.panel.insert(m.panel.end(), {
        label("st_3", "业务单位", 2130, 100, 251),
        dropDown("ddlb_name", "none", 2405, 96, 827, 848, 30, PanelControl::Editable | kBold),
        button("cb_4", "...", 3241, 100, 119, 84, 40, PanelControl::Small),
        label("st_7", "出库仓库", 1211, 232, 274),
        dropDown("ddlb_1", "none", 1454, 240, 498, 444, 70, kBold),
        label("st_66", "业  务  员", 2130, 236, 247),
        dropDown("ddlb_2", "", 2405, 240, 457, 376, 80, PanelControl::Editable),
        label("st_10", "备注:", 2898, 244, 210, PanelControl::RightAligned),
        edit("sle_7", 3109, 252, 544, 90),
        label("st_8", "生产厂家", 87, 360, 251),
        edit("sle_5", 389, 364, 603, 100),
        button("cb_10", "...", 997, 364, 110, 80, 110, PanelControl::Small),
        label("st_4", "商品型号", 1211, 360, 274),
        edit("sle_3", 1454, 364, 498, 120),
        label("st_6", "商品类别", 2130, 368, 251),
        dropDown("ddlb_3", "none", 2405, 368, 827, 848, 140, PanelControl::Editable | kBold),
        label("st_9", "手机串号", 1207, 464, 274),
        edit("sle_6", 1454, 468, 617, 170),
        label("st_11", "注：数量为负数，表示退货", 78, 572, 667),
        label("st_12", "双击记录可查看销售单据信息", 1243, 568, 722),
    });
    // The labels that are not the row's 64 units high.
    for (PanelControl& c : m.panel)
        for (const auto& [name, height] : {std::pair{"st_3", 60}, {"st_7", 68}, {"st_4", 68}, {"st_9", 68},
                                           {"st_11", 60}, {"st_12", 72}})
            if (QLatin1String(c.name) == QLatin1String(name))
                c.rect.height = height;
    // The list starts below both notes: st_12 stands at 568 and is 72 high, so it ends at 640,
    // short of 668.
    m.listRect = {14, 668, 3575, 1440};
    m.lookups.push_back({"ddlb_3", "d_spdl", "lbmc"});
    m.pickers.push_back({"cb_10", PickerAction::PartnerName, "sle_5", "gys"});
    m.printLayout = QStringLiteral("d_cx_xs_print");
    m.printTitle = QStringLiteral("[销售查询打印]");
    m.doubleClickOpens = QStringLiteral("w_xsd_v");
    m.doubleClickKind = 2;
    m.criteria = goodsLineCriteria;
    return m;
}

// The model box stands further right here and ends at 2405 + 700 = 3105, so cb_8 is moved to 3110;
// left at 1966 it would stand beside sle_5, the serial number box. The window size is set here
// alone, and no double-click window is named.
ConsoleMember makeExchangeQuery()
{
    ConsoleMember m = salesShape("w_cx_xshj", "销售换机查询", "d_cx_xshj", "查商品", 200, kBold);
    m.width = 3808;
    m.height = 2268;
    m.panel.insert(m.panel.end(), {
        label("st_3", "业务单位", 2130, 100, 251, kBold),
        dropDown("ddlb_name", "none", 2405, 96, 827, 848, 30, kBold),
        button("cb_4", "查单位", 3241, 96, 220, 84, 40, PanelControl::Small),
        label("st_7", "出库仓库", 1211, 232, 274, kBold),
        dropDown("ddlb_1", "none", 1454, 240, 498, 444, 70, kBold),
        label("st_66", "经手人", 2130, 236, 247, kBold),
        dropDown("ddlb_2", "", 2405, 240, 457, 376, 80, PanelControl::Editable),
        label("st_10", "备注:", 2898, 244, 210, kBold | PanelControl::RightAligned),
        edit("sle_7", 3109, 252, 544, 90),
        label("st_8", "原串号", 87, 360, 251, kBold),
        edit("sle_6", 389, 364, 603, 100),
        label("st_9", "换机后串号", 1100, 360, 350, kBold),
        edit("sle_5", 1454, 364, 498, 110),
        label("st_4", "商品型号", 2130, 360, 274, kBold),
        edit("sle_3", 2405, 364, 700, 120),
    });
    // cb_8 stands after the model box here.
    for (PanelControl& c : m.panel)
        if (QLatin1String(c.name) == QLatin1String("cb_8"))
            c.rect = {3110, 360, 114, 84};
    m.listRect = {37, 664, 3575, 1436};
    m.openingDaysBack = 360;
    m.heightMargin = 220;
    m.locksWarehouse = true;
    m.printLayout = QStringLiteral("d_cx_xshj_print");
    m.printTitle = QStringLiteral("[换机查询打印]");
    m.criteria = exchangeCriteria;
    return m;
}

// ddlb_name takes the place that sle_5 has in the sales console, and sle_5 becomes the customer
// box. The shared picker and look-up for ddlb_name still fit, because they go by name and not by
// position.
ConsoleMember makeRepairQuery()
{
    ConsoleMember m = salesShape("w_cx_wxd", "维修业务查询", "d_cx_wxd", "查商品", 200, kBold);
    m.panel.insert(m.panel.end(), {
        label("st_8", "送修客户", 2130, 100, 251, kBold),
        edit("sle_5", 2405, 100, 827, 30),
        label("st_7", "仓       库", 1211, 232, 274, kBold),
        dropDown("ddlb_1", "none", 1454, 240, 498, 444, 70, kBold),
        label("st_66", "经手人", 2130, 236, 247, kBold),
        dropDown("ddlb_2", "", 2405, 240, 457, 376, 80, PanelControl::Editable),
        label("st_10", "备注:", 2898, 244, 210, kBold | PanelControl::RightAligned),
        edit("sle_7", 3109, 252, 544, 90),
        label("st_3", "返修厂家", 87, 360, 251, kBold),
        dropDown("ddlb_name", "none", 389, 364, 603, 848, 100, kBold),
        button("cb_4", "查单位", 997, 364, 200, 84, 110, PanelControl::Small),
        label("st_4", "商品型号", 1211, 360, 274, kBold),
        edit("sle_3", 1454, 364, 498, 120),
        label("st_6", "商品类别", 2130, 360, 251, kBold),
        edit("sle_4", 2405, 364, 827, 140),
        button("cb_9", "....", 3241, 360, 119, 84, 150),
        label("st_9", "手机串号", 1207, 464, 274, kBold),
        edit("sle_6", 1454, 468, 617, 170),
        label("st_11", "双击记录可以查看维修单据。", 78, 584, 900),
    });
    m.listRect = {14, 708, 3575, 1400};
    // The tree shares its left edge, 2405, with sle_4 and reaches from 444 to 1852, so it lies
    // over part of the button row and of the list, which starts at 708.
    m.treeRect = {2405, 444, 1083, 1408};
    m.heightMargin = 300;
    // Names no box to fill, unlike the other pickers; repairCriteria asks the console itself about
    // the category chosen.
    m.pickers.push_back({"cb_9", PickerAction::CategoryTree});
    m.printLayout = QStringLiteral("d_cx_wxd_print");
    m.printTitle = QStringLiteral("[维修业务查询打印]");
    m.doubleClickOpens = QStringLiteral("w_wxd_v");
    m.criteria = repairCriteria;
    return m;
}

} // namespace

std::vector<ConsoleMember> salesMembers()
{
    return {makeSalesQuery(), makeExchangeQuery(), makeRepairQuery()};
}

} // namespace queries
