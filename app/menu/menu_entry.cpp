#include "menu_entry.h"

namespace app {

MenuEntry separator(const QString& name)
{
    MenuEntry entry;
    entry.name = name;
    entry.text = QStringLiteral("-");
    return entry;
}

MenuEntry acting(const QString& name, const QString& text, MenuAction action, const QString& target)
{
    MenuEntry entry;
    entry.name = name;
    entry.text = text;
    entry.action = action;
    entry.target = target;
    return entry;
}

MenuEntry captionOnly(const QString& name, const QString& text)
{
    return acting(name, text, MenuAction::None);
}

MenuEntry rightOnly(const QString& name, const QString& text)
{
    MenuEntry entry = captionOnly(name, text);
    entry.shown = false;
    return entry;
}

MenuEntry opens(const QString& name, const QString& text, const QString& windowClass)
{
    return acting(name, text, MenuAction::OpenWindow, windowClass);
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
