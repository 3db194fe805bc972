/*
 * Lays out the window that splits and assemblies share, and holds two helpers for its users.
 * buildAssemblyWindow sets up the frame, adds the controls and hands back the four lists; captions
 * and list definitions come from the member, while places and tab orders are the same for both.
 * Event handlers are left to the caller, as AssemblyView does in its constructor.
 * numberAllowsNewLine is the check made before a line is added.
 */
#include "assembly_controls.h"

#include "assembly_member.h"

#include "documents/family/window/credit_mark.h"
#include "documents/family/window/document_command_row.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_rows.h"

#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace documents::assembly {

namespace {


// The command row without steps (cb_10 and cb_11 are the parts' line buttons): 退出 stands
// where 打印 would, and 打印 is kept hidden.
const CommandRowButton kCommandRowDifferences[] = {
    {"cb_4", {1125, 36, 352, 92}},
    {"cb_7", {1513, 32, 352, 92}, true, false},
};
// Supplies cb_1 to cb_4, cb_7 and cb_9, which are added by name; the other five command buttons
// get their place and caption directly in buildAssemblyWindow.
const DocumentCommandRow kCommandRow{
    .tabOrders = {120, 100, 160, 110, 150, 0, 0, 0, 0, 20},
    .steps = DocumentCommandRow::Steps::None,
    .differences = kCommandRowDifferences,
};

QFont arialBold()
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
}

} // namespace

// Needs a constructed window: AssemblyView calls it from its initialiser list, after the Window
// base. The returned struct holds plain pointers and frees nothing.
AssemblyLists buildAssemblyWindow(rt::Window& window, const AssemblyMember& member)
{
    window.setTitle(QString::fromUtf8(member.title));
    window.setSize(3817, 2500);
    window.setResizable(true);
    window.setMinimizeBox(true);
    window.setMaximizeBox(true);
    rt::widgets::applyAreaBackColor(*window.clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(window);
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        // Names are plain ASCII, but captions hold Chinese text and must be read as UTF-8; as
        // Latin-1 they would show garbled.
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(arialBold());
        return cb;
    };
    const auto list = [&](const char* name, const rt::UnitRect& place, const char* definition, int tabOrder) {
        auto* dw = build.add(new common::uo_dwsort(QString::fromLatin1(name), place), tabOrder);
        dw->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(definition));
        // The lines keep the order they were entered in.
        dw->replaceEvent(QStringLiteral("clicked"));
        return dw;
    };
    const auto frame = [&](const char* name, const char* caption, const rt::UnitRect& place) {
        auto* gb = build.add(new rt::widgets::GroupBox(QString::fromLatin1(name), QString::fromUtf8(caption), place), 0);
        gb->setFont(arialBold());
        // The frames are added last and enclose the lists: gb_3 spans 648 to 1368 from top to
        // bottom, dw_2 inside it 820 to 1348. Without lower() they would lie over the lists and
        // buttons.
        gb->lower();
    };

    AssemblyLists lists{};
    lists.dw_4 = list("dw_4", {78, 1564, 3561, 768}, member.partsList, 60);
    button("cb_11", "删行", {425, 1452, 329, 96}, 160);
    button("cb_10", "增行", {96, 1452, 329, 96}, 150);
    lists.dw_3 = build.add(new rt::list::ListControl(QStringLiteral("dw_3"), {2642, 280, 686, 272}), 40);
    lists.dw_3->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_jhfk"));
    // Hidden but in use: the view loads it with the document, and the save's header check reads
    // its amount and account.
    lists.dw_3->setVisible(false);
    addCommandRowButton(build, kCommandRow, "cb_9");
    // The purchase query is not in this system: its button stays disabled, as designed.
    button("cb_8", "拆分查询", {3003, 36, 329, 92}, 130)->setEnabled(false);
    addCommandRowButton(build, kCommandRow, "cb_7");
    lists.dw_1 = list("dw_1", {73, 240, 2441, 368}, member.headerList, 30);
    auto* st_xy = build.add(new rt::widgets::StaticText(QStringLiteral("st_xy"), QStringLiteral("信用未通过"),
                                                        {2629, 260, 357, 256}));
    styleCreditMark(*st_xy);
    st_xy->setVisible(false);
    lists.dw_2 = list("dw_2", {78, 820, 3570, 528}, member.productList, 50);
    button("cb_6", "删行", {421, 716, 329, 96}, 140);
    button("cb_5", "增行", {91, 716, 329, 96}, 60);
    addCommandRowButton(build, kCommandRow, "cb_4");
    addCommandRowButton(build, kCommandRow, "cb_3");
    addCommandRowButton(build, kCommandRow, "cb_2");
    addCommandRowButton(build, kCommandRow, "cb_1");
    frame("gb_2", member.partsCaption, {41, 1384, 3648, 984});
    frame("gb_1", member.headerCaption, {32, 152, 3730, 488});
    frame("gb_3", member.productsCaption, {41, 648, 3648, 720});
    return lists;
}

std::array<rt::list::ListControl*, 4> AssemblyLists::all() const
{
    // The header file only declares uo_dwsort, so the conversion to ListControl pointers has to
    // stand here, where the class is fully known.
    return {dw_1, dw_2, dw_4, dw_3};
}

bool numberAllowsNewLine(common::uo_dwsort& header)
{
    // A number just typed may still be in the editor and not in the store; read without this step,
    // it would count as blank.
    header.acceptTextOrRevert();
    // Rows count from 1, and the row count is tested first so that item is not asked for row 1 of
    // an empty header. A header without a row gets the same notice as a blank number.
    if (header.store()->rowCount() > 0 && !isBlank(header.store()->item(1, u"djhm")))
        return true;
    notice(QStringLiteral("[单据号码#]不能为空"));
    header.setFocus();
    return false;
}

} // namespace documents::assembly
