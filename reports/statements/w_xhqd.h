#pragma once

#include "statement_console.h"

namespace reports {

// 销货清单: one partner's sales and sales-return lines of a period, by the partner's name, with
// their totals, printed as a delivery note.
class w_xhqd : public StatementConsole {
    Q_OBJECT

public:
    explicit w_xhqd(const rt::Clock& clock);

private:
    void retrieve();
    void printList();
};

} // namespace reports
