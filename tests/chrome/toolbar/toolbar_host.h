#pragma once

#include "chrome/toolbar/uo_toolbar.h"
#include "chrome/toolbar/uo_toolbar_button.h"

#include "ui/menu_item.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"

#include <memory>
#include <vector>

namespace toolbar_test {

// A window with a tool bar at (0, 0), 5001 × 180, on its client area, as the frame holds it,
// and a menu bar tree of our own to build the bar from.
class ToolbarHost {
public:
    ToolbarHost();
    ~ToolbarHost();

    // A drop-down of the menu bar.
    rt::MenuItem* dropDown(const QString& name, const QString& text = QString());
    // An entry of `parent` with a picture in its tag, a tool-bar caption and a tooltip.
    rt::MenuItem* entry(rt::MenuItem* parent, const QString& name, const QString& picture,
                        const QString& caption = QString(), const QString& tooltip = QString());

    void build(const QString& align = QStringLiteral("Bottom"));
    std::vector<chrome::uo_toolbar_button*> buttons() const;
    chrome::uo_toolbar_button* button(int index) const { return buttons().at(std::size_t(index)); }

    std::unique_ptr<rt::Window> window;
    chrome::uo_toolbar* bar = nullptr;
    std::unique_ptr<rt::MenuItem> menu;
};

inline rt::UnitRect unitsOf(const QWidget* widget)
{
    return rt::layout::geometry(widget);
}

} // namespace toolbar_test
