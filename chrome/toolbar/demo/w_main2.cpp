/*
 * Sets up title, size and menu in the constructor and leaves the centring to the open event.
 */
#include "w_main2.h"

#include "m_test.h"

#include "common/windows/centre_on_screen.h"
#include "ui/menu_bar_view.h"

#include <QMenuBar>

namespace chrome {

w_main2::w_main2()
{
    setTitle(QStringLiteral("Untitled"));
    setSize(3959, 2200);
    m_menu = new m_test;
    // The frame becomes the menu's parent and deletes it on destruction.
    m_menu->setParent(this);
    auto* bar = new QMenuBar;
    setMenuBar(bar);
    new rt::MenuBarView(m_menu, bar);
}

long w_main2::open()
{
    common::centreOnScreen(*this);
    return 0;
}

} // namespace chrome
