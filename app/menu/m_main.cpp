#include "m_main.h"

#include "help_links.h"
#include "main_menu_tables.h"

#include "common/globals/app_globals.h"

#include "ui/window_functions.h"

namespace app {

namespace {

// The dynamic property that names the window an entry opens.
constexpr char kOpensWindow[] = "opensWindow";

void closeFrame()
{
    if (rt::Window* frame = rt::findWindow(QStringLiteral("w_main")))
        rt::close(frame);
}

void setAction(rt::MenuItem& item, const MenuEntry& entry)
{
    switch (entry.action) {
    case MenuAction::None:
        return;
    case MenuAction::OpenWindow:
        item.setProperty(kOpensWindow, entry.target);
        item.onClicked([className = entry.target] { rt::open(className); });
        return;
    case MenuAction::ShowHelp:
        item.onClicked(&showHelpFile);
        return;
    case MenuAction::OpenLink:
        item.onClicked([key = entry.target] { openHelpLink(key); });
        return;
    case MenuAction::CloseFrame:
        item.onClicked(&closeFrame);
        return;
    }
}

void addEntry(rt::MenuItem& dropDown, const MenuEntry& entry)
{
    auto* item = new rt::MenuItem(entry.name, &dropDown);
    item->setText(entry.text);
    item->setShortcut(entry.shortcut);
    item->setTag(entry.tag);
    item->setToolbarItemText(entry.toolbarText);
    item->setMicroHelp(entry.microHelp);
    item->setVisible(entry.shown);
    setAction(*item, entry);
}

} // namespace

m_main::m_main() : rt::MenuItem(QStringLiteral("m_main"))
{
    common::globals().m_main = this;
    for (const MenuDropDown& table : mainMenuTables()) {
        auto* dropDown = new rt::MenuItem(table.name, this);
        dropDown->setText(table.text);
        for (const MenuEntry& entry : table.entries)
            addEntry(*dropDown, entry);
    }
}

m_main::~m_main() = default;

QStringList windowClassesOpenedBy(rt::MenuItem& menu)
{
    QStringList classes;
    menu.forEachDescendant([&](rt::MenuItem& item) {
        const QString className = item.property(kOpensWindow).toString();
        if (!className.isEmpty() && !classes.contains(className))
            classes << className;
    });
    return classes;
}

} // namespace app
