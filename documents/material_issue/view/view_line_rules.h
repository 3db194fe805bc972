#pragma once

#include <QString>

#include <functional>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace documents::material_issue {

// The itemchanged of the material-issue view's lines dw_2 (d_lydmx), which it binds on
// construction. Every edit marks the document changed; then, by the column:
// - spdm fills the line from the product matched exactly: zkdj its sale price, dj that price
//   without the line's rate zk (a rate of 1 or none takes none), cbdj its purchase price,
//   the name, model, unit and specification, ysje = round(zkdj × sl, 2) + qtje, and the
//   cursor goes to the quantity; a code that names no product gives prices of 0 and empty
//   texts;
// - sl recomputes ysje; zkdj gives dj without the rate (rounded) and ysje; qtje gives
//   ysje = round(zkdj × sl + qtje, 2);
// - a product name typed by hand empties the model.
// No serial is looked up and no stock is compared; no value is ever refused.
class ViewLineRules {
public:
    ViewLineRules(rt::Window& window, std::function<void()> markChanged);

    long itemchanged();

private:
    void fillFromProduct(int row, const QString& spdm);

    rt::list::ListControl& m_lines;
    std::function<void()> m_markChanged;
};

} // namespace documents::material_issue
