#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

#include <functional>

namespace rt {
class Value;
}

namespace documents::purchase {

// The amount payable yfje of a purchase line as its quantity and its other amount are typed:
// sl gives round(zkdj × sl, 2) + qtje with the typed quantity, qtje round(zkdj × sl + qtje, 2)
// with the typed amount. The receipt's line entry and its view build their other columns on it.
class PurchaseAmountRules : public LineRules {
protected:
    PurchaseAmountRules(rt::Window& window, rt::list::ListControl& lines, std::function<void()> markChanged);
    ~PurchaseAmountRules() = default;

    // The text typed into `column` as the column's value.
    rt::Value typed(const QString& column, const QString& data) const;
};

} // namespace documents::purchase
