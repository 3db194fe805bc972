#pragma once

#include "ui/menu_item.h"

namespace app {

// The frame's main menu: eight drop-downs whose entries open the work windows by class
// name, show the help file, open the help links or close the frame. The entries' names are
// the keys of the operator's rights. While it exists the global m_main refers to it.
class m_main : public rt::MenuItem {
    Q_OBJECT

public:
    m_main();
    ~m_main() override;
};

// The window classes the entries of `menu` open, in menu order, each once.
QStringList windowClassesOpenedBy(rt::MenuItem& menu);

} // namespace app
