/*
 * Runs the query-condition dialog over a list passed in as the open parameter. The buttons do not
 * retrieve anything themselves: they leave a condition in m_condition and close the window, and
 * closequery() then retrieves with whatever is stored there. Cancelling stores nothing, so an
 * untouched, empty condition leaves the list alone.
 */
#include "w_lcondition.h"

#include "condition_dialog_body.h"
#include "condition_retrieval.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/screen.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"

namespace common {

w_lcondition::w_lcondition()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("查询条件"));
    setSize(2194, 948);
    setPosition(539, 580);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::rgb(192, 192, 192));

    // Tab order follows the last argument, not the order of creation: grid, 确认, 全部, 取消.
    rt::ControlBuilder build(*this);
    cb_3 = conditionButton(build, "cb_3", "全部[&A]", {887, 700, 315, 108}, 30);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {32, 28, 2126, 632}), 10);
    cb_2 = conditionButton(build, "cb_2", "取消[C]", {1312, 700, 297, 108}, 40);
    cb_1 = conditionButton(build, "cb_1", "确认[&E]", {471, 704, 315, 108}, 20);
    // The grid object keeps a reference to dw_1, so the control has to exist first.
    m_grid = std::make_unique<ConditionGrid>(*dw_1);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

w_lcondition::~w_lcondition() = default;

long w_lcondition::open()
{
    if (!placeConditionDialog(*this))
        return 0;
    rt::list::ListControl* const* list = rt::message().powerObject<rt::list::ListControl*>();
    if (!list || !*list)
        return 0;
    m_list = *list;
    m_grid->setList(m_list);
    return 0;
}

void w_lcondition::cb_1_clicked()
{
    m_condition = {};
    // A refused confirmation leaves the dialog open, and closing it then leaves the list as it is.
    std::optional<QueryConditionText> built = confirmedCondition(*dw_1, *m_grid);
    if (!built)
        return;
    // Stored before the close, since closequery() reads it.
    m_condition = std::move(*built);
    rt::close(this);
}

void w_lcondition::cb_3_clicked()
{
    m_condition = allRowsCondition();
    rt::close(this);
}

long w_lcondition::closequery()
{
    dw_1->acceptTextOrRevert();
    // Null when no list came with the open, or when the list has been destroyed since.
    if (!m_list)
        return 0;
    if (m_list->instance() && m_list->instance()->transaction() != &rt::sqlca())
        m_list->setTransaction(&rt::sqlca());
    // The result is not passed on: closequery() returns 0 even when the retrieval fails, after the
    // operator has seen the message.
    retrieveWithCondition(*m_list, m_condition);
    return 0;
}

} // namespace common
