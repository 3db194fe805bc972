#include "focus_park.h"

#include "list/views/list_control.h"

#include <QWidget>

namespace documents {

FocusPark::FocusPark(QWidget& holder, QWidget& header, const std::vector<rt::list::ListControl*>& lists)
{
    // The window's own focus control: while a box that has just closed still holds the
    // activation (the window manager gives it back later), the application has none.
    QWidget* focus = holder.window()->focusWidget();
    if (!focus)
        return;
    for (rt::list::ListControl* list : lists)
        if (list && (list == focus || list->isAncestorOf(focus))) {
            m_holder = &holder;
            m_header = &header;
            holder.setFocus();
            return;
        }
}

FocusPark::~FocusPark()
{
    // What the reset gave the focus to itself keeps it.
    if (m_holder && m_holder->hasFocus())
        m_header->setFocus();
}

} // namespace documents
