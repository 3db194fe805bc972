#include "inventory_members.h"

#include "queries/consoles/frame/query_console.h"

#include <utility>

namespace queries {

namespace {

using K = PanelControl::Kind;

constexpr int kTyped = PanelControl::Editable;
constexpr int kHidden = PanelControl::Hidden;

// What one inventory console takes of its document kind.
struct InventoryKind {
    const char* className;
    const char* title;
    const char* detailList;
    const char* groupedList;          // "": one view only
    const char* detailPrint;
    const char* groupedPrint;
    const char* printTitle;           // after the company name
    const char* departmentCaption;    // ddlb_name
    const char* departmentList;       // what fills ddlb_name: d_bmxx (departments) or d_sel_khxx (partners)
    const char* departmentColumn;
    const char* warehouseCaption;     // ddlb_1
    const char* handlerCaption;       // ddlb_2
    const char* numberCaption;        // sle_5
    const char* serialCaption;        // sle_2; "": no label
    const char* groupedCaption;       // rb_2
    // The opening stock: the department, document number, serial number and view buttons are
    // there but hidden, the list keeps its one view, and the model row closes up to the left.
    bool detailOnly;
    CriteriaTable (*criteria)(const QueryConsole&);
};

// The criteria of the three consoles, in the order they join; what differs is the column the
// department (or partner), serial and category fields compare. A field the operator cannot
// reach (the packaging, the brand, the category box) reads empty and adds nothing, as does one
// whose text is blank or "none".
CriteriaTable criteriaWith(Criterion department, Criterion serial, Criterion category)
{
    return {
        {"em_1", emptyOrZeroDate, "rq >= ?", dateValue},
        {"em_2", emptyOrZeroDate, "rq <= ?", dateValue},
        std::move(department),
        {"ddlb_1", blankOrNone, "ckmc = ?", textValue},
        {"sle_1", blank, "spmc = ?", textValue, whenUnticked("cbx_1")},
        {"sle_1", blank, "spmc like ?", containing, whenTicked("cbx_1")},
        std::move(serial),
        {"sle_5", blankOrNone, "djhm = ?", textValue},
        {"sle_3", blankOrNone, "xh = ?", textValue},
        {"ddlb_baoz", blankOrNone, "baoz = ?", textValue},
        {"ddlb_sb", blankOrNone, "sb = ?", textValue},
        // The handler is matched by like without added wildcards: whole names unless typed.
        {"ddlb_2", emptyOrNone, "jsr like ?", textValue},
        std::move(category),
    };
}

CriteriaTable inventoryLineCriteria(const QueryConsole&)
{
    return criteriaWith({"ddlb_name", blankOrNone, "dycgd like ?", containing},
                        {"sle_2", blankOrNone, "sjch like ?", containing},
                        {"sle_4", emptyOrNone, "dycgd = ?", textValue});
}

CriteriaTable openingStockCriteria(const QueryConsole&)
{
    return criteriaWith({"ddlb_name", blankOrNone, "unit = ?", textValue},
                        {"sle_2", blankOrNone, "htno = ?", textValue},
                        {"sle_4", emptyOrNone, "spdlmc like ?", beginningWith});
}

const InventoryKind kKinds[] = {
    {"w_cx_cprk", "其它入库查询", "d_cx_cprk", "d_cx_cprk_bmmc", "d_cx_cprk_print", "d_cx_cprk_bmmc_print",
     "[产品入库查询打印]", "生产部门", "d_bmxx", "bmmc", "出库仓库", "经  手  人", "入库单号", "串号", "按部门", false,
     inventoryLineCriteria},
    {"w_cx_lyd", "领用单查询", "d_cx_lyd", "d_cx_lyd_bmmc", "d_cx_lyd_print", "d_cx_lyd_bmmc_print",
     "[原料领用查询打印]", "领用部门", "d_bmxx", "bmmc", "出库仓库", "领  用 人", "领用单号", "串  号", "按领用部门",
     false, inventoryLineCriteria},
    // The opening stock prints under the purchase query's title, as it always has.
    {"w_cx_qckc", "入库单查询", "d_cx_qckc", "", "d_cx_qckc_print", "", "[进货查询打印]", "业务单位", "d_sel_khxx", "unit",
     "入库仓库", "经  手  人", "入库单号", "", "按往来单位", true, openingStockCriteria},
};

ConsoleMember memberOf(const InventoryKind& kind)
{
    const bool shown = !kind.detailOnly;
    const int onlyShown = shown ? 0 : kHidden;
    ConsoleMember m;
    m.className = QString::fromLatin1(kind.className);
    m.title = QString::fromUtf8(kind.title);
    m.width = 3666;
    m.listDefinition = QString::fromLatin1(kind.detailList);
    m.groupedList = QString::fromLatin1(kind.groupedList);
    m.consoleFont = false;
    m.panel = {
        {K::GroupBox, "gb_1", "查询控制台", {0, 16, 3589, 608}},
        {K::Label, "st_1", "开始日期", {87, 104, 290, 64}},
        dateEdit("em_1", 389, 96, 603, 10),
        {K::Label, "st_2", "结束日期", {1047, 104, 250, 64}},
        dateEdit("em_2", 1307, 96, 608, 20, PanelControl::NoAutoSkip),
        {K::Label, "st_3", kind.departmentCaption, {2103, 104, 290, 64}, 0, onlyShown},
        dropDown("ddlb_name", "", 2405, 96, 827, 476, 30, kTyped | onlyShown),
        button("cb_4", "查单位", 3241, 96, 300, 80, 0, kHidden),

        {K::Label, "st_5", "商品名称", {87, 244, 290, 64}},
        edit("sle_1", 389, 236, 603, 40),
        button("cb_5", "查商品", 1010, 236, 256, 80, 50),
        {K::Label, "st_7", kind.warehouseCaption, {1307, 244, 260, 64}},
        dropDown("ddlb_1", "", 1577, 236, 498, 444, 60, kTyped),
        {K::Label, "st_66", kind.handlerCaption, {2112, 244, 280, 64}},
        dropDown("ddlb_2", "", 2405, 236, 827, 376, 70, kTyped),

        {K::Label, "st_8", kind.numberCaption, {87, 356, 290, 64}, 0, onlyShown},
        edit("sle_5", 389, 348, 750, 80, onlyShown),
        button("cb_10", "...", 1139, 348, 110, 80, 0, kHidden),
        {K::Label, "st_4", "商品型号", {shown ? 1307 : 87, shown ? 376 : 372, 260, 64}},
        edit("sle_3", shown ? 1577 : 389, 368, shown ? 498 : 603, 90),
        button("cb_8", "....", shown ? 2080 : 1001, 368, 123, 80, 100),
    };
    if (*kind.serialCaption)
        m.panel.push_back({K::Label, "st_13", kind.serialCaption, {2226, 376, 170, 64}});
    m.panel.push_back(edit("sle_2", 2409, 368, 823, 110, onlyShown));
    // The category box, its tree and its button, the packaging and the brand: built as the
    // console has them, and never shown.
    if (shown)
        m.panel.push_back({K::Label, "st_12", "采购单号", {87, 436, 290, 64}, 0, kHidden});
    m.panel.insert(m.panel.end(), {
        shown ? edit("sle_4", 389, 428, 750, 0, kHidden) : edit("sle_4", 2464, 380, 882, 0, kHidden),
        {K::Label, "st_6", "商品类别", {2213, 388, 240, 64}, 0, kHidden},
        button("cb_9", "....", 3223, 384, 119, 72, 0, kHidden),
        {K::Label, "st_9", "包装", {2213, 460, 150, 64}, 0, kHidden},
        dropDown("ddlb_baoz", "", 2405, 452, 400, 376, 0, kTyped | kHidden),
        {K::Label, "st_10", "商标", {2213, 540, 150, 64}, 0, kHidden},
        dropDown("ddlb_sb", "", 2405, 532, 400, 376, 0, kTyped | kHidden),

        button("cb_6", "高级查询", 27, 512, 352, 92, 120),
        button("cb_7", "排序", 379, 512, 352, 92, 130),
        {K::Check, "cbx_1", "模糊查询", {759, 516, 347, 80}, 140},
        {K::GroupBox, "gb_2", "", {1307, 472, 997, 132}, 0, onlyShown},
        {K::Radio, "rb_1", "按明细", {1431, 516, 320, 72}, 150, PanelControl::Checked | onlyShown},
        {K::Radio, "rb_2", kind.groupedCaption, {1787, 516, 400, 72}, 160, onlyShown},
        button("cb_1", "检 索(&F)", 2309, 512, 352, 92, 170),
        button("cb_3", "打印(&P)", 2665, 512, 352, 92, 180),
        button("cb_2", "返 回(&W)", 3017, 512, 352, 92, 190),
    });
    m.entries = {{"ddlb_baoz", {"包", "桶", "其他"}}, {"ddlb_sb", {"有", "无", "其他"}}};
    m.listRect = {14, 640, 3575, 1468};
    m.listTabOrder = 200;
    m.lookups = {{"ddlb_name", kind.departmentList, kind.departmentColumn},
                 {"ddlb_1", "d_ck", "ckmc"},
                 {"ddlb_2", "d_ywyxx", "ywymc"}};
    m.treeRect = {2464, 460, 1070, 1524};
    m.treeFont = {QStringLiteral("宋体"), 10, 700};
    m.pickers = {{"cb_5", PickerAction::ProductName, "sle_1"},
                 {"cb_8", PickerAction::ProductModel, "sle_3"},
                 {"cb_4", PickerAction::PartnerItem, "ddlb_name", "gys"},
                 {"cb_10", PickerAction::PartnerText, "sle_5", "gys"},
                 {"cb_9", PickerAction::CategoryTree}};
    m.heightMargin = 200;
    m.printLayout = QString::fromLatin1(kind.detailPrint);
    m.groupedPrint = QString::fromLatin1(kind.groupedPrint);
    m.printTitle = QString::fromUtf8(kind.printTitle);
    m.locksWarehouse = true;
    m.criteria = kind.criteria;
    return m;
}

} // namespace

std::vector<ConsoleMember> inventoryMembers()
{
    std::vector<ConsoleMember> members;
    for (const InventoryKind& kind : kKinds)
        members.push_back(memberOf(kind));
    return members;
}

} // namespace queries
