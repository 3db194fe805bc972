/*
 * Turns the rows of a panel description into real controls, and supplies the helpers that create
 * date edits, propose opening dates and size the result list. buildPanel takes the rows in order:
 * makeControl creates the control and applies the flags of its kind, then the font is chosen, the
 * control is handed to the builder with its tab order, and hidden ones are hidden last.
 */
#include "console_panel.h"

#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace queries {

namespace {

QWidget* makeControl(const PanelControl& c)
{
    const QString name = QString::fromLatin1(c.name);
    // Captions hold Chinese text and are read as UTF-8, while control names are read as Latin-1; a
    // null caption becomes an empty one.
    const QString text = QString::fromUtf8(c.text ? c.text : "");
    switch (c.kind) {
    case PanelControl::Kind::GroupBox:
        return new rt::widgets::GroupBox(name, text, c.rect);
    case PanelControl::Kind::Label: {
        auto* label = new rt::widgets::StaticText(name, text, c.rect);
        if (c.flags & PanelControl::RightAligned)
            label->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        return label;
    }
    case PanelControl::Kind::Edit: {
        auto* edit = new rt::widgets::SingleLineEdit(name, c.rect);
        edit->setText(text);
        return edit;
    }
    case PanelControl::Kind::Date: {
        rt::widgets::EditMask* date = makeDateEdit(name, c.rect);
        if (c.flags & PanelControl::NoAutoSkip)
            date->setAutoSkip(false);
        return date;
    }
    case PanelControl::Kind::DropDown: {
        auto* list = new rt::widgets::DropDownListBox(name, c.rect);
        // Sorting is the default, so a list whose order of adding matters must carry Unsorted.
        list->setSorted(!(c.flags & PanelControl::Unsorted));
        list->setAllowEdit(c.flags & PanelControl::Editable);
        list->setText(text);
        return list;
    }
    case PanelControl::Kind::Check: {
        auto* box = new rt::widgets::CheckBox(name, text, c.rect);
        box->setChecked(c.flags & PanelControl::Checked);
        return box;
    }
    case PanelControl::Kind::Radio: {
        auto* radio = new rt::widgets::RadioButton(name, text, c.rect);
        radio->setChecked(c.flags & PanelControl::Checked);
        return radio;
    }
    case PanelControl::Kind::Button:
        return new rt::widgets::CommandButton(name, text, c.rect);
    }
    // Reached for a kind that has no case. buildPanel uses the result at once, so a new Kind needs
    // its case above.
    return nullptr;
}

} // namespace

rt::widgets::EditMask* makeDateEdit(const QString& name, const rt::UnitRect& rect)
{
    auto* date = new rt::widgets::EditMask(name, QStringLiteral("yyyy-mm-dd"), rect);
    date->setSpin(true);
    date->setSpinRange(QStringLiteral("1992.01.01~2200.01.01"));
    date->setAutoSkip(true);
    return date;
}

void proposeDates(rt::widgets::EditMask& from, rt::widgets::EditMask& to, const QDate& today, int daysBack)
{
    // With daysBack 7 the range covers eight days, as both ends count; 0 proposes today alone.
    from.setDate(today.addDays(-daysBack));
    to.setDate(today);
}

void fitUnderPanel(QWidget& list, const QWidget& panel, const rt::Window& window, int widthMargin, int heightMargin)
{
    const rt::UnitRect band = rt::layout::geometry(&panel);
    // Changes the size and leaves the position alone. For a panel at y 36 with height 604, a
    // window 2000 high and a height margin of 200, the list becomes 2000 - 36 - 604 - 200 = 1160
    // high.
    rt::layout::resize(&list, window.width() - widthMargin, window.height() - band.y - band.height - heightMargin);
}

void buildPanel(rt::ControlBuilder& build, const std::vector<PanelControl>& panel)
{
    for (const PanelControl& c : panel) {
        QWidget* control = makeControl(c);
        const bool large = c.flags & PanelControl::Large;
        // Large wins over every other look: a Large button is 11 points at weight 400, although
        // buttons are otherwise bold, and Small beside Large has no effect.
        const bool bold = !large && ((c.flags & PanelControl::Bold) || c.kind == PanelControl::Kind::Button ||
                                     c.kind == PanelControl::Kind::GroupBox);
        const int points = large ? 11 : (c.flags & PanelControl::Small) ? 8 : 9;
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), points, bold ? 700 : 400}));
        build.add(control, c.tabOrder);
        if (c.flags & PanelControl::Hidden)
            control->setVisible(false);
    }
}

} // namespace queries
