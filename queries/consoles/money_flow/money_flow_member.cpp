/*
 * Describes the cash journal query as data: the window, its panel, the drop-down sources, the
 * pickers and the function that lists its search conditions. Controls are tied together by name
 * alone, so a name in the criteria, lookups, pickers or button settings must match one in the
 * panel. The criteria function is stored in the member and not run while the member is built.
 */
#include "money_flow_member.h"

#include "queries/consoles/frame/query_console.h"
#include "queries/consoles/kit/console_criteria.h"
#include "queries/consoles/kit/console_lookups.h"

namespace queries {

namespace {

using K = PanelControl::Kind;

CriteriaTable moneyFlowCriteria(const QueryConsole&)
{
    CriteriaTable table;
    addDateRange(table);
    // The drop-down opens with the text "none", which has to count as unfilled; otherwise an
    // untouched console would search for a partner of that name.
    table.push_back({QStringLiteral("ddlb_1"), blankOrNone, QStringLiteral("unit = ?"), textValue});
    // The category is chosen by name and compared by the code fzxx gives that name, whatever
    // its flag (the lowest code where two share it); a name it does not hold is compared as it
    // stands.
    table.push_back({QStringLiteral("ddlb_3"), blankOrNone, QStringLiteral("wb1 = ?"), [](const FieldState& f) {
                         // The field's text serves twice, as the key of the lookup and as the
                         // fallback. A name found with code 12 compares wb1 with 12; an unknown
                         // name is itself compared with wb1.
                         return rt::Value(
                             lookedUpCode(QStringLiteral("SELECT dm FROM fzxx WHERE name = :key ORDER BY dm LIMIT 1"), f.text, f.text));
                     }});
    // This drop-down also takes typed text, so part of a handler's name is enough to match.
    table.push_back({QStringLiteral("ddlb_5"), blank, QStringLiteral("jsr like ?"), containing});
    table.push_back({QStringLiteral("sle_3"), blank, QStringLiteral("bz like ?"), containingTrimmed});
    table.push_back({QStringLiteral("sle_2"), blank, QStringLiteral("kmdm = ?"), textValue});
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("zh = ?"), textValue});
    // The four kinds need no bound value, as the number stands in the SQL. The numbers do not
    // follow the button order: rb_2 selects 2 and rb_3 selects 1. rb_1 has no row, so while it is
    // the one chosen lx is not restricted.
    table.push_back({QStringLiteral("rb_2"), unticked, QStringLiteral("lx in (2)"), noValue});
    table.push_back({QStringLiteral("rb_3"), unticked, QStringLiteral("lx in (1)"), noValue});
    table.push_back({QStringLiteral("rb_4"), unticked, QStringLiteral("lx in (3)"), noValue});
    table.push_back({QStringLiteral("rb_5"), unticked, QStringLiteral("lx in (4)"), noValue});
    return table;
}

ConsoleMember makeMoneyFlowQuery()
{
    ConsoleMember m;
    m.className = QStringLiteral("w_cx_xjwl");
    m.title = QStringLiteral("现金往来查询");
    m.width = 3625;
    m.listDefinition = QStringLiteral("d_cx_xjwl");
    // The group box ends at 36 + 604 = 640, so the list starts 20 units below it. Moving the
    // panel's lower edge means moving this too.
    m.listRect = {27, 660, 3470, 1096};
    m.listTabOrder = 30;
    // In the bottom row the radio buttons stand at 506 with height 80 and the push buttons at 500
    // with height 92, so both are centred on 546.
    m.panel = {
        {K::GroupBox, "gb_1", "查询控制台", {23, 36, 3529, 604}},
        label("st_1", "开始日期", 87, 100),
        // Both dates keep the cursor when full: the operator moves on by Tab.
        dateEdit("em_1", 389, 100, 603, 40, PanelControl::NoAutoSkip),
        label("st_2", "结束日期", 1180, 100),
        dateEdit("em_2", 1480, 100, 603, 50, PanelControl::NoAutoSkip),
        label("st_3", "单位名称", 2250, 100),
        dropDown("ddlb_1", "none", 2530, 100, 700, 848, 60),
        button("cb_4", "查单位", 3240, 96, 220, 88, 70),
        label("st_4", "收款帐户 ", 87, 230),
        dropDown("ddlb_2", "", 389, 230, 603, 600, 90),
        label("st_5", "经手人", 1180, 230),
        dropDown("ddlb_5", "", 1480, 230, 603, 600, 110, PanelControl::Editable),
        label("st_6", "费用科目", 2250, 230),
        edit("sle_2", 2530, 230, 700, 60),
        button("cb_7", "....", 3240, 226, 119, 88, 100),
        label("st_8", "备     注", 1180, 360),
        edit("sle_3", 1480, 360, 603, 60),
        label("st_7", "费用类别", 2250, 360),
        dropDown("ddlb_3", "", 2530, 360, 700, 600, 100),
        button("cb_5", "高级查询", 50, 500, 352, 92, 130),
        button("cb_6", "排序", 402, 500, 352, 92, 120),
        {K::Radio, "rb_1", "全部", {780, 506, 220, 80}, 0, PanelControl::Checked},
        {K::Radio, "rb_2", "销售收款", {1000, 506, 345, 80}},
        {K::Radio, "rb_3", "进货付款", {1350, 506, 345, 80}},
        {K::Radio, "rb_4", "费用支出", {1700, 506, 345, 80}},
        {K::Radio, "rb_5", "其他收入", {2050, 506, 345, 80}},
        button("cb_1", "检索(&F)", 2400, 500, 352, 92, 100),
        button("cb_3", "打 印(&P)", 2752, 500, 352, 92, 110),
        button("cb_2", "返 回(&W)", 3104, 500, 352, 92, 140),
    };
    // Each entry gives the drop-down to fill, the list definition to read and the column that
    // supplies its entries.
    m.lookups = {{"ddlb_1", "d_sel_khxx", "unit"},
                 {"ddlb_2", "d_yhzh", "zh"},
                 {"ddlb_3", "d_kmlb", "name"},
                 {"ddlb_5", "d_ywyxx", "ywymc"}};
    // The partner picker on cb_4 names ddlb_1 as its target and asks for an exact match, so a
    // partner whose name merely begins alike is not chosen.
    m.pickers = {{"cb_4", PickerAction::PartnerEntryExact, "ddlb_1"}, {"cb_7", PickerAction::Subjects}};
    m.sortButton = "cb_6";
    m.advancedButton = "cb_5";
    m.widthMargin = 80;
    m.heightMargin = 200;
    m.printLayout = QStringLiteral("d_cx_xjwl_print");
    m.printTitle = QStringLiteral("[现金往来查询打印]");
    m.criteria = moneyFlowCriteria;
    // The journal is put in date order when a condition applies; the setting is separate from the
    // sort button's.
    m.orderWhenNarrowed = QStringLiteral("rq asc");
    return m;
}

} // namespace

ConsoleMember moneyFlowMember()
{
    return makeMoneyFlowQuery();
}

} // namespace queries
