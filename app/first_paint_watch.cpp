/*
 * Filters the events of the whole application and ends the process after the first paint inside
 * the named window.
 */
#include "first_paint_watch.h"

#include "ui/window.h"
#include "ui/window_functions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace app {

FirstPaintWatch::FirstPaintWatch(const QString& className) : m_className(className)
{
    qApp->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_painted && isInWindow(watched)) {
        m_painted = true;
        // Once this paint has been handled.
        QTimer::singleShot(0, this, [] {
            // _Exit runs no destructors or exit handlers and may leave C streams unflushed, so
            // they are flushed first.
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
    // The event always goes on to its receiver, so the paint still takes place.
    return false;
}

bool FirstPaintWatch::isInWindow(QObject* object) const
{
    // Looked up at each paint, since the window may not exist yet when the filter is installed.
    const rt::Window* window = rt::findWindow(m_className);
    if (!window || !window->widget() || !object->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(object);
    return widget == window->widget() || window->widget()->isAncestorOf(widget);
}

} // namespace app
