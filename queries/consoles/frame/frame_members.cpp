/*
 * Describes seven query consoles as data: a builder function for each returns a ConsoleMember with
 * panel, lookups, pickers, list, print layout and criteria, and frameMembers() collects them.
 * largeMember() holds what the transfer and price-adjustment queries share, smallMember() the
 * common part of the others. Panel, lookups, pickers and criteria refer to one another by control
 * name, so a rename has to be made in all of them. The same name can stand for different fields:
 * ddlb_2 is the handler in the transfer query and the warehouse in the stock count.
 */
#include "frame_members.h"

#include "query_console.h"

#include "queries/consoles/kit/console_criteria.h"
#include "queries/consoles/kit/console_lookups.h"

#include <string_view>

namespace queries {

namespace {

using K = PanelControl::Kind;

// The panel of the four small members: gb_1 from 36, 516 high, over the list at 27, 584.
constexpr int kSmallWidth = 3666;
const rt::UnitRect kSmallGroup{0, 36, 3600, 516};
// The width is kSmallWidth less the widthMargin of 80 set in smallMember(): 3666 - 80 = 3586. The
// top lies 32 below the group box, which ends at 36 + 516 = 552.
const rt::UnitRect kSmallList{27, 584, 3586, 1476};

// The bottom row of the small members: 高级查询 and 排序 at the left, 检索, 打印, 返回 right.
void addSmallButtons(std::vector<PanelControl>& panel, int tab)
{
    // tab belongs to 检索 and the others follow in steps of ten: with 80 the run is 检索 80, 打印 90, 排序
    // 100, 高级查询 110, 返回 120. Callers pass a number above that of their last field, so the buttons
    // come after the fields.
    panel.push_back(button("cb_5", "高级查询", 27, 420, 352, 92, tab + 30));
    panel.push_back(button("cb_6", "排序", 379, 420, 352, 92, tab + 20));
    panel.push_back(button("cb_1", "检索(&F)", 2309, 420, 352, 92, tab));
    panel.push_back(button("cb_3", "打 印(&P)", 2665, 420, 352, 92, tab + 10));
    panel.push_back(button("cb_2", "返 回(&W)", 3017, 420, 352, 92, tab + 40));
}

// The dates of row 1 of the small members.
void addSmallDates(std::vector<PanelControl>& panel)
{
    // The dates take tab orders 20 and 30, so a caller's own fields start at 40.
    panel.push_back(label("st_1", "开始日期", 87, 112));
    panel.push_back(dateEdit("em_1", 389, 112, 603, 20));
    panel.push_back(label("st_2", "结束日期", 1100, 112));
    panel.push_back(dateEdit("em_2", 1380, 112, 498, 30));
}

// The print layout the console hands its preview and the title after the company's name.
void printsAs(ConsoleMember& m, const char* layout, const char* title)
{
    m.printLayout = QString::fromLatin1(layout);
    m.printTitle = QString::fromUtf8(title);
}

// Fills in what the small consoles share. Fields, buttons, lookups, pickers, print layout and
// criteria are left to the caller; gb_1 is pushed here because a panel has to begin with it.
ConsoleMember smallMember(const char* className, const char* title, const char* definition)
{
    ConsoleMember m;
    m.className = QString::fromLatin1(className);
    m.title = QString::fromUtf8(title);
    m.width = kSmallWidth;
    m.listDefinition = QString::fromLatin1(definition);
    m.listRect = kSmallList;
    m.panel.push_back({K::GroupBox, "gb_1", "查询控制台", kSmallGroup});
    // The small panels carry 排序 on cb_6 and 高级查询 on cb_5, while the defaults of ConsoleMember
    // expect cb_7 and cb_6. Without these two lines a click on 排序 would be taken for the advanced
    // query.
    m.sortButton = "cb_6";
    m.advancedButton = "cb_5";
    m.widthMargin = 80;
    m.heightMargin = 200;
    m.preview = QStringLiteral("w_preview");
    return m;
}

// The category field sle_4 of the transfer and price-adjustment queries.
const rt::UnitRect kCategoryField{2405, 364, 827, 80};

// The panel of the transfer and price-adjustment queries: gb_1 from 4, 572 high.
ConsoleMember largeMember(const char* className, const char* title, const char* definition)
{
    ConsoleMember m;
    m.className = QString::fromLatin1(className);
    m.title = QString::fromUtf8(title);
    m.listDefinition = QString::fromLatin1(definition);
    m.listRect = {14, 668, 3575, 1342};
    m.panel.push_back({K::GroupBox, "gb_1", "查询控制台", {0, 4, 3675, 572}});
    m.panel.push_back(label("st_1", "开始日期", 87, 100));
    m.panel.push_back(dateEdit("em_1", 389, 100, 603, 20));
    m.panel.push_back(label("st_2", "结束日期", 1211, 100));
    m.panel.push_back(dateEdit("em_2", 1454, 100, 498, 30, PanelControl::NoAutoSkip));
    m.panel.push_back(label("st_5", "商品名称", 87, 240));
    m.panel.push_back(edit("sle_1", 389, 240, 500, 60));
    m.panel.push_back(button("cb_5", "查商品", 894, 240, 203, 80, 70));
    m.panel.push_back(label("st_6", "商品类别", 2130, 364));
    m.panel.push_back(edit("sle_4", kCategoryField.x, kCategoryField.y, kCategoryField.width, 150));
    m.panel.push_back(button("cb_9", "....", 3241, 360, 119, 84, 160));
    m.panel.push_back(checkBox("cbx_1", "模糊查询", 763, 468, 402, 190));
    // These button names match the defaults of ConsoleMember, so this builder sets none of them.
    m.panel.push_back(button("cb_6", "高级查询", 27, 468, 352, 92, 240));
    m.panel.push_back(button("cb_7", "排序", 379, 468, 352, 92, 230));
    m.panel.push_back(button("cb_1", "检 索(&F)", 2309, 468, 352, 92, 200));
    m.panel.push_back(button("cb_3", "打印(&P)", 2665, 468, 352, 92, 210));
    m.panel.push_back(button("cb_2", "返 回(&W)", 3017, 468, 352, 92, 250));
    // The tree drops down from the category field: the same left edge, 2405, and a top at the
    // field's lower edge, 364 + 80 = 444.
    m.treeRect = {2405, 444, 1083, 1408};
    // The pickers and the lookup below name cb_8, sle_3 and ddlb_2, which this panel does not
    // hold. A caller has to add all three, as both present ones do.
    m.pickers = {{"cb_5", PickerAction::ProductName, "sle_1"},
                 {"cb_8", PickerAction::ProductModel, "sle_3"},
                 {"cb_9", PickerAction::CategoryTree}};
    m.lookups.push_back({"ddlb_2", "d_ywyxx", "ywymc"});
    return m;
}

// Each row names a control, the test that leaves its condition out, the condition, and the
// function that supplies the value for the question mark. The subquery behind cbx_2 drops null wb1
// values because in SQL a single null in a "not in" list makes the condition unknown for every
// serial not found there, and the search would return no rows.
CriteriaTable transferCriteria(const QueryConsole& console)
{
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_name"), blankOrNone, QStringLiteral("ckmc = ?"), textValue});
    // The giving warehouse is chosen by name and compared by code; a name no warehouse bears
    // is compared as it stands.
    table.push_back({QStringLiteral("ddlb_1"), blankNoneOrDisabled, QStringLiteral("ph = ?"), [](const FieldState& f) {
                         return rt::Value(lookedUpCode(QStringLiteral("SELECT ckdm FROM ckxx WHERE ckmc = :key"), f.text,
                                                       f.text));
                     }});
    addProductName(table, QStringLiteral("sle_1"), QStringLiteral("cbx_1"));
    table.push_back({QStringLiteral("sle_5"), blankOrNone, QStringLiteral("sccj = ?"), textValue});
    table.push_back({QStringLiteral("sle_3"), blankOrNone, QStringLiteral("xh = ?"), textValue});
    addTrimmedRemark(table, QStringLiteral("sle_7"));
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("jsr like ?"), textValue});
    // The lambda holds a reference to the console and asks it when called, so the table must not
    // outlive the console.
    addCategory(table, QStringLiteral("sle_4"), [&console] { return console.minorCategoryChosen(); });
    table.push_back({QStringLiteral("sle_6"), emptyOrNone, QStringLiteral("sjch like ?"), beginningWith});
    // Meant so: a serial counts as sold once any sale or outgoing exchange line carries it.
    table.push_back({QStringLiteral("cbx_2"), unticked,
                     QStringLiteral("sjch not in (select wb1 from ywdjmx where lx in (2,46) and wb1 is not null)"),
                     noValue});
    return table;
}

