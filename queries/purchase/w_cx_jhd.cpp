/*
 * Lets the user search purchase lines by the fields of a panel, then sort, filter, print or open
 * what was found. The constructor builds the controls and ties the buttons to their actions, and
 * open() fills the drop-downs. A search reads the fields at the moment of the click, turns them
 * into conditions through the table of criteria() and runs the result on dw_cx_qd. The other
 * commands work on the rows that list holds.
 */
#include "w_cx_jhd.h"

#include "queries/consoles/kit/console_actions.h"
#include "queries/consoles/kit/console_lookups.h"
#include "queries/criteria/criteria_search.h"
#include "queries/criteria/window_fields.h"

#include "common/lists/uo_dwsort.h"

#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace queries {

namespace {

// The note is contained, compared without the spaces around what was typed.
rt::Value trimmedContaining(const FieldState& field)
{
    // The percent signs let the text stand anywhere in the note: " abc " typed becomes "%abc%".
    return u'%' + trimmedValue(field).toString() + u'%';
}

} // namespace

// Each row names a control, the state in which it adds no condition, the condition, and the
// function that makes the value for its question mark. The table is built at the first call and
// shared by all windows of the class, so it must hold nothing that belongs to one window.
const CriteriaTable& w_cx_jhd::criteria()
{
    // The two sle_1 rows exclude each other through cbx_1: unticked compares the whole name,
    // ticked looks for the text within it. In the cbx_2 row the subquery has to leave out nulls,
    // because a single null among its values would keep NOT IN from ever being true and the search
    // would find nothing. A line whose own sjch is null does not pass that test either once any
    // serial has been sold.
    static const CriteriaTable table = {
        {"em_1", emptyOrZeroDate, "rq >= ?", dateValue},
        {"em_2", emptyOrZeroDate, "rq <= ?", dateValue},
        {"ddlb_name", blankOrNone, "unit = ?", textValue},
        {"ddlb_1", blankNoneOrDisabled, "ckmc = ?", textValue},
        {"sle_1", blank, "spmc = ?", textValue, whenUnticked("cbx_1")},
        {"sle_1", blank, "spmc like ?", containing, whenTicked("cbx_1")},
        {"sle_5", blankOrNone, "sccj = ?", textValue},
        {"sle_3", blankOrNone, "xh = ?", textValue},
        {"sle_7", blankOrNone, "bz like ?", trimmedContaining},
        {"ddlb_2", emptyOrNone, "jsr = ?", textValue},
        {"ddlb_3", emptyOrNone, "spdlmc like ?", beginningWith},
        {"sle_6", emptyOrNone, "sjch like ?", containing},
        // A serial once sold or given out in an exchange stays sold, whatever came after.
        {"cbx_2", unticked, "sjch not in (select wb1 from ywdjmx where lx in (2, 46) and wb1 is not null)", noValue},
    };
    return table;
}

