#pragma once

#include "expense_subjects_window.h"

namespace masterdata {

// The expense subjects window of the menu and of the other-expense and other-income entries:
// a double-click hands the subject to whichever of those entries is open.
class w_fykm : public ExpenseSubjectsWindow {
    Q_OBJECT

public:
    w_fykm();

protected:
    bool awaitsChoice() const override;
    void handOver(int row) override;
};

} // namespace masterdata