// ddlb_name stands for the partner here and is compared with unit, while in transferCriteria() the
// same name is the receiving warehouse, compared with ckmc. A table therefore fits only the panel
// it was written for.
CriteriaTable priceAdjustmentCriteria(const QueryConsole& console)
{
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_name"), blankOrNone, QStringLiteral("unit = ?"), textValue});
    addProductName(table, QStringLiteral("sle_1"), QStringLiteral("cbx_1"));
    table.push_back({QStringLiteral("sle_3"), blankOrNone, QStringLiteral("xh = ?"), textValue});
    addTrimmedRemark(table, QStringLiteral("sle_7"));
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("jsr like ?"), textValue});
    addCategory(table, QStringLiteral("sle_4"), [&console] { return console.minorCategoryChosen(); });
    table.push_back({QStringLiteral("sle_6"), emptyOrNone, QStringLiteral("sjch like ?"), beginningWith});
    return table;
}

// The console is not needed for these conditions, but the parameter belongs to the signature that
// ConsoleMember::criteria points to. In this panel ddlb_2 is the warehouse and the handler is
// typed into sle_1.
CriteriaTable stockCountCriteria(const QueryConsole&)
{
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_2"), blankOrNone, QStringLiteral("ckmc = ?"), textValue});
    table.push_back({QStringLiteral("sle_1"), blank, QStringLiteral("jsr like ?"), containing});
    table.push_back({QStringLiteral("sle_2"), blankOrNone, QStringLiteral("spdm = ?"), textValue});
    return table;
}

