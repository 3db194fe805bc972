/*
 * Implements the menu tree: ownership and order of items, their states, and the way a choice
 * reaches its action. Both the QObject parent and the parent's m_items record where an item
 * belongs, and append() and the destructor keep the two in step. Setters report through changed,
 * list edits through itemsChanged, and a view listens to both. select() checks the states before
 * it hands over to triggerClicked(), which does not.
 */
#include "menu_item.h"

namespace rt {

namespace {

// Ids run from 1 to 65,535 and 0 is not issued: after 65,534 comes 65,535, and then 65,535 %
// 65,535 + 1 gives 1.
int nextId()
{
    static int last = 0;
    // Wrapping back into the runtime's range after 65,535 items keeps the ids unique in
    // practice: menus are built a few hundred items at a time.
    last = last % (MenuItem::kFirstForeignId - 1) + 1;
    return last;
}

} // namespace

// The base gets no parent here because append() sets it together with the entry in the parent's
// list. The name is set first, so listeners to itemsChanged can already read it.
MenuItem::MenuItem(const QString& name, MenuItem* parent) : QObject(nullptr), m_id(nextId())
{
    setObjectName(name);
    if (parent)
        parent->append(this);
}

MenuItem::~MenuItem()
{
    // Only an item deleted on its own gets in here. When the owner is being destroyed, its
    // children are deleted from the QObject destructor, where the cast in parentItem() no longer
    // sees a MenuItem and yields null, so the owner's destroyed list is not touched.
    if (auto* owner = parentItem()) {
        owner->m_items.removeAll(this);
        emit owner->itemsChanged(owner);
    }
}

MenuItem* MenuItem::parentItem() const
{
    return qobject_cast<MenuItem*>(parent());
}

MenuItem* MenuItem::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

MenuItem* MenuItem::append(MenuItem* child)
{
    if (!child || child == this)
        return child;
    // An item stands in one list at a time. Appending it again to the same parent moves it to the
    // end and emits itemsChanged twice.
    if (auto* old = child->parentItem()) {
        old->m_items.removeAll(child);
        emit old->itemsChanged(old);
    }
    child->setParent(this);
    m_items.append(child);
    emit itemsChanged(this);
    return child;
}

MenuItem* MenuItem::append(const QString& name, const QString& text)
{
    // Created without a parent so that the caption is in place before itemsChanged announces the
    // item.
    auto* child = new MenuItem(name);
    child->m_text = text;
    return append(child);
}

MenuItem* MenuItem::find(const QString& name)
{
    if (name.compare(objectName(), Qt::CaseInsensitive) == 0)
        return this;
    for (MenuItem* child : m_items)
        if (MenuItem* found = child->find(name))
            return found;
    return nullptr;
}

void MenuItem::forEachDescendant(const std::function<void(MenuItem&)>& visit)
{
    // A copy, so that a visitor may append to the list it is walking.
    const QList<MenuItem*> children = m_items;
    // Children the visitor adds to this item are not visited in this pass, but those it adds to
    // the visited child are, as that list is copied after the visit. The visitor must not delete
    // the child, which is used again right after.
    for (MenuItem* child : children) {
        visit(*child);
        child->forEachDescendant(visit);
    }
}

bool MenuItem::isSeparator() const
{
    return m_text.trimmed() == QLatin1String("-");
}

void MenuItem::notify()
{
    emit changed(this);
}

// Setting the value a field already has emits nothing, so a listener that writes the same value
// back does not start a loop.
#define RT_MENU_SETTER(Setter, member, Type)                                                   \
    void MenuItem::Setter(Type value)                                                          \
    {                                                                                          \
        if (member == value)                                                                   \
            return;                                                                            \
        member = value;                                                                        \
        notify();                                                                              \
    }

RT_MENU_SETTER(setText, m_text, const QString&)
RT_MENU_SETTER(setEnabled, m_enabled, bool)
RT_MENU_SETTER(setVisible, m_visible, bool)
RT_MENU_SETTER(setChecked, m_checked, bool)
RT_MENU_SETTER(setShortcut, m_shortcut, int)
RT_MENU_SETTER(setMicroHelp, m_microHelp, const QString&)
RT_MENU_SETTER(setTag, m_tag, const QString&)
RT_MENU_SETTER(setToolbarItemName, m_toolbarItemName, const QString&)
RT_MENU_SETTER(setToolbarItemText, m_toolbarItemText, const QString&)
RT_MENU_SETTER(setToolbarItemVisible, m_toolbarItemVisible, bool)
RT_MENU_SETTER(setToolbarItemSpace, m_toolbarItemSpace, int)

#undef RT_MENU_SETTER

bool MenuItem::isReachable() const
{
    // The walk includes the root, so disabling the root blocks every item below it. Visibility
    // plays no part.
    for (const MenuItem* item = this; item; item = item->parentItem())
        if (!item->m_enabled)
            return false;
    return true;
}

bool MenuItem::select()
{
    if (isSeparator() || !m_action || !isReachable())
        return false;
    triggerClicked();
    return true;
}

void MenuItem::triggerClicked()
{
    // The signal goes out even when no action is set. The action is looked at afterwards, so one
    // that a listener installs here still runs.
    emit clicked(this);
    if (m_action) {
        // The action may close the window that owns the menu; keep it for the call.
        auto action = m_action;
        action();
    }
}

// The low byte is the virtual key and the higher bits are the modifiers: 333 is 256 + 77, which
// gives Ctrl+M.
QKeySequence shortcutKeySequence(int code)
{
    if (code <= 0)
        return {};
    const int vk = code & 0xFF;
    int key = 0;
    // Function keys map by their offset, so 0x74 gives Key_F1 + 4, which is F5. Letters and digits
    // have the same codes in Qt. A number pad digit becomes the plain digit: 0x65 gives Key_5.
    if (vk >= 0x70 && vk <= 0x87)                  // F1 … F24
        key = Qt::Key_F1 + (vk - 0x70);
    else if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk;
    else if (vk >= 0x60 && vk <= 0x69)             // number pad 0 … 9
        key = Qt::Key_0 + (vk - 0x60);
    else {
        switch (vk) {
        case 0x08: key = Qt::Key_Backspace; break;
        case 0x09: key = Qt::Key_Tab; break;
        case 0x0D: key = Qt::Key_Return; break;
        case 0x1B: key = Qt::Key_Escape; break;
        case 0x20: key = Qt::Key_Space; break;
        case 0x21: key = Qt::Key_PageUp; break;
        case 0x22: key = Qt::Key_PageDown; break;
        case 0x23: key = Qt::Key_End; break;
        case 0x24: key = Qt::Key_Home; break;
        case 0x25: key = Qt::Key_Left; break;
        case 0x26: key = Qt::Key_Up; break;
        case 0x27: key = Qt::Key_Right; break;
        case 0x28: key = Qt::Key_Down; break;
        case 0x2D: key = Qt::Key_Insert; break;
        case 0x2E: key = Qt::Key_Delete; break;
        // An unknown key drops the modifiers too, so a code with only Ctrl set yields an empty
        // sequence.
        default: return {};
        }
    }
    int modifiers = 0;
    if (code & 256)
        modifiers |= Qt::CTRL;
    if (code & 512)
        modifiers |= Qt::ALT;
    if (code & 1024)
        modifiers |= Qt::SHIFT;
    return QKeySequence(key | modifiers);
}

} // namespace rt
