#pragma once

#include "expense_subjects_window.h"

namespace masterdata {

// The expense subjects window of the money-flow query: a double-click hands the subject's
// name to the query's subject box.
class w_sel_fykm : public ExpenseSubjectsWindow {
    Q_OBJECT

public:
    w_sel_fykm();

protected:
    bool awaitsChoice() const override { return true; }
    void handOver(int row) override;
};

} // namespace masterdata
