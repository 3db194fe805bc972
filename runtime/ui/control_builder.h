#pragma once

#include "unit_rect.h"

#include <QString>


class QWidget;

namespace rt {

class Window;

// Puts controls into a window (or into any container, such as a tab page) at the places the
// design gives in layout units, under their names as Qt object names. A control of the control
// kit carries its name and place already; any other widget is given them here:
//
//     rt::ControlBuilder build(*this);
//     cb_3 = build.add(new CommandButton("cb_3", "保存[&S]", {759, 36, 329, 92}), 210);
//     tv_1 = build.add("tv_1", {41, 152, 800, 1100}, new QTreeView, 220);
//
// Controls stack in the order they are added (a group box added first lies beneath the controls
// it frames). The tab order: controls with a number > 0 follow one another in ascending order
// (ties in reading order: row by row from the top, left to right within a row), also with those
// an earlier builder put into the same container;
// 0 takes the control out of the Tab chain; kNoTabOrder leaves it as the control has it. The
// chain is set when the builder goes out of scope, or by applyTabOrder.
// A window opens with the focus on the first control of its chain that can take it, unless its
// open event puts the focus elsewhere.
class ControlBuilder {
public:
    static constexpr int kNoTabOrder = -1;

    explicit ControlBuilder(Window& window);
    explicit ControlBuilder(QWidget* container);
    ~ControlBuilder();
    ControlBuilder(const ControlBuilder&) = delete;
    ControlBuilder& operator=(const ControlBuilder&) = delete;

    // A control that is named and placed: it keeps both.
    template <class W>
    W* add(W* control, int tabOrder = kNoTabOrder)
    {
        adopt(static_cast<QWidget*>(control), tabOrder);
        return control;
    }

    template <class W>
    W* add(const QString& name, const UnitRect& rect, W* control, int tabOrder = kNoTabOrder)
    {
        place(name, rect, static_cast<QWidget*>(control), tabOrder);
        return control;
    }

    void applyTabOrder();

private:
    void adopt(QWidget* control, int tabOrder);
    void place(const QString& name, const UnitRect& rect, QWidget* control, int tabOrder);

    QWidget* m_container;
    bool m_numberedAdded = false;   // a numbered control came since the chain was last set
};

} // namespace rt
