#pragma once

#include "ui/unit_rect.h"

#include <QString>

#include <vector>

class QDate;
class QWidget;

namespace rt {
class ControlBuilder;
class Window;
}
namespace rt::widgets {
class EditMask;
}

namespace queries {

// One control of a query console's condition panel, as a member of a console family lists it:
// its kind, name, caption (a drop-down's initial text), place, tab order and look.
struct PanelControl {
    enum class Kind { GroupBox, Label, Edit, Date, DropDown, Check, Radio, Button };
    enum Flag {
        Editable = 1,   // a drop-down that also takes typed text
        Unsorted = 2,   // a drop-down that keeps its entries in the order added
        Bold = 4,
        Small = 8,      // 8 points in place of 9
        Checked = 16,   // a check box or radio button set at creation
        Hidden = 32,
        RightAligned = 64,  // a label whose text stands at its right edge
        Large = 128,        // 11 points, normal weight
        NoAutoSkip = 256,   // a date edit that stays when full
    };
    Kind kind;
    const char* name;
    const char* text;
    rt::UnitRect rect;
    int tabOrder = 0;
    int flags = 0;
};

// Puts every control of `panel` into the window under its name, in the console's font
// (Arial 9; buttons and group boxes bold), the date edits as makeDateEdit makes them.
void buildPanel(rt::ControlBuilder& build, const std::vector<PanelControl>& panel);

// A console's date edit: "yyyy-mm-dd", spinning within 1992.01.01~2200.01.01, skipping on to
// the next control when full.
rt::widgets::EditMask* makeDateEdit(const QString& name, const rt::UnitRect& rect);
// The dates a console opens with: `from` `daysBack` days before `today`, `to` today.
void proposeDates(rt::widgets::EditMask& from, rt::widgets::EditMask& to, const QDate& today, int daysBack);
// The result list as wide as the window less `widthMargin` and as high as the window less the
// panel's bottom and `heightMargin`.
void fitUnderPanel(QWidget& list, const QWidget& panel, const rt::Window& window, int widthMargin, int heightMargin);

// The panel's rows as the members write them: a label stands 12 units below its field's top.
inline PanelControl label(const char* name, const char* text, int x, int y, int width = 274, int flags = 0)
{
    return {PanelControl::Kind::Label, name, text, {x, y + 12, width, 64}, 0, flags};
}
inline PanelControl edit(const char* name, int x, int y, int width, int tab, int flags = 0)
{
    return {PanelControl::Kind::Edit, name, "", {x, y, width, 80}, tab, flags};
}
inline PanelControl dateEdit(const char* name, int x, int y, int width, int tab, int flags = 0)
{
    return {PanelControl::Kind::Date, name, "", {x, y, width, 80}, tab, flags};
}
// `listHeight` is the height of the open list.
inline PanelControl dropDown(const char* name, const char* initial, int x, int y, int width, int listHeight, int tab,
                             int flags = 0)
{
    return {PanelControl::Kind::DropDown, name, initial, {x, y, width, listHeight}, tab, flags};
}
inline PanelControl button(const char* name, const char* caption, int x, int y, int width, int height, int tab,
                           int flags = 0)
{
    return {PanelControl::Kind::Button, name, caption, {x, y, width, height}, tab, flags};
}
inline PanelControl checkBox(const char* name, const char* caption, int x, int y, int width, int tab, int flags = 0)
{
    return {PanelControl::Kind::Check, name, caption, {x, y, width, 80}, tab, flags};
}

} // namespace queries
