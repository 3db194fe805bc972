/*
 * Runs a query console whose captions, lists, prints and criteria come from the member it is
 * given. The constructor builds and wires the controls; open then fills the drop-downs and the
 * category tree and applies a fixed warehouse. A search turns the controls into a condition
 * through the member's criteria and retrieves into dw_cx_qd, the list that sorting, printing and
 * the view switch also work on. grouped() alone decides which view is current, so list and print
 * layout follow the same answer.
 */
#include "inventory_console.h"

#include "queries/consoles/kit/console_actions.h"
#include "queries/consoles/kit/console_category_tree.h"
#include "queries/consoles/kit/console_lookups.h"
#include "queries/criteria/criteria_search.h"
#include "queries/criteria/window_fields.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QTreeWidget>

#include <initializer_list>
#include <utility>

namespace queries {

namespace {

// The criteria of the three consoles, in the order they join; what differs is the column the
// department (or partner), serial and category fields compare. A field the operator cannot
// reach (the packaging, the brand, the category box) reads empty and adds nothing, as does one
// whose text is blank or "none".
CriteriaTable criteriaWith(Criterion department, Criterion serial, Criterion category)
{
    // The two sle_1 rows carry opposite guards on cbx_1, so a search uses one of them at most: the
    // product name abc is bound as abc to an equality when the box is unticked, and as %abc% to a
    // like when it is ticked.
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

} // namespace

const CriteriaTable& inventoryLineCriteria()
{
    // Built on the first call and shared by later searches. That works because the table holds no
    // field values: its tests and guards get the current ones from the reader at each search.
    // Static storage also keeps the returned reference valid.
    static const CriteriaTable table = criteriaWith({"ddlb_name", blankOrNone, "dycgd like ?", containing},
                                                    {"sle_2", blankOrNone, "sjch like ?", containing},
                                                    {"sle_4", emptyOrNone, "dycgd = ?", textValue});
    return table;
}

const CriteriaTable& openingStockCriteria()
{
    // Here sle_4 is matched as a prefix: 12 is bound as 12%, which takes in 12 and 1203 but not
    // 312.
    static const CriteriaTable table = criteriaWith({"ddlb_name", blankOrNone, "unit = ?", textValue},
                                                    {"sle_2", blankOrNone, "htno = ?", textValue},
                                                    {"sle_4", emptyOrNone, "spdlmc like ?", beginningWith});
    return table;
}

// The member is kept by reference and read again when the console opens, searches, prints or
// switches view, so it must outlive the console.
InventoryConsole::InventoryConsole(const InventoryConsoleMember& member, const rt::Clock& clock)
    : ConsoleBase(clock, member.title, 3666, 2260)
    , m_member(member)
{
    const bool shown = !member.detailOnly;
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QStringLiteral("查询控制台"), {0, 16, 3589, 608}));

    st_1 = addLabel(build, "st_1", QStringLiteral("开始日期"), {87, 104, 290, 64});
    em_1 = addDateEdit(build, "em_1", {389, 96, 603, 80}, true, 10);
    st_2 = addLabel(build, "st_2", QStringLiteral("结束日期"), {1047, 104, 250, 64});
    em_2 = addDateEdit(build, "em_2", {1307, 96, 608, 80}, false, 20);
    st_3 = addLabel(build, "st_3", member.departmentCaption, {2103, 104, 290, 64});
    ddlb_name = addDropDown(build, "ddlb_name", {2405, 96, 827, 476}, 30);
    cb_4 = addButton(build, "cb_4", "查单位", {3241, 96, 300, 80}, 0);

    st_5 = addLabel(build, "st_5", QStringLiteral("商品名称"), {87, 244, 290, 64});
    sle_1 = addEdit(build, "sle_1", {389, 236, 603, 80}, 40);
    cb_5 = addButton(build, "cb_5", "查商品", {1010, 236, 256, 80}, 50);
    st_7 = addLabel(build, "st_7", member.warehouseCaption, {1307, 244, 260, 64});
    ddlb_1 = addDropDown(build, "ddlb_1", {1577, 236, 498, 444}, 60);
    st_66 = addLabel(build, "st_66", member.handlerCaption, {2112, 244, 280, 64});
    ddlb_2 = addDropDown(build, "ddlb_2", {2405, 236, 827, 376}, 70);

