#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

namespace documents {
class DocumentWindow;
}

namespace documents::repair {

// The line entry of a repair: the itemchanged of its line list dw_2 (d_wxdmx), which it binds
// itself. Every edit of a line marks the repair changed; it never refuses a value. By the
// edited column:
//   spdm  the product's sale price yssj1 into zkdj and, through the line's rate zk, into dj,
//         its purchase price yssj2 into the cost cbdj, its name, model and unit, then the
//         amount ysje = round(zkdj * sl, 2) + qtje; the cursor goes to sl. A code of no
//         product gives prices and cost 0 and empty names.
//   sl    the amount from the typed quantity.
// The repair fee ywdjmx_je1 is not part of the amount: the header's total sums the fees.
class RepairLineEntry : public LineRules {
public:
    explicit RepairLineEntry(DocumentWindow& window);

private:
    long productEntered(int row, const QString& spdm);
};

} // namespace documents::repair
