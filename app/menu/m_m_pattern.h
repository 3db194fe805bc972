#pragma once

#include "ui/menu_item.h"
#include "ui/window.h"

#include <QPointer>

namespace app {

// A data-entry menu template: 数据操作 asks the window that carries the menu to run its
// user event of the command (ue_add, ue_upd, ...), 窗口 rearranges the sheets of the frame
// w_main. No window of the program carries it.
class m_m_pattern : public rt::MenuItem {
    Q_OBJECT

public:
    explicit m_m_pattern(rt::Window* carrier = nullptr);
    ~m_m_pattern() override;

    // The window the commands act on.
    rt::Window* carrier() const { return m_carrier; }
    void setCarrier(rt::Window* carrier) { m_carrier = carrier; }

private:
    QPointer<rt::Window> m_carrier;
};

} // namespace app
