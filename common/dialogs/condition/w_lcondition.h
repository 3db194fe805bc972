#pragma once

#include "condition_grid.h"
#include "query_condition_text.h"

#include "ui/window.h"

#include <QPointer>

#include <memory>

namespace rt::widgets {
class CommandButton;
}

namespace common {

// The query-condition dialog. Opened with a list control as its parameter, it offers the
// list's shown columns in up to six condition rows; on closing it retrieves the list once
// with the rows' condition added to the list's own SELECT, which it keeps.
class w_lcondition : public rt::Window {
    Q_OBJECT
public:
    w_lcondition();
    ~w_lcondition() override;

    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::list::ListControl* dw_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;

    // The caller's list (id_userdw), null when none came with the open.
    rt::list::ListControl* list() const { return m_list; }
    ConditionGrid& grid() { return *m_grid; }

protected:
    long open() override;
    long closequery() override;

private:
    void cb_1_clicked();
    void cb_3_clicked();

    std::unique_ptr<ConditionGrid> m_grid;
    QPointer<rt::list::ListControl> m_list;
    QueryConditionText m_condition;     // is_return
};

} // namespace common
