/*
 * Gives the condition dialogs their shared buttons and placement, and turns the grid's rows into a
 * query condition. On confirmation the pending cell entry is stored first, then the rows are read
 * and built into text and bound values, and a refusal ends in a message box instead of a result.
 */
#include "condition_dialog_body.h"

#include "condition_column.h"

#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/screen.h"
#include "ui/window.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"

namespace common {

rt::widgets::CommandButton* conditionButton(rt::ControlBuilder& build, const char* name, const char* caption,
                                            const rt::UnitRect& rect, int tabOrder)
{
    auto* created = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect),
                              tabOrder);
    created->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700}));
    return created;
}

bool placeConditionDialog(rt::Window& dialog)
{
    const rt::ScreenSize screen = rt::screenSizeInUnits();
    if (!screen.isKnown())
        return false;
    // A dialog of 2194 by 948 on a screen of 4000 by 2400 units lands at 903 across and 484 down.
    dialog.setPosition(int((screen.width - dialog.width()) * 0.5), (screen.height - dialog.height()) / 3);
    return true;
}

QueryConditionText conditionOfRows(const ConditionGrid& grid)
{
    rt::list::ListControl* list = grid.list();
    // Without a list, or once it is destroyed, columns go into the condition under their bare
    // names.
    rt::list::ListInstance* searched = list ? list->instance() : nullptr;
    return buildQueryCondition(grid.rows(), [searched](const QString& column) {
        return searched ? conditionColumnExpression(*searched, column) : column;
    });
}

std::optional<QueryConditionText> confirmedCondition(rt::list::ListControl& grid, const ConditionGrid& rows)
{
    // Must come before the rows are read: they come from the store, which lacks a value still
    // being typed. `grid` has to be the control `rows` was built on.
    grid.acceptTextOrRevert();
    QueryConditionText built = conditionOfRows(rows);
    if (!built.refusal.isEmpty()) {
        rt::messageBox(QStringLiteral("警告"), built.refusal, rt::MessageIcon::StopSign);
        return std::nullopt;
    }
    return built;
}

} // namespace common
