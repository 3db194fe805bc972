#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace rt {

// One entry of a menu, the way the window scripts see it: a named object in a tree whose
// captions, states and tool-bar fields they read and write. The menu bar of a frame is a
// MenuItem too (its items are the drop-downs). A MenuBarView (menu_bar_view.h) shows the tree
// with Qt widgets and follows every change; nothing here depends on how it is shown.
//
// An item owns its items (QObject children) and keeps them in display order in items().
// Every item gets a runtime id when it is created, counted up from 1 for the whole program;
// ids below kFirstForeignId are the runtime's, so services that issue ids of their own start
// at kFirstForeignId and never collide with them.
class MenuItem : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirstForeignId = 0x10000;

    // `name` is the item's identity (its object name): unique within the menu and the key
    // the rights are granted under. Appended to `parent`'s items when one is given.
    explicit MenuItem(const QString& name, MenuItem* parent = nullptr);
    ~MenuItem() override;

    QString name() const { return objectName(); }
    int id() const { return m_id; }
    MenuItem* parentItem() const;

    // The items in display order, numbered from 0 here (the scripts' item[1] is items()[0]).
    const QList<MenuItem*>& items() const { return m_items; }
    int itemCount() const { return m_items.size(); }
    MenuItem* item(int index) const;
    // Appends `child` (taking ownership) and returns it.
    MenuItem* append(MenuItem* child);
    // Creates an item named `name` with caption `text` and appends it.
    MenuItem* append(const QString& name, const QString& text);
    // This item or the first of its descendants (depth-first, display order) with the name,
    // compared without regard to case; null when there is none.
    MenuItem* find(const QString& name);
    // Depth-first over the descendants in display order (not this item itself).
    void forEachDescendant(const std::function<void(MenuItem&)>& visit);

    // The caption. "-" (blanks around it ignored) makes the item a separator. A tab separates
    // the caption from the name of its shortcut key ("员工信息\tCtrl+M").
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isSeparator() const;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    // Virtual-key code of the key that chooses the item, plus 256 with Ctrl and 512 with
    // Alt (and 1024 with Shift); 0 for none.
    int shortcut() const { return m_shortcut; }
    void setShortcut(int code);

    QString microHelp() const { return m_microHelp; }
    void setMicroHelp(const QString& text);
    QString tag() const { return m_tag; }
    void setTag(const QString& tag);

    // Tool-bar fields of the item; the tool bar built from the menu reads them.
    QString toolbarItemName() const { return m_toolbarItemName; }
    void setToolbarItemName(const QString& picture);
    QString toolbarItemText() const { return m_toolbarItemText; }
    void setToolbarItemText(const QString& text);
    bool toolbarItemVisible() const { return m_toolbarItemVisible; }
    void setToolbarItemVisible(bool visible);
    int toolbarItemSpace() const { return m_toolbarItemSpace; }
    void setToolbarItemSpace(int space);

    // What choosing the item does. Replaces any earlier action.
    void onClicked(std::function<void()> action) { m_action = std::move(action); }
    bool hasClickAction() const { return static_cast<bool>(m_action); }
    // Chooses the item as a click would: runs its action when the item and every item above
    // it are enabled; a separator or an item without action does nothing. True when the
    // action ran.
    bool select();
    // Runs the action whatever the states say (the script's TriggerEvent(Clicked!)).
    void triggerClicked();
    // True when the item and every item above it are enabled.
    bool isReachable() const;

signals:
    // A caption, state or field of this item changed.
    void changed(rt::MenuItem* item);
    // The item list of this item changed (an item was appended or removed).
    void itemsChanged(rt::MenuItem* item);
    // The item was chosen and its action is about to run.
    void clicked(rt::MenuItem* item);

private:
    void notify();

    int m_id;
    QList<MenuItem*> m_items;
    QString m_text;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    int m_shortcut = 0;
    QString m_microHelp;
    QString m_tag;
    QString m_toolbarItemName;
    QString m_toolbarItemText;
    bool m_toolbarItemVisible = true;
    int m_toolbarItemSpace = 0;
    std::function<void()> m_action;
};

// The key sequence of a shortcut code (see MenuItem::shortcut); empty for 0 or a code that
// names no key.
QKeySequence shortcutKeySequence(int code);

} // namespace rt
