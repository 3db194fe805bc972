#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

namespace rt {
class Value;
}

namespace documents {
class DocumentWindow;
}

namespace documents::price_adjustment {

// ysje of a line: round((old price - new price) * quantity, 2) + qtje; positive when the new
// price is below the old one, null when any of them is null.
rt::Value priceDifference(const rt::Value& zkdj, const rt::Value& je1, const rt::Value& sl, const rt::Value& qtje);

// The line entry of a price adjustment: the itemchanged of its line list dw_2 (d_ysdmx_tjd),
// which it binds itself. Every edit of a line marks the adjustment changed. By the edited
// column:
//   spdm        the product's purchase price yssj2 into the old price zkdj and, through the
//               line's rate zk, the net price dj, and its names; the difference stays as it
//               is and the cursor goes to sl. A code of no product gives 0 and empty names.
//   zkdj        the net price dj, then the difference
//   sl, ywdjmx_je1  the difference
class AdjustmentLineEntry : public LineRules {
public:
    explicit AdjustmentLineEntry(DocumentWindow& window);

private:
    long productEntered(int row, const QString& spdm);
    rt::Value typed(const QString& column, const QString& data) const;
};

} // namespace documents::price_adjustment
