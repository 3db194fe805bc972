#include "menu_entry.h"

namespace app {

MenuEntry separator(const QString& name)
{
    MenuEntry entry;
    entry.name = name;
    entry.text = QStringLiteral("-");
    return entry;
}

MenuEntry captionOnly(const QString& name, const QString& text)
{
    MenuEntry entry;
    entry.name = name;
    entry.text = text;
    return entry;
}

MenuEntry opens(const QString& name, const QString& text, const QString& windowClass)
{
    MenuEntry entry;
    entry.name = name;
    entry.text = text;
    entry.action = MenuAction::OpenWindow;
    entry.target = windowClass;
    return entry;
}

MenuEntry withButton(MenuEntry entry, const QString& picture, const QString& caption,
                     const QString& tooltip)
{
    entry.tag = picture;
    entry.toolbarText = caption;
    entry.microHelp = tooltip;
    return entry;
}

MenuEntry withShortcut(MenuEntry entry, int code)
{
    entry.shortcut = code;
    return entry;
}

} // namespace app
