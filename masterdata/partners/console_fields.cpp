/*
 * Builds the caption and edit pairs of the query windows, adding each control through the caller's
 * ControlBuilder and returning it for the window to keep.
 */
#include "console_fields.h"

#include "ui/control_builder.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace masterdata {

rt::widgets::StaticText* addConsoleLabel(rt::ControlBuilder& build, const char* name, const char* caption, int x,
                                         int y)
{
    // With y = 80 the label spans 92 to 156 and the edit 80 to 164, so their centres lie 2 units
    // apart.
    auto* text = build.add(
        new rt::widgets::StaticText(QString::fromLatin1(name), QString::fromUtf8(caption), {x, y + 12, 300, 64}), 0);
    text->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
    return text;
}

rt::widgets::SingleLineEdit* addConsoleEdit(rt::ControlBuilder& build, const char* name, int x, int y, int tabOrder)
{
    return build.add(new rt::widgets::SingleLineEdit(QString::fromLatin1(name), {x, y, 700, 84}), tabOrder);
}

} // namespace masterdata
