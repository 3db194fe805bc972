/*
 * Provides the shared steps from which a query console is assembled. A derived console creates
 * gb_1, em_1 and em_2 itself and calls addResultList() for the two lists; openConsole() then sets
 * dates, position and transaction, and fitResultList() the size. Both dereference members that
 * start as null, so the controls must exist first.
 */
#include "console_base.h"

#include "queries/consoles/kit/console_lookups.h"
#include "queries/consoles/kit/console_panel.h"

#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace queries {

// The clock is kept by reference, so it must outlive the window.
ConsoleBase::ConsoleBase(const rt::Clock& clock, const QString& title, int width, int height)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(title);
    setSize(width, height);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
}

rt::widgets::StaticText* ConsoleBase::addLabel(rt::ControlBuilder& build, const char* name, const QString& caption,
                                               const rt::UnitRect& rect)
{
    return build.add(new rt::widgets::StaticText(QString::fromLatin1(name), caption, rect), rt::ControlBuilder::kNoTabOrder);
}

rt::widgets::EditMask* ConsoleBase::addDateEdit(rt::ControlBuilder& build, const char* name, const rt::UnitRect& rect,
                                                bool autoSkip, int tabOrder)
{
    rt::widgets::EditMask* edit = makeDateEdit(QString::fromLatin1(name), rect);
    edit->setAutoSkip(autoSkip);
    edit->setClock(m_clock);
    return build.add(edit, tabOrder);
}

rt::widgets::DropDownListBox* ConsoleBase::addDropDown(rt::ControlBuilder& build, const char* name,
                                                       const rt::UnitRect& rect, int tabOrder)
{
    auto* box = build.add(new rt::widgets::DropDownListBox(QString::fromLatin1(name), rect), tabOrder);
    box->setSorted(true);
    box->setAllowEdit(true);
    return box;
}

rt::widgets::CommandButton* ConsoleBase::addButton(rt::ControlBuilder& build, const char* name, const char* caption,
                                                   const rt::UnitRect& rect, int tabOrder)
{
    // Control names are plain ASCII, but captions may hold Chinese text, which needs the UTF-8
    // conversion.
    return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect), tabOrder);
}

rt::widgets::SingleLineEdit* ConsoleBase::addEdit(rt::ControlBuilder& build, const char* name,
                                                  const rt::UnitRect& rect, int tabOrder)
{
    return build.add(new rt::widgets::SingleLineEdit(QString::fromLatin1(name), rect), tabOrder);
}

void ConsoleBase::addResultList(rt::ControlBuilder& build, const rt::UnitRect& rect, const QString& definition,
                                int tabOrder)
{
    dw_cx_qd = build.add(new common::uo_dwsort(QStringLiteral("dw_cx_qd"), rect), tabOrder);
    dw_cx_qd->setDataObject(rt::list::programDefinitions(), definition);
    // The scratch list is hidden and out of the tab order, so its fixed rectangle has no effect on
    // the layout.
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {0, 0, 200, 100}), rt::ControlBuilder::kNoTabOrder);
    dw_1->setVisible(false);
}

void ConsoleBase::openConsole(int daysBack)
{
    // With daysBack 7 and today the 15th, em_1 gets the 8th and em_2 the 15th.
    proposeDates(*em_1, *em_2, m_clock.today(), daysBack);
    common::centreOnScreen(*this);
    dw_cx_qd->setTransaction(&rt::sqlca());
}

void ConsoleBase::fitResultList(int bottomMargin)
{
    fitUnderPanel(*dw_cx_qd, *gb_1, *this, 70, bottomMargin);
}

// The picker answers through the message object, where "-1" means cancelled and gives nullopt. Any
// other text is looked up, so callers can tell a cancelled picker from a code without a partner,
// which gives an empty name.
std::optional<QString> ConsoleBase::pickPartnerName(const QString& kind)
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::openWithParm(QStringLiteral("w_sel_khxx"), kind);
    // Copied at once, because the message object is shared and a window opened later may overwrite
    // it.
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return std::nullopt;
    return partnerName(code);
}

} // namespace queries
