#pragma once

#include "ui/window.h"

#include <QPointer>

#include <memory>

#include "list/views/list_control.h"
namespace rt::widgets {
class CommandButton;
class StaticText;
}

namespace common {

class SortFieldLists;

// The sort dialog. Opened with a list control as its parameter, it shows the list's offered
// columns (visible, not tagged "noseek") by their headings: those the list sorts by in
// dw_2, in the order of its sort and with their directions, the others in dw_1. OK sorts the
// list by dw_2's fields in their order, and keeps its current row, column and horizontal
// position; with no fields it clears the sort. Cancel leaves the list as it was.
class w_sort : public rt::Window {
    Q_OBJECT
public:
    w_sort();
    ~w_sort() override;

    rt::widgets::StaticText* st_4 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::list::ListControl* dw_2 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    rt::list::ListControl* dw_1 = nullptr;

    // The caller's list (idw_data).
    rt::list::ListControl* list() const { return m_list; }
    SortFieldLists& fields() { return *m_fields; }

protected:
    long open() override;

private:
    void fillFields();
    void cb_1_clicked();
    void onField(rt::list::ListControl& list, bool doubleClick);

    QPointer<rt::list::ListControl> m_list;
    std::unique_ptr<SortFieldLists> m_fields;
};

} // namespace common
