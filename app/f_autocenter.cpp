#include "f_autocenter.h"

#include "common/windows/centre_on_screen.h"

#include "ui/window.h"

#include <QWidget>

namespace app {

void f_autocenter(rt::Window* window, rt::Window* frame, int flag)
{
    if (window == nullptr)
        return;
    // No redraw in between: the window is seen only at its new place.
    QWidget* widget = window->widget();
    widget->setUpdatesEnabled(false);
    if (flag == 0) {
        common::centreOnScreen(*window);
    } else if (frame != nullptr) {
        const int x = (frame->workspaceWidth() - window->width()) / 2 - 10;
        const int y = (2 * frame->workspaceHeight() - window->height() - frame->height()) / 2;
        window->setX(x < 1 ? 0 : x);
        window->setY(y < 1 ? 0 : y);
    }
    widget->setUpdatesEnabled(true);
}

} // namespace app
