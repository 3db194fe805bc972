#pragma once

#include "documents/family/line_entry/line_rules.h"

#include <QString>

#include <functional>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace documents::stock_count {

// The itemchanged of a stock count's line list dw_2 (d_ysdmx_pd), which it binds on
// construction. Every edit marks the document changed; then, by the column:
// - spdm: a product already on another line is refused with a message naming it, the line
//   kept as it was; otherwise the line takes the product's texts, zkdj its purchase price
//   yssj2 (dj without the rate zk), the book quantity je1 from spkc of the header's
//   warehouse (0 without a stock row), sl = je2 − je1 and yfje = round(zkdj × sl, 2) + qtje;
//   the cursor goes to the counted quantity je2;
// - ywdjmx_je2: sl = je2 − je1, yfje as above;
// - sl: yfje = round(zkdj × sl, 2) + qtje, je1 and je2 kept;
// - zkdj: dj, and yfje = round(zkdj × sl, 2) + qtje;
// - qtje: yfje = round(zkdj × sl + qtje, 2).
// Each amount is rounded once, to the two places yfje holds.
// An empty operand leaves the result empty. The view's lines (Recomputes::DifferenceOnly)
// leave out two recomputes: a product keeps the line's sl (yfje priced on it), and je2 sets
// sl alone.
class CountLineRules : public LineRules {
public:
    enum class Recomputes { All, DifferenceOnly };

    CountLineRules(rt::Window& window, std::function<void()> markChanged, Recomputes recomputes = Recomputes::All);

private:
    long fillFromProduct(int row, const QString& spdm);

    rt::list::ListControl& m_header;
    Recomputes m_recomputes;
};

} // namespace documents::stock_count