    st_8 = addLabel(build, "st_8", member.numberCaption, {87, 356, 290, 64});
    sle_5 = addEdit(build, "sle_5", {389, 348, 750, 80}, 80);
    cb_10 = addButton(build, "cb_10", "...", {1139, 348, 110, 80}, 0);
    // In a detail-only console the model row moves into the columns of the product name row: the
    // edit goes from x 1577 to 389 and its button from 2080 to 1001.
    st_4 = addLabel(build, "st_4", QStringLiteral("商品型号"), {shown ? 1307 : 87, shown ? 376 : 372, 260, 64});
    sle_3 = addEdit(build, "sle_3", shown ? rt::UnitRect{1577, 368, 498, 80} : rt::UnitRect{389, 368, 603, 80}, 90);
    cb_8 = addButton(build, "cb_8", "....", {shown ? 2080 : 1001, 368, 123, 80}, 100);
    // With an empty caption st_13 stays null, as st_12 does in a detail-only console, so code that
    // touches either must test it first.
    if (!member.serialCaption.isEmpty())
        st_13 = addLabel(build, "st_13", member.serialCaption, {2226, 376, 170, 64});
    sle_2 = addEdit(build, "sle_2", {2409, 368, 823, 80}, 110);

    // The category box, its tree and its button, the packaging and the brand: built as the
    // console has them, and never shown.
    if (shown)
        st_12 = addLabel(build, "st_12", QStringLiteral("采购单号"), {87, 436, 290, 64});
    sle_4 = addEdit(build, "sle_4", shown ? rt::UnitRect{389, 428, 750, 80} : rt::UnitRect{2464, 380, 882, 80}, 0);
    st_6 = addLabel(build, "st_6", QStringLiteral("商品类别"), {2213, 388, 240, 64});
    cb_9 = addButton(build, "cb_9", "....", {3223, 384, 119, 72}, 0);
    st_9 = addLabel(build, "st_9", QStringLiteral("包装"), {2213, 460, 150, 64});
    ddlb_baoz = addDropDown(build, "ddlb_baoz", {2405, 452, 400, 376}, 0);
    st_10 = addLabel(build, "st_10", QStringLiteral("商标"), {2213, 540, 150, 64});
    ddlb_sb = addDropDown(build, "ddlb_sb", {2405, 532, 400, 376}, 0);
    for (const char* item : {"包", "桶", "其他"})
        ddlb_baoz->addItem(QString::fromUtf8(item));
    for (const char* item : {"有", "无", "其他"})
        ddlb_sb->addItem(QString::fromUtf8(item));

