#pragma once

#include "pick_list_member.h"

#include "ui/window.h"

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt {
class Clock;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class RadioButton;
class StaticText;
}

namespace pickers {

// A document pick list: the earlier documents of one kind, narrowed as the operator types a
// number (or, by rb_2, a second column); 确定 or a double-click on a cell closes it with the
// current row's document number, 取消 with "-1". Without a current row 确定 does nothing. The
// list is read-only and the window never writes to the database.
//
// Controls the member's shape lacks are not built: their pointers stay null.
class DocumentPickList : public rt::Window {
    Q_OBJECT

public:
    DocumentPickList(const PickListMember& member, const rt::Clock& clock);

    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::EditMask* em_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::RadioButton* rb_2 = nullptr;
    rt::widgets::RadioButton* rb_1 = nullptr;
    common::sle_filter* sle_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    common::uo_dwsort* dw_1 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;

protected:
    long open() override;
    // The current row `row` chosen; by default its document number is handed back.
    virtual void choose(int row);
    virtual void cancel();
    // The first retrieval, and the only one of the shapes without date search.
    virtual void retrieveAtOpen(const QString& parameter);
    const PickListMember& member() const { return m_member; }

private:
    void dateSearch();

    const PickListMember& m_member;
    const rt::Clock& m_clock;
};

} // namespace pickers
