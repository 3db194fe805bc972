#pragma once

#include "line_rules.h"

#include <QString>

#include <functional>
#include <optional>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace documents {

// The one product the stored lines of `serial` name, matched exactly as given (of the kind
// `lx` when given); none when they name none or several, or cannot be read.
std::optional<QString> productOfSerial(const QString& serial, std::optional<int> lx);

// The itemchanged of a stock-in's line list dw_2 (d_cprkdmx), which it binds on
// construction. Every accepted edit marks the document changed; then, by the column:
// - spdm fills the line from the product: dj the purchase price, zkdj that price with the
//   rate zk added (zk 1 or empty adds none), the name, model, unit and size (gg), and
//   yfje = round(zkdj × sl, 2) + qtje; the cursor goes to the quantity;
// - sl and zkdj (which also gives dj, without the rate) recompute yfje the same way, qtje
//   as round(zkdj × sl + qtje, 2);
// - with the serial look-up (the entry window), a serial that the stored lines tie to one
//   product (all its lines, else its sale lines) fills that product: dj its sale price,
//   zkdj its purchase price unless the line has one, and yfje = ysje; the rate zk and the
//   list price dj, which the grid carries without a field, have their rules too.
// No value is ever refused.
class StockLineRules : public LineRules {
public:
    enum class Serials { LookedUp, Ignored };

    StockLineRules(rt::Window& window, Serials serials, std::function<void()> markChanged);

private:
    long fillFromSerial(int row, const QString& serial);
    long fillFromProduct(int row, const QString& spdm);
};

} // namespace documents

namespace documents {

// The losefocus of a stock-in's lines: the pending edit accepted, the header's je becomes
// the lines' total (compute_3); with no line the header keeps its amount. Marks nothing.
void takeLinesTotal(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2);

} // namespace documents
