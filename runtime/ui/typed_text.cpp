#include "typed_text.h"

#include "frame_window.h"
#include "window.h"
#include "window_widget.h"

#include <QApplication>

namespace rt {

namespace {

bool takeTypedTextIn(const Window& window)
{
    // Every list of the window takes its text, the first refusal ends the walk.
    return window.walkControls([](QWidget* control) {
        auto* holder = dynamic_cast<TypedTextHolder*>(control);
        if (!holder)
            return Window::ControlWalk::Inside;
        return holder->takeTypedText() ? Window::ControlWalk::Past : Window::ControlWalk::Stop;
    });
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
