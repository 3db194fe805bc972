#include "typed_text.h"

#include "frame_window.h"
#include "window.h"
#include "window_widget.h"

#include <QApplication>

#include <queue>

namespace rt {

namespace {

bool takeTypedTextIn(const Window& window)
{
    // Every control of the window, never into another window's widget (a sheet, a window
    // opened over this one).
    std::queue<const QObject*> pending;
    pending.push(window.widget());
    while (!pending.empty()) {
        const QObject* parent = pending.front();
        pending.pop();
        for (QObject* child : parent->children()) {
            if (!child->isWidgetType() || dynamic_cast<WindowWidget*>(child))
                continue;
            if (auto* holder = dynamic_cast<TypedTextHolder*>(child)) {
                if (!holder->takeTypedText())
                    return false;
                continue;
            }
            pending.push(child);
        }
    }
    return true;
}

// The window a frame's own commands act on: the one inside the frame whose control has the
// keyboard focus (a press on the frame's tool bar leaves it there), else the active sheet.
const Window* windowInFrame(const FrameWindow& frame)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus && frame.widget()->isAncestorOf(focus))
        if (const Window* focused = WindowWidget::windowOf(focus); focused && focused != &frame)
            return focused;
    return frame.activeSheet();
}

} // namespace

bool takeTypedText(Window& window)
{
    if (!window.widget())
        return true;
    if (const auto* frame = dynamic_cast<const FrameWindow*>(&window))
        if (const Window* inside = windowInFrame(*frame); inside && inside->widget() && !takeTypedTextIn(*inside))
            return false;
    return takeTypedTextIn(window);
}

} // namespace rt
