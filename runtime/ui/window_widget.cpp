#include "window_widget.h"

#include "keys.h"
#include "tab_walk.h"
#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace rt {

WindowWidget::WindowWidget(Window* window)
    : m_window(window)
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client);
    m_client->setObjectName(QStringLiteral("rt_client_area"));
}

WindowWidget::~WindowWidget()
{
    if (m_window)
        m_window->handleWidgetDestroyed();
}

void WindowWidget::setMenuBar(QMenuBar* menuBar)
{
    if (m_menuBar == menuBar)
        return;
    delete m_menuBar;
    m_menuBar = menuBar;
    if (menuBar)
        menuBar->setParent(this);
    m_layout->setMenuBar(menuBar);
}

Window* WindowWidget::windowOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* windowWidget = dynamic_cast<const WindowWidget*>(w))
            return windowWidget->m_window;
    return nullptr;
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    if (!m_window || m_closeAllowed || m_inCloseRequest) {
        event->accept();
        return;
    }
    // A close from outside (close box, Alt+F4, the MDI area): the Window decides, and its own
    // close runs inside this request.
    m_inCloseRequest = true;
    QPointer<Window> window = m_window;
    window->handleCloseRequest();
    m_inCloseRequest = false;
    event->setAccepted(!window || !window->isOpen());
}

void WindowWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sent before the native window is mapped: the window manager reads the hints at the map.
    if (m_window && isWindow() && !event->spontaneous())
        m_window->handleShow();
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_window)
        m_window->handleResize();
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_window && isWindow())
        m_window->handleActivation(isActiveWindow());
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_window)
        m_window->handleKey(event);
    else
        QWidget::keyPressEvent(event);
}

// Tab and Shift+Tab from a control of this window go to the next control of its Tab walk.
// Qt chooses where no key asks for it: the focus leaving a control that is hidden or disabled,
// or a window activated without a focus in it.
bool WindowWidget::focusNextPrevChild(bool next)
{
    QWidget* from = QApplication::focusWidget();
    const bool tabbed = isKeyDown(Qt::Key_Tab) || isKeyDown(Qt::Key_Backtab);
    if (tabbed && from && isAncestorOf(from) && tabOn(from, next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

} // namespace rt
