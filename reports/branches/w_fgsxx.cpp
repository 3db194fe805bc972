/*
 * Edits the branch list in place. open() reads the rows into dw_1's store, the buttons add and
 * delete rows there, and save() writes all pending changes together. if_changed carries the news
 * of an edit from the list's itemchanged event to leave(), which asks about saving only when it is
 * set.
 */
#include "w_fgsxx.h"

#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

namespace reports {

w_fgsxx::w_fgsxx()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("分公司信息"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(2560, 1500);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {37, 1180, 2450, 200}));
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {37, 20, 2450, 1140}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_fgsxx"));
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("增加"), {500, 1240, 330, 100}), 20);
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("删除"), {900, 1240, 330, 100}), 30);
    cb_3 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_3"), QStringLiteral("保存"), {1300, 1240, 330, 100}), 40);
    cb_4 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_4"), QStringLiteral("退出"), {1700, 1240, 330, 100}), 50);
    // The box's rectangle, 1180 to 1380 down the window, encloses the buttons at 1240 to 1340; at
    // the bottom of the stack it cannot cover them.
    gb_1->lower();
    for (QWidget* control : std::initializer_list<QWidget*>{cb_1, cb_2, cb_3, cb_4})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    // append() does not set the flag itself: it is a changed item that makes leave() ask.
    on("dw_1", "itemchanged", [this] {
        if_changed = true;
        return 0L;
    });
    on("cb_1", "clicked", [this] { append(); });
    on("cb_2", "clicked", [this] { remove(); });
    on("cb_3", "clicked", [this] { save(); });
    on("cb_4", "clicked", [this] { leave(); });
}

long w_fgsxx::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    return 0;
}

void w_fgsxx::append()
{
    // Row 0 asks for the new row at the end; the number returned is where the cursor goes.
    const int row = dw_1->store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->scrollToRow(row);
    (void)dw_1->setRow(row);
    dw_1->setFocus();
}

void w_fgsxx::remove()
{
    if (rt::messageBox(QStringLiteral("提示"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    rt::list::ListStore& rows = *dw_1->store();
    if (rows.getRow() > 0)
        rows.deleteRow(rows.getRow());
    // save() writes the whole store, so confirming a deletion also saves every other pending edit.
    save();
}

bool w_fgsxx::save()
{
    // Text still being typed is not yet in the row, so it is taken over before the write.
    dw_1->acceptTextOrRevert();
    if (common::writeAndCommit(*dw_1->store(), rt::sqlca())) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("保存成功!"));
        // Cleared only after a successful commit, so a failed save leaves the question standing
        // for leave().
        if_changed = false;
        return true;
    }
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("保存失败!"));
    return false;
}

void w_fgsxx::leave()
{
    // Taking over the typed text can itself raise itemchanged, so it must come before the flag is
    // tested. After that, an unchanged list or an answer of No closes at once, and Yes closes only
    // if save() succeeds.
    dw_1->acceptTextOrRevert();
    if (if_changed
        && rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("当前记录已修改，是否保存?"), rt::MessageIcon::Question,
                          rt::MessageButtons::YesNo)
               == 1
        && !save())
        return;   // the edits stay for another try
    rt::close(this);
}

} // namespace reports
