#pragma once

#include "ui/frame_window.h"
#include "ui/menu_item.h"

#include <QPointer>

namespace chrome {

// A test frame for the tool bar: an empty MDI frame "Untitled" with the menu m_test, centred
// when it opens. It has no events of its own. Its menu goes with it when it closes.
class w_main2 : public rt::FrameWindow {
    Q_OBJECT

public:
    w_main2();

    rt::MenuItem* menu() const { return m_menu; }

protected:
    long open() override;

private:
    QPointer<rt::MenuItem> m_menu;
};

} // namespace chrome
