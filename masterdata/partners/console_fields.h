#pragma once

namespace rt {
class ControlBuilder;
}
namespace rt::widgets {
class SingleLineEdit;
class StaticText;
}

namespace masterdata {

// The condition fields of the query consoles: a right-aligned label of 300 units, level
// with a one-line edit of 700 at (x, y).
rt::widgets::StaticText* addConsoleLabel(rt::ControlBuilder& build, const char* name, const char* caption, int x,
                                         int y);
rt::widgets::SingleLineEdit* addConsoleEdit(rt::ControlBuilder& build, const char* name, int x, int y, int tabOrder);

} // namespace masterdata
