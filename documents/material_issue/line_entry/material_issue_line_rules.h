#pragma once

#include "documents/family/line_entry/line_rules.h"
#include "documents/family/line_entry/line_writes.h"

#include <QString>

#include <functional>
#include <vector>

namespace rt {
class Window;
}

namespace documents::material_issue {

// The itemchanged of a material issue's line list dw_2 (d_lydmx), which it binds on
// construction. Every accepted edit marks the issue changed; then, by the column:
// - ywdjmx_wb1, a serial not blank, looked up exactly as typed: a serial on a stored sale
//   line draws "…已经销售出库,请检查" and is still taken; a serial that the stored lines of
//   every kind do not tie to exactly one product draws "…未入库,请检查" and fills nothing;
//   otherwise the line takes that product: zkdj its sale price unless the line has a price,
//   dj that price without the rate zk, its name, model and unit, and ysje; the cursor goes to
//   the quantity;
// - spdm fills zkdj with the sale price, dj without the rate, cbdj the purchase price, the
//   name, model, unit and size, and ysje; the cursor goes to the quantity;
// - sl recomputes ysje and, with the option uifbj "1", warns a new issue whose quantity
//   exceeds the product's stock over all warehouses;
// - zkdj gives dj without the rate and recomputes ysje; qtje recomputes ysje as a whole sum
//   rounded; a product name empties the model.
// ysje = round(zkdj × sl, 2) + qtje. A value is refused only for an amount or price its column
// cannot hold.
class MaterialIssueLineRules : public LineRules {
public:
    MaterialIssueLineRules(rt::Window& window, std::function<void()> markChanged, std::function<bool()> isNew);
    struct Product;   // what a line takes from spxx

private:
    long fillFromSerial(int row, const QString& serial);
    long fillFromProduct(int row, const QString& spdm);
    // `zkdj`, dj from the sale price, the name, model and unit, ysje, with `values` of the
    // caller's own, written as one; the cursor to the quantity. itemchanged's answer.
    long fillPriced(int row, const Product& product, std::vector<LineValue> values, const rt::Value& zkdj);
    void warnAboveStock(int row, const QString& typedQuantity);

    std::function<bool()> m_isNew;
};

// The one product the stored lines of every kind carrying `serial` name, the serial matched
// exactly as given; empty when they name none or several.
QString productOfSerial(const QString& serial);

} // namespace documents::material_issue
