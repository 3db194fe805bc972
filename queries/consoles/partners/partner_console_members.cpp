/*
 * Describes the customer and supplier consoles as data. Both start from the shared dialog shape,
 * then add their panel, their list and the pairs of grid column and field that narrow the rows
 * already held. Those pairs refer to panel controls by name, so renaming a control means changing
 * its pair as well.
 */
#include "partner_console_members.h"

#include <initializer_list>

namespace queries {

namespace {

using K = PanelControl::Kind;

// A condition field: a right-aligned label of 300 units and, 310 units to its right, a one-line
// edit of 700.
struct Field {
    // The three texts are kept as pointers and passed on into the panel rows without a copy, so
    // they must outlive the panel; string literals do.
    const char* label;
    const char* caption;
    const char* edit;
    int x, y, tab;
};

void addFields(std::vector<PanelControl>& panel, std::initializer_list<Field> fields)
{
    for (const Field& f : fields) {
        // A field at x 40, y 80 puts its label at 40, 92, ending at 340, and its edit from 350 to
        // 1050. The next column starts at 1080, which leaves 30 units between them. The tab order
        // goes to the edit; the label gets 0.
        panel.push_back({K::Label, f.label, f.caption, {f.x, f.y + 12, 300, 64}, 0, PanelControl::RightAligned});
        panel.push_back({K::Edit, f.edit, "", {f.x + 310, f.y, 700, 84}, f.tab});
    }
}

// What both consoles are: a dialog of the same size whose list keeps its place, with no dates,
// print, sort or advanced query.
ConsoleMember partnerShape(const char* className, const char* title)
{
    ConsoleMember m;
    m.className = QString::fromLatin1(className);
    m.title = QString::fromUtf8(title);
    m.kind = rt::WindowKind::Response;
    m.width = 3410;
    m.height = 2000;
    m.consoleFont = false;
    m.openingDaysBack = -1;
    m.listFollowsWindow = false;
    m.printButton = "";
    m.sortButton = "";
    m.advancedButton = "";
    return m;
}

ConsoleMember customerConsole()
{
    ConsoleMember m = partnerShape("w_cx_khxx", "客户信息查询");
    m.panel = {{K::GroupBox, "gb_1", "查询台", {27, 8, 3346, 560}}};
    addFields(m.panel, {{"st_1", "客户名称", "sle_1", 40, 80, 10},
                        {"st_3", "负责人", "sle_2", 1080, 80, 20},
                        {"st_2", "税号", "sle_3", 2120, 80, 30}});
    // Placed by hand at x 350 to line up with the edit of the first column. It starts ticked, so
    // the customer name is at first matched as a contained text.
    m.panel.push_back({K::Check, "cbx_1", "模糊查找", {350, 190, 500, 72}, 0, PanelControl::Checked});
    addFields(m.panel, {{"st_4", "地址", "sle_4", 40, 290, 40}});
    // The salesperson field is a drop-down, which addFields cannot make, so its offsets are
    // written out: label at 290 + 12 = 302, list at 1080 + 310 = 1390.
    m.panel.insert(m.panel.end(), {
        {K::Label, "st_5", "所属业务员", {1080, 302, 300, 64}, 0, PanelControl::RightAligned},
        dropDown("ddlb_1", "none", 1390, 290, 700, 600, 50),
        // Enter on OK runs the query: the button clicks itself on Enter.
        button("cb_1", "确定[&C]", 2430, 420, 329, 100, 60),
        button("cb_3", "返回[&E]", 2800, 420, 329, 100, 70),
    });
    // Named here because this console's return button is cb_3; the supplier console uses cb_2 and
    // keeps the member's default.
    m.closeButton = "cb_3";
    m.listName = QStringLiteral("dw_cx_khxx");
    m.listDefinition = QStringLiteral("d_cx_khxx");
    // Starts 22 units below the group box, which ends at 568, and ends at 1970, inside the
    // dialog's height of 2000.
    m.listRect = {27, 590, 3346, 1380};
    m.listTabOrder = 80;
    m.plainList = true;
    m.lookups = {{"ddlb_1", "d_name_li", "ywymc"}};
    // The drop-down opens with "none", which the filter skips, so salesperson narrows nothing
    // until one is chosen. The third name in the customer row is the tick box that switches
    // between contained and equal.
    m.heldRowsFields = {{"ywyxx_ywymc", "ddlb_1"},
                        {"khxx_khmc", "sle_1", "cbx_1"},
                        {"khxx_fzr", "sle_2"},
                        {"khxx_sh", "sle_3"},
                        {"khxx_dz", "sle_4"}};
    return m;
}

ConsoleMember supplierConsole()
{
    ConsoleMember m = partnerShape("w_cx_gysxx", "供应商信息查询");
    m.panel = {{K::GroupBox, "gb_1", "查询控制台", {27, 8, 3346, 330}}};
    // The edit numbers do not follow the layout: the tax number is sle_4 and the person in charge
    // sle_3. The column pairs below rely on that.
    addFields(m.panel, {{"st_2", "货商代码", "sle_1", 40, 80, 10},
                        {"st_1", "货商名称", "sle_2", 1080, 80, 20},
                        {"st_3", "税号", "sle_4", 40, 200, 30},
                        {"st_4", "负责人", "sle_3", 1080, 200, 40}});
    m.panel.insert(m.panel.end(), {button("cb_1", "确定[&C]", 2430, 192, 329, 100, 50),
                                   button("cb_2", "返回[&E]", 2800, 192, 329, 100, 60)});
    m.listName = QStringLiteral("dw_1");
    m.listDefinition = QStringLiteral("d_gysxx");
    m.listRect = {27, 360, 3346, 1610};
    m.listTabOrder = 70;
    m.heldRowsFields = {{"gysdm", "sle_1"}, {"gysmc", "sle_2"}, {"fzr", "sle_3"}, {"sh", "sle_4"}};
    return m;
}

} // namespace

std::vector<ConsoleMember> partnerConsoleMembers()
{
    return {customerConsole(), supplierConsole()};
}

} // namespace queries
