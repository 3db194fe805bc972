#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

namespace rt::list {

// A widget of a layout kept for later, hidden: it goes with what holds it, unless it is handed
// back first or the widget it stood in took it with it.
template <class W>
class KeptWidget {
public:
    KeptWidget() = default;
    explicit KeptWidget(QWidget* widget) : m_widget(widget)
    {
        if (widget)
            widget->hide();
    }
    KeptWidget(KeptWidget&& other) noexcept : m_widget(std::exchange(other.m_widget, nullptr)) {}
    KeptWidget& operator=(KeptWidget&& other) noexcept
    {
        if (this != &other) {
            delete m_widget.data();
            m_widget = std::exchange(other.m_widget, nullptr);
        }
        return *this;
    }
    ~KeptWidget() { delete m_widget.data(); }

    // Hands the widget back (null when there is none): it is no longer kept here.
    W* release() { return static_cast<W*>(std::exchange(m_widget, nullptr).data()); }

private:
    QPointer<QWidget> m_widget;
};

} // namespace rt::list
