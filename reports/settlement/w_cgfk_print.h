#pragma once

#include "settlement_window.h"

namespace reports {

// The statement of one payment, opened with an st_preview record whose djhm is the cash-journal
// number: every cash row of that number with the purchase it settles, built as it opens. The
// console's period and partner take no part; the printed forms name the payment's own partner
// and dates.
class w_cgfk_print : public SettlementWindow {
    Q_OBJECT

public:
    explicit w_cgfk_print(const rt::Clock& clock);

protected:
    long open() override;
    void retrieve() override;
    PrintHeader printHeader() const override;

private:
    QString m_number;         // the payment's cash-journal number, taken once at the opening
    PrintHeader m_printed;    // its partner and dates, from its rows
};

} // namespace reports
