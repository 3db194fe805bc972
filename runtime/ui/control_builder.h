#pragma once

#include "unit_geometry.h"

#include <QString>

#include <vector>

class QWidget;

namespace rt {

class Window;

// Puts controls into a window (or into any container, such as a tab page) at the places the
// design gives in layout units, under their names as Qt object names:
//
//     rt::ControlBuilder build(*this);
//     cb_3 = build.add("cb_3", {759, 36, 329, 92}, new CommandButton(QStringLiteral("保存[&S]")), 210);
//
// Controls stack in the order they are added (a group box added first lies beneath the controls
// it frames). The tab order: controls with a number > 0 follow one another in ascending order
// (ties in the order added); 0 takes the control out of the Tab chain; kNoTabOrder leaves it
// as the control has it. The chain is set when the builder goes out of scope, or by applyTabOrder.
class ControlBuilder {
public:
    static constexpr int kNoTabOrder = -1;

    explicit ControlBuilder(Window& window);
    explicit ControlBuilder(QWidget* container);
    ~ControlBuilder();
    ControlBuilder(const ControlBuilder&) = delete;
    ControlBuilder& operator=(const ControlBuilder&) = delete;

    template <class W>
    W* add(const QString& name, const UnitRect& rect, W* control, int tabOrder = kNoTabOrder)
    {
        place(name, rect, static_cast<QWidget*>(control), tabOrder);
        return control;
    }

    void applyTabOrder();

private:
    void place(const QString& name, const UnitRect& rect, QWidget* control, int tabOrder);

    struct TabStop {
        int order;
        QWidget* control;
    };
    QWidget* m_container;
    std::vector<TabStop> m_tabStops;
};

} // namespace rt
