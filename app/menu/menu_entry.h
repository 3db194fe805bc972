#pragma once

#include <QString>

#include <vector>

namespace app {

// What choosing a menu entry does.
enum class MenuAction {
    None,        // separators and entries that only carry a right
    OpenWindow,  // opens the window class `target` by name
    ShowHelp,    // shows the help file at its index
    OpenLink,    // opens the help link whose setting key is `target`
    CloseFrame,  // closes the frame, which asks its close query first
};

// One entry of a drop-down as its table gives it. Every field but the name and the
// caption keeps the menu item's default when left empty.
struct MenuEntry {
    QString name;        // identity and rights key
    QString text;        // caption; "-" for a separator
    int shortcut = 0;    // virtual-key code, +256 Ctrl, +512 Alt
    QString tag;         // tool-bar picture; an entry with one gets a tool-bar button
    QString toolbarText;
    QString microHelp;   // tool-bar tooltip
    MenuAction action = MenuAction::None;
    QString target;
    bool shown = true;   // false: the entry exists for its right alone and the bar leaves it out
};

// One drop-down of the menu bar with its entries in display order.
struct MenuDropDown {
    QString name;
    QString text;
    std::vector<MenuEntry> entries;
};

// Shortcut codes of the main menu.
inline constexpr int kShortcutF1 = 112;
inline constexpr int kShortcutF2 = 113;
inline constexpr int kShortcutF3 = 114;
inline constexpr int kShortcutCtrlM = 77 + 256;
inline constexpr int kShortcutAltE = 69 + 512;

// Shorthands for the tables.
MenuEntry separator(const QString& name);
// An entry that does `action` when chosen, on `target` where the action names one.
MenuEntry acting(const QString& name, const QString& text, MenuAction action, const QString& target = {});
// An entry that carries a caption (and so a right) but does nothing when chosen.
MenuEntry captionOnly(const QString& name, const QString& text);
// An entry the bar does not show, which only carries the right a navigation page's entry of
// that caption is guarded by, so that the rights window offers it.
MenuEntry rightOnly(const QString& name, const QString& text);
MenuEntry opens(const QString& name, const QString& text, const QString& windowClass);
// The tool-bar fields of an entry: picture, caption and tooltip.
MenuEntry withButton(MenuEntry entry, const QString& picture, const QString& caption,
                     const QString& tooltip);
MenuEntry withShortcut(MenuEntry entry, int code);

} // namespace app
