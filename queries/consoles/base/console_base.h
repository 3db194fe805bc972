#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

#include <optional>

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
class ControlBuilder;
}
namespace rt::list {
class ListControl;
}
namespace rt::widgets {
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class SingleLineEdit;
class StaticText;
}

namespace queries {

// The base class of the query consoles written as classes of their own (the inventory consoles,
// the purchase query); the consoles that are members of a table are windows of QueryConsole
// (frame/) instead. A pop-up window with the panel gb_1 "查询控制台", the two date edits em_1
// and em_2 proposed as the last days up to today, the result list dw_cx_qd that follows the
// window's size, the hidden scratch list dw_1 through which the drop-downs are loaded, and the
// supplier picker; the product pickers, drop-down fills, sort, advanced query and print are the
// kit's, as the console window's are. A console builds its own controls, each by its name, and
// runs its search with its own table of criteria.
class ConsoleBase : public rt::Window {
    Q_OBJECT

public:
    rt::widgets::GroupBox* gb_1 = nullptr;
    rt::widgets::EditMask* em_1 = nullptr;
    rt::widgets::EditMask* em_2 = nullptr;
    common::uo_dwsort* dw_cx_qd = nullptr;
    rt::list::ListControl* dw_1 = nullptr;

protected:
    ConsoleBase(const rt::Clock& clock, const QString& title, int width, int height);

    // Controls the consoles place alike.
    static rt::widgets::StaticText* addLabel(rt::ControlBuilder& build, const char* name, const QString& caption,
                                             const rt::UnitRect& rect);
    rt::widgets::EditMask* addDateEdit(rt::ControlBuilder& build, const char* name, const rt::UnitRect& rect,
                                       bool autoSkip, int tabOrder);
    static rt::widgets::DropDownListBox* addDropDown(rt::ControlBuilder& build, const char* name,
                                                     const rt::UnitRect& rect, int tabOrder);
    static rt::widgets::CommandButton* addButton(rt::ControlBuilder& build, const char* name, const char* caption,
                                                 const rt::UnitRect& rect, int tabOrder);
    static rt::widgets::SingleLineEdit* addEdit(rt::ControlBuilder& build, const char* name, const rt::UnitRect& rect,
                                                int tabOrder);
    void addResultList(rt::ControlBuilder& build, const rt::UnitRect& rect, const QString& definition, int tabOrder);

    // em_1 `daysBack` days before today, em_2 today; the window centred; dw_cx_qd bound.
    void openConsole(int daysBack);
    // The size rule: dw_cx_qd as wide as the window less 70 and as high as the window less
    // the panel's bottom and `bottomMargin`.
    void fitResultList(int bottomMargin);

    // The name of a partner picked in w_sel_khxx with `kind` ("gys"), empty for a code
    // without a partner; nothing when cancelled. Unlike the kit's pickPartner, the code is
    // looked up as the picker hands it back, untrimmed.
    static std::optional<QString> pickPartnerName(const QString& kind);

    const rt::Clock& clock() const { return m_clock; }

private:
    const rt::Clock& m_clock;
};

} // namespace queries