// The other-expense and other-income queries: their partner row is hidden, so its "none" keeps
// the partner condition out.
CriteriaTable otherMoneyCriteria(const QueryConsole&)
{
    // Four consoles build on this table, the receipt and payment queries through
    // receiptCriteria(), so a change here reaches all of them.
    CriteriaTable table;
    addDateRange(table);
    table.push_back({QStringLiteral("ddlb_1"), blankOrNone, QStringLiteral("unit = ?"), textValue});
    table.push_back({QStringLiteral("sle_1"), blank, QStringLiteral("jsr like ?"), containing});
    table.push_back({QStringLiteral("ddlb_2"), emptyOrNone, QStringLiteral("zh = ?"), textValue});
    return table;
}

// The receipt and the payment query: partner, handler and account as above, and the method.
CriteriaTable receiptCriteria(const QueryConsole& console)
{
    CriteriaTable table = otherMoneyCriteria(console);
    // ddlb_3 exists only in the receipt and payment panels, so its condition is added here and not
    // in the shared table.
    table.push_back({QStringLiteral("ddlb_3"), emptyOrNone, QStringLiteral("wb2 = ?"), textValue});
    return table;
}

ConsoleMember makeTransferQuery()
{
    ConsoleMember m = largeMember("w_cx_ckdb", "仓库调拨查询", "d_cx_ckdb");
    m.panel.push_back(label("st_66", "经手人", 2130, 100));
    m.panel.push_back(dropDown("ddlb_2", "", 2405, 96, 457, 600, 40, PanelControl::Editable));
    m.panel.push_back(label("st_7", "调出仓库", 1211, 240));
    m.panel.push_back(dropDown("ddlb_1", "none", 1454, 240, 498, 600, 80));
    m.panel.push_back(label("st_3", "调入仓库", 2130, 240));
    m.panel.push_back(dropDown("ddlb_name", "none", 2405, 240, 457, 600, 90));
    m.panel.push_back(label("st_10", "备注:", 2898, 244, 210));
    m.panel.push_back(edit("sle_7", 3109, 240, 544, 100));
    m.panel.push_back(label("st_8", "生产厂家", 87, 364));
    m.panel.push_back(edit("sle_5", 389, 364, 603, 110));
    m.panel.push_back(button("cb_10", "...", 997, 364, 110, 80, 120, PanelControl::Small));
    m.panel.push_back(label("st_4", "商品型号", 1211, 364));
    m.panel.push_back(edit("sle_3", 1454, 364, 498, 130));
    m.panel.push_back(button("cb_8", "....", 1966, 360, 114, 84, 140));
    m.panel.push_back(label("st_9", "手机串号", 1207, 468));
    m.panel.push_back(edit("sle_6", 1454, 468, 617, 180));
    // The group box ends at 4 + 572 = 576 and the list starts at 668, so this hint and cbx_2 begin
    // in the gap between them, outside the box.
    m.panel.push_back(label("st_12", "双击记录可查看调拨单据", 78, 576, 900));
    m.panel.push_back(checkBox("cbx_2", "只显示未销售串号", 2800, 580, 700, 195));
    // Inserting in front puts the two warehouse lookups ahead of the handler's from largeMember().
    // Both read d_ck, so the giving and the receiving side are filled from the same definition.
    m.lookups.insert(m.lookups.begin(), {{"ddlb_name", "d_ck", "ckmc"}, {"ddlb_1", "d_ck", "ckmc"}});
    // Appended, so that the pickers of largeMember() stay in force. The supplier's name lands in
    // sle_5, which the criteria compare with sccj.
    m.pickers.push_back({"cb_10", PickerAction::PartnerName, "sle_5", "gys"});
    printsAs(m, "d_cx_ckdb_print", "[仓库调拨查询打印]");
    m.doubleClickOpens = QStringLiteral("w_ckdb_pl");
    m.criteria = transferCriteria;
    return m;
}

