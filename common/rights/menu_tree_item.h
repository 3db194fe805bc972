#pragma once

#include <QString>

namespace common {

// One item of a menu as the rights see it: its name (the identifier that rights are
// granted under, never its caption), its own items in display order, and its enabled and
// visible states. The frame's main menu provides it; separators are items too.
class MenuTreeItem {
public:
    virtual ~MenuTreeItem() = default;

    virtual QString name() const = 0;
    virtual int itemCount() const = 0;
    // The item at `index`, 0 to itemCount() - 1.
    virtual MenuTreeItem& item(int index) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
};

} // namespace common
