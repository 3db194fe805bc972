#pragma once

#include "condition_grid.h"
#include "query_condition_text.h"

#include "ui/unit_rect.h"

#include <optional>

namespace rt {
class ControlBuilder;
class Window;
}
namespace rt::widgets {
class CommandButton;
}

namespace common {

// What the query-condition dialogs share besides their grid.

// A button of the dialogs: bold 宋体, 9 points.
rt::widgets::CommandButton* conditionButton(rt::ControlBuilder& build, const char* name, const char* caption,
                                            const rt::UnitRect& rect, int tabOrder);

// Centres the dialog across the screen, a third of the free height from the top. False, and
// the dialog stays at its design position, when the screen size cannot be read.
bool placeConditionDialog(rt::Window& dialog);

// The condition of the grid's rows over the grid's list.
QueryConditionText conditionOfRows(const ConditionGrid& grid);

// 确认: the pending entry of `grid` taken, the condition of its rows; no value, after the
// refusal is shown ("日期格式不对！"), when a row's date or time does not read.
std::optional<QueryConditionText> confirmedCondition(rt::list::ListControl& grid, const ConditionGrid& rows);

} // namespace common
