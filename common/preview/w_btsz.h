#pragma once

#include "ui/window.h"

namespace rt::widgets {
class CommandButton;
class SingleLineEdit;
class StaticText;
}

namespace common {

// Edits one report title: opened with the current title as its string parameter, it hands
// back the edited text on 确 定 and "1" on 取 消.
class w_btsz : public rt::Window {
    Q_OBJECT
public:
    w_btsz();

    rt::widgets::SingleLineEdit* sle_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;

protected:
    long open() override;
};

} // namespace common
