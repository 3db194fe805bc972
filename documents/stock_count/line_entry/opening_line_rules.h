#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

#include <functional>

namespace rt {
class Window;
}

namespace documents::stock_count {

// The itemchanged of an opening stock's line list dw_2 (d_ysdmx_qc), which it binds on
// construction. Every edit marks the document changed; then, by the column:
// - spdm: zkdj the product's purchase price yssj2 (0 for an unknown code), dj that price
//   without the rate zk, the product's texts, yfje = round(zkdj × sl, 3) + qtje; the cursor
//   goes to the quantity;
// - sl: yfje = round(zkdj × sl, 2) + qtje;
// - zkdj: dj, and yfje = round(zkdj × sl, 3) + qtje;
// - qtje: yfje = round(zkdj × sl + qtje, 3).
class OpeningLineRules : public LineRules {
public:
    OpeningLineRules(rt::Window& window, std::function<void()> markChanged);

private:
    long fillFromProduct(int row, const QString& spdm);
};

} // namespace documents::stock_count
