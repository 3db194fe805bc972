#pragma once

#include "common/dialogs/condition/condition_grid.h"
#include "common/dialogs/condition/query_condition_text.h"

#include "ui/window.h"

#include <memory>

namespace rt::widgets {
class CommandButton;
}

namespace common {

class uo_dwsort;

// The search-condition dialog: the condition grid of the query-condition dialog over a list
// of its own, id_userdw (documents, d_quendar), under the grid. OK and All retrieve the list
// with the rows' condition (All: every row) added to its own SELECT, and the window stays
// open for the next search; every search starts again from the list's own SELECT. Clear
// blanks the condition rows; Print does nothing; Cancel closes.
class w_comm_search : public rt::Window {
    Q_OBJECT
public:
    w_comm_search();
    ~w_comm_search() override;

    rt::widgets::CommandButton* cb_5 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;
    uo_dwsort* id_userdw = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::list::ListControl* dw_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;

    ConditionGrid& grid() { return *m_grid; }
    // Retrieves id_userdw with the condition last built; nothing while it is empty.
    void wf_search();

protected:
    long open() override;

private:
    void cb_1_clicked();
    void cb_3_clicked();

    std::unique_ptr<ConditionGrid> m_grid;
    QueryConditionText m_condition;     // is_return
};

} // namespace common
