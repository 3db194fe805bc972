#pragma once

#include "frame/report_frame.h"

namespace reports {

// 库存报警: the stock rows at or beyond their product's limits, in every warehouse, retrieved
// when the window opens; the print shows the rows as they stand.
class w_kcbj : public ReportFrame {
    Q_OBJECT

public:
    explicit w_kcbj(const rt::Clock& clock);

protected:
    void retrieve() override;
    void print() override;
    int listHeight(int windowHeight, const rt::UnitRect& band) const override;
};

} // namespace reports