// Takes the shared large panel and rearranges it: moveTo() shifts three controls into the first
// row, and the fields of this query are added around them. The loop over cb_9 lines the button up
// with the right end of its field: 2405 + 827 - 119 = 3113, so it spans 3113 to 3232.
ConsoleMember makePriceAdjustmentQuery()
{
    ConsoleMember m = largeMember("w_cx_jhtj", "进货调价查询", "d_cx_jhtc");
    // Three rows of conditions: the dates and the name; the model, the handler and the note;
    // the supplier, the serial and the category. Tab follows them so.
    const auto moveTo = [&m](std::string_view name, const rt::UnitRect& rect) {
        // Comparing through string_view matches the text of the names, not their addresses. Only
        // the rectangle changes; the tab order from largeMember() stays, and a name the panel does
        // not hold is passed over silently.
        for (PanelControl& control : m.panel)
            if (name == control.name)
                control.rect = rect;
    };
    moveTo("st_5", {2130, 112, 274, 64});
    moveTo("sle_1", {2405, 100, 827, 80});
    moveTo("cb_5", {3241, 100, 203, 80});
    // The fields added from here take tab orders 80 to 140, which fit between the 70 of cb_5 and
    // the 150 of sle_4.
    m.panel.push_back(label("st_4", "商品型号", 87, 240));
    m.panel.push_back(edit("sle_3", 389, 240, 603, 80));
    m.panel.push_back(button("cb_8", "....", 997, 236, 114, 84, 90));
    m.panel.push_back(label("st_66", "经手人", 1211, 240));
    m.panel.push_back(dropDown("ddlb_2", "", 1454, 240, 498, 600, 100, PanelControl::Editable));
    m.panel.push_back(label("st_10", "备注:", 2130, 244, 210));
    m.panel.push_back(edit("sle_7", 2405, 240, 827, 110));
    m.panel.push_back(label("st_3", "供  应  商", 87, 364));
    m.panel.push_back(dropDown("ddlb_name", "none", 389, 360, 603, 848, 120));
    m.panel.push_back(button("cb_4", "查单位", 997, 360, 203, 84, 130));
    m.panel.push_back(label("st_9", "手机串号", 1211, 364));
    m.panel.push_back(edit("sle_6", 1454, 364, 617, 140));
    // Here the category button sits over the right end of its field rather than beside it.
    for (PanelControl& control : m.panel)
        if (std::string_view(control.name) == "cb_9")
            control.rect.x = kCategoryField.x + kCategoryField.width - control.rect.width;
    m.lookups.insert(m.lookups.begin(), {"ddlb_name", "d_sel_khxx", "unit"});
    // PartnerEntry accepts an entry that begins with the picked name; the money consoles use
    // PartnerEntryExact, which wants the whole name.
    m.pickers.push_back({"cb_4", PickerAction::PartnerEntry, "ddlb_name", "kh"});
    m.heightMargin = 200;
    printsAs(m, "d_cx_jhtc_print", "[进货调价查询打印]");
    m.preview = QStringLiteral("w_preview");
    m.criteria = priceAdjustmentCriteria;
    return m;
}