    cb_6 = addButton(build, "cb_6", "高级查询", {27, 512, 352, 92}, 120);
    cb_7 = addButton(build, "cb_7", "排序", {379, 512, 352, 92}, 130);
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("模糊查询"), {759, 516, 347, 80}), 140);
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), QString(), {1307, 472, 997, 132}));
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("按明细"), {1431, 516, 320, 72}), 150);
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), member.groupedCaption, {1787, 516, 400, 72}), 160);
    // The starting view has to agree with detailList, which the result list is given below.
    rb_1->setChecked(true);
    cb_1 = addButton(build, "cb_1", "检 索(&F)", {2309, 512, 352, 92}, 170);
    cb_3 = addButton(build, "cb_3", "打印(&P)", {2665, 512, 352, 92}, 180);
    cb_2 = addButton(build, "cb_2", "返 回(&W)", {3017, 512, 352, 92}, 190);
    addResultList(build, {14, 640, 3575, 1468}, member.detailList, 200);
    tv_1 = build.add(QStringLiteral("tv_1"), {2464, 460, 1070, 1524}, new QTreeWidget, 0);
    tv_1->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 10, 700}));
    // Takes tv_1 and sle_4 by reference, so both must be built before it.
    m_tree = new ConsoleCategoryTree(*tv_1, *sle_4);

    // st_12 can be null here, hence the test in the loop. Hiding does not take a field out of the
    // search: fieldsOfWindow finds controls by name whether they show or not.
    for (QWidget* hidden : std::initializer_list<QWidget*>{cb_4, cb_10, st_12, sle_4, st_6, cb_9, st_9, ddlb_baoz,
                                                           st_10, ddlb_sb})
        if (hidden)
            hidden->setVisible(false);
    if (!shown)
        for (QWidget* hidden : std::initializer_list<QWidget*>{st_3, ddlb_name, st_8, sle_5, sle_2, gb_2, rb_1, rb_2})
            hidden->setVisible(false);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
    on("cb_5", "clicked", [this] { pickProductInto(*sle_1, QStringLiteral("spmc")); });
    on("cb_8", "clicked", [this] { pickProductInto(*sle_3, QStringLiteral("xh")); });
    on("cb_6", "clicked", [this] { openAdvancedQuery(*dw_cx_qd); });
    on("cb_7", "clicked", [this] { openSort(*dw_cx_qd); });
    on("cb_4", "clicked", [this] { cb_4_clicked(); });
    on("cb_10", "clicked", [this] {
        if (const std::optional<QString> supplier = pickPartnerName(QStringLiteral("gys")))
            sle_5->setText(*supplier);
    });
    on("cb_9", "clicked", [this] { m_tree->toggle(); });
    on("rb_1", "clicked", [this] { switchView(); });
    on("rb_2", "clicked", [this] { switchView(); });
}

long InventoryConsole::open()
{
    openConsole(7);
    // The three drop-downs are filled through the one dw_1 in turn. List and column of the first
    // come from the member, since it offers departments or partners.
    fillDropDown(*dw_1, *ddlb_name, m_member.departmentList, m_member.departmentColumn);
    fillDropDown(*dw_1, *ddlb_1, QStringLiteral("d_ck"), QStringLiteral("ckmc"));
    fillDropDown(*dw_1, *ddlb_2, QStringLiteral("d_ywyxx"), QStringLiteral("ywymc"));
    m_tree->fill();
    const QString& warehouse = common::globals().uckmc;
    // A set warehouse fixes ddlb_1. Its criterion tests with blankOrNone, which ignores the
    // enabled state, so the disabled box still adds ckmc = ? to the search; blankNoneOrDisabled
    // there would drop the condition and let in rows of other warehouses.
    if (!warehouse.isEmpty()) {
        ddlb_1->setEnabled(false);
        ddlb_1->setText(warehouse);
        cb_6->setEnabled(false);
    }
    return 0;
}

long InventoryConsole::resize(unsigned long, int, int)
{
    fitResultList(200);
    return 0;
}

bool InventoryConsole::grouped() const
{
    // An empty groupedList answers false whatever rb_2 holds, so a one-view console never asks for
    // a grouped print or an empty list name.
    return !m_member.groupedList.isEmpty() && rb_2->isChecked();
}

void InventoryConsole::cb_1_clicked()
{
    // The member must set criteria, whose default is a null pointer. The controls are read afresh
    // at each click. The returned row count is ignored, as a refused statement is already reported
    // during the search.
    runCriteriaSearch(*dw_cx_qd, criteriaQuery(m_member.criteria(), fieldsOfWindow(*this)));
}

void InventoryConsole::cb_3_clicked()
{
    printRows(*dw_cx_qd, grouped() ? m_member.groupedPrint : m_member.detailPrint, m_member.printTitle,
              QStringLiteral("w_preview_selcol"));
}

void InventoryConsole::cb_4_clicked()
{
    if (const std::optional<QString> supplier = pickPartnerName(QStringLiteral("gys")))
        ddlb_name->selectItem(*supplier, 1);
}

void InventoryConsole::switchView()
{
    // Changes the definition without starting a search of its own. The next click on cb_1 applies
    // the same criteria to either view, so the columns the fragments name must exist in both
    // lists.
    dw_cx_qd->setDataObject(rt::list::programDefinitions(), grouped() ? m_member.groupedList : m_member.detailList);
}

} // namespace queries
