/*
 * Sets up a window with a toolbar and an empty menu tree, which tests fill through dropDown() and
 * entry() before build() turns it into buttons.
 */
#include "toolbar_host.h"

namespace toolbar_test {

ToolbarHost::ToolbarHost()
    : window(std::make_unique<rt::Window>(rt::WindowKind::Main)),
      menu(std::make_unique<rt::MenuItem>(QStringLiteral("m_menu")))
{
    window->setSize(6000, 2400);
    // The window must exist first, as its client area becomes the bar's parent. Nothing here
    // deletes the bar.
    bar = new chrome::uo_toolbar(window->clientArea());
    bar->setObjectName(QStringLiteral("uo_toolbar_driver"));
    rt::layout::setGeometry(bar, {0, 0, 5001, 180});
}

// Members go in reverse order of declaration, so the menu tree is destroyed before the window.
ToolbarHost::~ToolbarHost() = default;

rt::MenuItem* ToolbarHost::dropDown(const QString& name, const QString& text)
{
    return menu->append(name, text.isEmpty() ? name : text);
}

rt::MenuItem* ToolbarHost::entry(rt::MenuItem* parent, const QString& name,
                                 const QString& picture, const QString& caption,
                                 const QString& tooltip)
{
    rt::MenuItem* item = parent->append(name, name);
    // The tag carries the picture's file name, which the bar reads as the button's picture.
    item->setTag(picture);
    item->setToolbarItemText(caption);
    item->setMicroHelp(tooltip);
    return item;
}

// The alignment is set first so that the buttons are created with it.
void ToolbarHost::build(const QString& align)
{
    bar->of_setalign(align);
    bar->of_readmenu(menu.get());
    bar->of_draw();
}

std::vector<chrome::uo_toolbar_button*> ToolbarHost::buttons() const
{
    // A snapshot: reading the menu again adds buttons that a list fetched earlier does not
    // contain.
    std::vector<chrome::uo_toolbar_button*> result;
    for (const auto& button : bar->iuo_buttons)
        result.push_back(button.data());
    return result;
}

} // namespace toolbar_test
