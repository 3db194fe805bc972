#pragma once

#include "documents/purchase/line_entry/purchase_amount_rules.h"

namespace documents {
class DocumentWindow;
}

namespace documents::purchase {

// The itemchanged of the view's line list dw_2, which it binds on construction; the view keeps
// its lines locked, so only a list unlocked for typing reaches it. Every edit marks the receipt
// changed and is taken as typed. spdm fills the line from the product: dj its purchase price
// yssj2, zkdj = round(dj × zk, 2), the name spxx_spmc (model and unit are left as they are) and
// yfje = round(zkdj × sl, 2) + qtje; the cursor goes to sl. A code of no product gives 0 and an
// empty name. sl and qtje recompute yfje as the receipt's entry does; zkdj has no rule.
class PurchaseViewLines : public PurchaseAmountRules {
public:
    explicit PurchaseViewLines(DocumentWindow& view);

private:
    long productEntered(int row, const QString& spdm);
};

} // namespace documents::purchase