// gb_1, em_1, em_2, dw_1 and dw_cx_qd are not declared in this class but come from ConsoleBase.
// The names given to the controls matter beyond display: criteria() and the on() calls below find
// the controls by them.
w_cx_jhd::w_cx_jhd(const rt::Clock& clock)
    : ConsoleBase(clock, QStringLiteral("进货查询"), 3749, 2260)
{
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询控制台"), {27, 16, 3667, 608}));

    st_1 = addLabel(build, "st_1", QStringLiteral("开始日期"), {60, 104, 290, 64});
    em_1 = addDateEdit(build, "em_1", {360, 96, 560, 80}, true, 10);
    st_2 = addLabel(build, "st_2", QStringLiteral("结束日期"), {960, 104, 260, 64});
    em_2 = addDateEdit(build, "em_2", {1230, 96, 560, 80}, false, 20);
    st_3 = addLabel(build, "st_3", QStringLiteral("业务单位"), {1840, 104, 280, 64});
    ddlb_name = addDropDown(build, "ddlb_name", {2130, 96, 1000, 600}, 30);
    cb_4 = addButton(build, "cb_4", "...", {3140, 96, 110, 80}, 40);

    st_5 = addLabel(build, "st_5", QStringLiteral("商品名称"), {60, 224, 290, 64});
    sle_1 = addEdit(build, "sle_1", {360, 216, 450, 80}, 50);
    cb_5 = addButton(build, "cb_5", "...", {810, 216, 110, 80}, 60);
    st_7 = addLabel(build, "st_7", QStringLiteral("入库仓库"), {960, 224, 260, 64});
    ddlb_1 = addDropDown(build, "ddlb_1", {1230, 216, 560, 444}, 70);
    st_66 = addLabel(build, "st_66", QStringLiteral("经手人"), {1840, 224, 280, 64});
    ddlb_2 = addDropDown(build, "ddlb_2", {2130, 216, 500, 376}, 80);
    st_10 = addLabel(build, "st_10", QStringLiteral("备注"), {2650, 224, 150, 64});
    sle_7 = addEdit(build, "sle_7", {2810, 216, 820, 80}, 90);

    st_8 = addLabel(build, "st_8", QStringLiteral("生产厂家"), {60, 344, 290, 64});
    sle_5 = addEdit(build, "sle_5", {360, 336, 450, 80}, 100);
    cb_10 = addButton(build, "cb_10", "...", {810, 336, 110, 80}, 110);
    st_4 = addLabel(build, "st_4", QStringLiteral("商品型号"), {960, 344, 260, 64});
    sle_3 = addEdit(build, "sle_3", {1230, 336, 450, 80}, 120);
    cb_8 = addButton(build, "cb_8", "....", {1680, 336, 110, 80}, 130);
    st_6 = addLabel(build, "st_6", QStringLiteral("商品类别"), {1840, 344, 280, 64});
    ddlb_3 = addDropDown(build, "ddlb_3", {2130, 336, 1000, 476}, 140);

    cb_6 = addButton(build, "cb_6", "高级查询", {27, 488, 352, 92}, 150);
    cb_7 = addButton(build, "cb_7", "排序", {379, 488, 352, 92}, 160);
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("模糊查询"), {760, 496, 330, 80}), 170);
    st_9 = addLabel(build, "st_9", QStringLiteral("手机串号"), {1100, 504, 260, 64});
    sle_6 = addEdit(build, "sle_6", {1370, 496, 750, 80}, 180);
    cb_1 = addButton(build, "cb_1", "检 索(&F)", {2250, 488, 352, 92}, 190);
    cb_3 = addButton(build, "cb_3", "打印(&P)", {2610, 488, 352, 92}, 200);
    cb_2 = addButton(build, "cb_2", "返 回(&W)", {2970, 488, 352, 92}, 210);

    st_11 = addLabel(build, "st_11", QStringLiteral("注：数量为负数，表示退货"), {40, 640, 900, 64});
    st_12 = addLabel(build, "st_12", QStringLiteral("双击记录可查看进货单据信息"), {1000, 640, 900, 64});
    cbx_2 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_2"), QStringLiteral("只显示未销售串号"), {2000, 632, 600, 72}),
                      220);
    addResultList(build, {14, 712, 3680, 1400}, QStringLiteral("d_cx_jh"), 230);
    // "none" stands for no choice, and the criteria of these three boxes skip it just as they skip
    // an empty text. ddlb_2 is left out here and its criterion accepts either.
    for (rt::widgets::DropDownListBox* box : {ddlb_name, ddlb_1, ddlb_3})
        box->setText(QStringLiteral("none"));

    // The fields are collected inside the handler, so each click searches with what the panel
    // shows then and not with what it held when the window was built.
    on("cb_1", "clicked", [this] { runCriteriaSearch(*dw_cx_qd, criteriaQuery(criteria(), fieldsOfWindow(*this))); });
    on("cb_3", "clicked", [this] {
        printRows(*dw_cx_qd, QStringLiteral("d_cx_jhd_print"), QStringLiteral("[进货查询打印]"),
                  QStringLiteral("w_preview_selcol"));
    });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    // This button and cb_8 use the same product picker and differ in the column they take from the
    // chosen product: spmc for the name, xh for the model.
    on("cb_5", "clicked", [this] { pickProductInto(*sle_1, QStringLiteral("spmc")); });
    on("cb_8", "clicked", [this] { pickProductInto(*sle_3, QStringLiteral("xh")); });
    // No value comes back when no partner was picked, and the maker already in the edit then
    // stays.
    on("cb_10", "clicked", [this] {
        if (const std::optional<QString> maker = pickPartnerName(QStringLiteral("gys")))
            sle_5->setText(*maker);
    });
    on("cb_6", "clicked", [this] { openAdvancedQuery(*dw_cx_qd); });
    on("cb_7", "clicked", [this] { openSort(*dw_cx_qd); });
    on("dw_cx_qd", "doubleclicked", [this] { dw_cx_qd_doubleclicked(); });
}

// The four fills all go through the one list dw_1, one after the other. Each pairs a definition
// with the column whose values become the entries, and these are the values the criteria compare
// with "=" or, for ddlb_3, with "like".
long w_cx_jhd::open()
{
    openConsole(7);
    fillDropDown(*dw_1, *ddlb_name, QStringLiteral("d_sel_khxx"), QStringLiteral("unit"));
    fillDropDown(*dw_1, *ddlb_1, QStringLiteral("d_ck"), QStringLiteral("ckmc"));
    fillDropDown(*dw_1, *ddlb_2, QStringLiteral("d_ywyxx"), QStringLiteral("ywymc"));
    fillDropDown(*dw_1, *ddlb_3, QStringLiteral("d_spdl"), QStringLiteral("lbmc"));
    return 0;
}

long w_cx_jhd::resize(unsigned long, int, int)
{
    fitResultList(250);
    return 0;
}

void w_cx_jhd::cb_4_clicked()
{
    // The supplier's name becomes the drop-down's text, an entry of it or not.
    if (const std::optional<QString> supplier = pickPartnerName(QStringLiteral("gys")))
        ddlb_name->setText(*supplier);
}

// Opens the receipt for purchase lines only, those with lx 1. Other lines, such as returns, do
// nothing on a double-click.
void w_cx_jhd::dw_cx_qd_doubleclicked()
{
    const int row = dw_cx_qd->eventArgs().row;
    rt::list::ListStore& rows = *dw_cx_qd->store();
    // Rows count from 1. The range tests must stay in front of item(), since they keep it from
    // being asked for a row that is not there: in a list of 12 rows, 0 and 13 both end here.
    if (row < 1 || row > rows.rowCount() || rows.item(row, u"lx").toInteger() != 1)
        return;
    // The receipt window gets the document number of the line as text, not the row, so it does not
    // depend on this list.
    rt::openWithParm(QStringLiteral("w_ysd_v"), rows.item(row, u"djhm").toString());
}

} // namespace queries