ConsoleMember makeStockCountQuery()
{
    ConsoleMember m = smallMember("w_cx_cktz", "库存数量调整查询", "d_cx_cktz");
    addSmallDates(m.panel);
    m.panel.push_back(label("st_3", "商品代码", 2000, 112));
    m.panel.push_back(edit("sle_2", 2280, 112, 700, 40));
    m.panel.push_back(button("cb_4", "查商品", 3000, 108, 220, 88, 50));
    m.panel.push_back(label("st_4", "仓库名称 ", 87, 248));
    m.panel.push_back(dropDown("ddlb_2", "", 389, 248, 603, 600, 70, PanelControl::Unsorted));
    m.panel.push_back(label("st_5", "经   手  人", 1100, 248));
    m.panel.push_back(edit("sle_1", 1380, 248, 498, 60));
    addSmallButtons(m.panel, 80);
    m.lookups = {{"ddlb_2", "d_ck", "ckmc"}};
    // With -1 both dates stay empty at opening, where the other members keep the default of seven
    // days back.
    m.openingDaysBack = -1;
    // ProductCode hands over the code itself, which is what the condition on spdm compares; a name
    // or a model would not fit it.
    m.pickers = {{"cb_4", PickerAction::ProductCode, "sle_2"}};
    printsAs(m, "d_cx_cktz_print", "[仓库盘点查询打印]");
    // Puts back the default that smallMember() has replaced with w_preview.
    m.preview = QStringLiteral("w_preview_selcol");
    m.criteria = stockCountCriteria;
    return m;
}

// The receipt query: the console over the receipts of the cash journal.
ConsoleMember makeReceiptQuery()
{
    ConsoleMember m = smallMember("w_cx_sk", "收款查询", "d_cx_sk");
    addSmallDates(m.panel);
    m.panel.push_back(label("st_3", "单位名称", 2000, 112));
    m.panel.push_back(dropDown("ddlb_1", "none", 2280, 112, 900, 848, 40));
    m.panel.push_back(button("cb_4", "查单位", 3200, 108, 220, 88, 50));
    m.panel.push_back(label("st_4", "收款帐户 ", 87, 248));
    m.panel.push_back(dropDown("ddlb_2", "", 389, 248, 603, 600, 60));
    m.panel.push_back(label("st_5", "经手人", 1100, 248));
    m.panel.push_back(edit("sle_1", 1380, 248, 498, 70));
    m.panel.push_back(label("st_6", "收款方式", 2000, 248));
    m.panel.push_back(dropDown("ddlb_3", "none", 2280, 248, 900, 600, 75));
    // The last field, ddlb_3, has tab order 75, so the buttons can start at 80 as in the stock
    // count query.
    addSmallButtons(m.panel, 80);
    m.lookups = {{"ddlb_1", "d_sel_khxx", "unit"}, {"ddlb_2", "d_yhzh", "zh"}, {"ddlb_3", "d_skfs", "skmc"}};
    m.pickers = {{"cb_4", PickerAction::PartnerEntryExact, "ddlb_1"}};
    printsAs(m, "d_skcx_print", "[收款查询打印]");
    m.criteria = receiptCriteria;
    return m;
}

