/*
 * Lets the user choose a warehouse from a list and closes with its code as text. The constructor
 * builds the controls and wires the events; open() leaves reading the list and binding the boxes
 * to openPickList(). A choice made by button or by double click ends in the cb_1 handler, which
 * calls returnCurrentRow(). Leaving ends in the cb_2 handler instead, with the text "-1", so a
 * caller must test for that value before using the result as a code.
 */
#include "w_sel_ckxx.h"

#include "pickers/support/pick_list.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"

#include "list/def/program_definitions.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace pickers {

w_sel_ckxx::w_sel_ckxx()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("仓库选择"));
    setControlMenu(false);
    setSize(2011, 1320);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    // Hands back the pointer it was given, with its own type, so a control can be built, hidden
    // and stored in one expression.
    const auto hidden = [](auto* control) {
        control->setVisible(false);
        return control;
    };
    // Hides what it builds, so a radio button made here needs no separate hidden() call, unlike
    // the labels, boxes and buttons below.
    const auto radio = [&](const char* name, const char* caption, int x, int y, bool checked) {
        auto* rb = hidden(build.add(
            new rt::widgets::RadioButton(QString::fromLatin1(name), QString::fromUtf8(caption), {x, y, 300, 72}), 0));
        rb->setChecked(checked);
        return rb;
    };
    const auto label = [&](const char* name, const char* caption, const rt::UnitRect& place) {
        return build.add(new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), place), 0);
    };
    const auto box = [&](const char* name, const rt::UnitRect& place, int tabOrder) {
        return build.add(new common::sle_filter(QString::fromLatin1(name), place), tabOrder);
    };
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700}));
        return cb;
    };
    // The partner search that does not fit a warehouse list: built, never shown.
    rb_7 = radio("rb_7", "供应商", 1300, 120, false);
    rb_6 = radio("rb_6", "客户", 1000, 120, false);
    rb_5 = radio("rb_5", "全部", 700, 120, true);
    sle_5 = hidden(box("sle_5", {1500, 200, 480, 80}, 0));
    st_5 = hidden(label("st_5", "所属行业:", {1300, 208, 200, 64}));
    sle_4 = hidden(box("sle_4", {1000, 200, 280, 80}, 0));
    st_4 = hidden(label("st_4", "联系电话:", {800, 208, 200, 64}));
    sle_3 = hidden(box("sle_3", {500, 200, 280, 80}, 0));
    st_3 = hidden(label("st_3", "联系人:", {300, 208, 200, 64}));
    sle_2 = hidden(box("sle_2", {150, 200, 140, 80}, 0));
    st_2 = hidden(label("st_2", "助记码:", {27, 208, 120, 64}));
    rb_4 = radio("rb_4", "联系电话", 1000, 120, false);
    cb_4 = hidden(button("cb_4", "刷新", {1700, 120, 270, 92}, 0));
    cb_3 = hidden(button("cb_3", "增加", {1400, 120, 270, 92}, 0));
    // Takes the same place as rb_5 (700, 120), just as rb_4 shares that of rb_6 (1000, 120). The
    // overlap does no harm only because none of them is shown; showing one group means moving the
    // other.
    rb_3 = radio("rb_3", "联系人", 700, 120, false);
    rb_2 = radio("rb_2", "助记码", 400, 120, false);
    rb_1 = radio("rb_1", "客户名称", 100, 120, true);

    // From here on the controls are visible. The tab order runs from the name box (10) through 返回
    // (20) and 确定 (30) to the list (40).
    sle_1 = box("sle_1", {260, 32, 1100, 80}, 10);
    cb_2 = button("cb_2", "返回[&Q]", {1700, 26, 270, 92}, 20);
    cb_1 = button("cb_1", "确定[&Y]", {1410, 26, 270, 92}, 30);
    st_1 = label("st_1", "按名称:", {27, 40, 220, 64});
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {27, 150, 1944, 1130}), 40);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ck"));
    setDefaultButton(QStringLiteral("cb_1"));
    // Closing by the window manager leaves without a choice, as 返回 does.
    setExitButton(QStringLiteral("cb_2"));

    // The box searches the name (ckmc), but the result is the code (ckdm). Without a current row
    // nothing is returned and the dialog stays open.
    on("cb_1", "clicked", [this] { returnCurrentRow(*this, *dw_1, u"ckdm"); });
    on("cb_2", "clicked", [this] { rt::closeWithReturn(this, QStringLiteral("-1")); });
    // Only a double click on a column of a real row chooses; one that reports row 0 or another
    // kind of object is ignored. Going through the clicked event of cb_1 keeps a single path for
    // the choice.
    on("dw_1", "doubleclicked", [this] {
        if (dw_1->eventArgs().row > 0 && dw_1->eventArgs().objectType == u"column")
            triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
}

// sle_1 has to stay first in the braces, because openPickList() puts the focus in the first box
// and the others are hidden.
long w_sel_ckxx::open()
{
    // The warehouse list has none of the partner columns of sle_2 to sle_5: those boxes stay inert.
    openPickList(*this, *dw_1,
                 {{sle_1, QStringLiteral("ckmc")},
                  {sle_2, QStringLiteral("zjm")},
                  {sle_3, QStringLiteral("deputy")},
                  {sle_4, QStringLiteral("phone")},
                  {sle_5, QStringLiteral("hydm_hymc")}});
    return 0;
}

} // namespace pickers
