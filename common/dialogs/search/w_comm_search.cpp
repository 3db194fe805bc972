/*
 * Shows a grid of search conditions, dw_1, above a result list, id_userdw, and retrieves the list
 * by them. The constructor builds the controls and wraps dw_1 in a ConditionGrid; open then
 * connects the list to the database and to that grid. 确认 and 全部 each store a condition in
 * m_condition and call wf_search, which retrieves with whatever is stored there.
 */
#include "w_comm_search.h"

#include "common/dialogs/condition/condition_dialog_body.h"
#include "common/dialogs/condition/condition_retrieval.h"
#include "common/lists/uo_dwsort.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"

namespace common {

w_comm_search::w_comm_search()
    : Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("查询条件"));
    setSize(3319, 1804);
    setPosition(539, 580);
    setResizable(true);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::rgb(192, 192, 192));

    rt::ControlBuilder build(*this);
    cb_5 = conditionButton(build, "cb_5", "&D清除", {2583, 176, 297, 108}, 30);
    cb_4 = conditionButton(build, "cb_4", "&P打印", {2583, 408, 297, 108}, 40);
    id_userdw = build.add(new uo_dwsort(QStringLiteral("id_userdw"), {50, 700, 3195, 1004}), 50);
    cb_3 = conditionButton(build, "cb_3", "&A全部", {2583, 292, 297, 108}, 30);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {375, 36, 2149, 632}), 10);
    cb_2 = conditionButton(build, "cb_2", "&C取消", {2583, 524, 297, 108}, 40);
    cb_1 = conditionButton(build, "cb_1", "&E确认", {2583, 60, 297, 108}, 20);
    id_userdw->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_quendar"));
    // The grid is built on dw_1 itself, so that control has to be created first.
    m_grid = std::make_unique<ConditionGrid>(*dw_1);

    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_5", "clicked", [this] { m_grid->clearRows(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

// Defaulted here, where ConditionGrid is a complete type, as deleting it through a unique_ptr
// requires.
w_comm_search::~w_comm_search() = default;

long w_comm_search::open()
{
    // If the placing fails, the list gets no transaction and the grid no list.
    if (!placeConditionDialog(*this))
        return 0;
    id_userdw->setTransaction(&rt::sqlca());
    m_grid->setList(id_userdw);
    return 0;
}

void w_comm_search::cb_1_clicked()
{
    // A refused row runs no search: the list keeps the rows of the last one.
    std::optional<QueryConditionText> confirmed = confirmedCondition(*dw_1, *m_grid);
    // A refusal also empties the stored condition. The test below still holds after the move,
    // since an optional keeps its engaged state when its content is moved out.
    m_condition = confirmed ? std::move(*confirmed) : QueryConditionText{};
    if (confirmed)
        wf_search();
}

void w_comm_search::cb_3_clicked()
{
    m_condition = allRowsCondition();
    wf_search();
}

void w_comm_search::wf_search()
{
    dw_1->acceptTextOrRevert();
    retrieveWithCondition(*id_userdw, m_condition);
}

} // namespace common