// The payment query on the statement consoles' panel: its places, Arial 9 bold but the dates
// (11 point) and the drop-downs, and the supplier picker.
ConsoleMember makePaymentQuery()
{
    ConsoleMember m = smallMember("w_cx_fk", "付款查询", "d_cx_fk");
    m.width = 3625;
    m.listRect = {27, 584, 3470, 1172};
    // The dates start at 40 in this panel, so 30 keeps the list ahead of them, as the default 10
    // does where they start at 20.
    m.listTabOrder = 30;
    // The assignment discards the gb_1 that smallMember() pushed, so the new panel has to begin
    // with its own. The dates and sle_1 are written out in full because they set a height, which
    // the calls of dateEdit() and edit() do not take. The buttons keep the names smallMember()
    // relies on, cb_5 for 高级查询 and cb_6 for 排序, and their tab orders run from 检索 at 100 to 返回 at
    // 140 in the usual sequence.
    m.panel = {
        {K::GroupBox, "gb_1", "查询控制台", {23, 36, 3529, 516}},
        label("st_1", "开始日期", 91, 120, 274, PanelControl::Bold),
        {K::Date, "em_1", "", {361, 120, 603, 96}, 40, PanelControl::Large},
        label("st_2", "结束日期", 1033, 128, 274, PanelControl::Bold),
        {K::Date, "em_2", "", {1335, 128, 608, 96}, 50, PanelControl::Large},
        label("st_3", "单位名称", 2112, 132, 315, PanelControl::Bold),
        dropDown("ddlb_1", "none", 2441, 124, 782, 632, 60),
        button("cb_4", "查单位", 3241, 124, 251, 88, 70),
        label("st_4", "付款帐户 ", 59, 276, 325, PanelControl::Bold | PanelControl::RightAligned),
        dropDown("ddlb_2", "", 361, 276, 599, 376, 90),
        label("st_5", "经手人", 1042, 272, 274, PanelControl::Bold),
        {K::Edit, "sle_1", "", {1335, 272, 768, 92}, 80},
        label("st_6", "付款方式", 2112, 272, 315, PanelControl::Bold),
        dropDown("ddlb_3", "none", 2441, 276, 782, 600, 95),
        button("cb_5", "高级查询", 91, 408, 352, 96, 130),
        button("cb_6", "排序", 443, 408, 352, 96, 120),
        button("cb_1", "检索(&F)", 2126, 408, 352, 96, 100),
        button("cb_3", "打 印(&P)", 2478, 408, 352, 96, 110),
        button("cb_2", "返 回(&W)", 2830, 408, 352, 96, 140),
    };
    m.lookups = {{"ddlb_1", "d_sel_khxx", "unit"}, {"ddlb_2", "d_yhzh", "zh"}, {"ddlb_3", "d_skfs", "skmc"}};
    m.pickers = {{"cb_4", PickerAction::PartnerEntryExact, "ddlb_1", "gys"}};
    printsAs(m, "d_fkcx_print", "[付款查询打印]");
    m.criteria = receiptCriteria;
    return m;
}

// Serves the expense and the income query, which differ only in the five texts passed in.
ConsoleMember otherMoneyQuery(const char* className, const char* title, const char* definition, const char* layout,
                              const char* printTitle)
{
    ConsoleMember m = smallMember(className, title, definition);
    addSmallDates(m.panel);
    m.panel.push_back(label("st_5", "经手人", 2000, 112));
    m.panel.push_back(edit("sle_1", 2280, 112, 603, 40));
    m.panel.push_back(label("st_4", "收款帐户 ", 87, 248));
    m.panel.push_back(dropDown("ddlb_2", "", 389, 248, 603, 600, 50));
    // The partner row is created although hidden, because otherMoneyCriteria(), the lookup and the
    // picker below name its controls. Tab order 0 sets it apart from the visible fields, which run
    // from 20 to 50.
    m.panel.push_back(label("st_3", "单位名称", 87, 380, 274, PanelControl::Hidden));
    m.panel.push_back(dropDown("ddlb_1", "none", 389, 380, 900, 848, 0, PanelControl::Hidden));
    m.panel.push_back(button("cb_4", "查单位", 1309, 376, 220, 88, 0, PanelControl::Hidden));
    addSmallButtons(m.panel, 60);
    m.lookups = {{"ddlb_1", "d_sel_khxx", "unit"}, {"ddlb_2", "d_yhzh", "zh"}};
    m.pickers = {{"cb_4", PickerAction::PartnerEntryExact, "ddlb_1"}};
    printsAs(m, layout, printTitle);
    m.criteria = otherMoneyCriteria;
    return m;
}

} // namespace

std::vector<ConsoleMember> frameMembers()
{
    // The members are built anew on each call and returned by value, so a caller may change its
    // copy without affecting another's.
    return {makeTransferQuery(),
            makePriceAdjustmentQuery(),
            makeStockCountQuery(),
            makeReceiptQuery(),
            makePaymentQuery(),
            otherMoneyQuery("w_cx_fk_qtfy", "其它费用支出查询", "d_cx_fk_qtfy", "d_fkcx_qtfy_print", "[其它费用支出查询打印]"),
            otherMoneyQuery("w_cx_sk_qtfy", "其它收入查询", "d_cx_sk_qtfy", "d_skcx_qtfy_print", "[其它收入查询打印]")};
}

} // namespace queries
