#pragma once

#include "ui/window.h"

namespace rt::widgets {
class PictureControl;
}

namespace common {

// The start-up splash. The start-up opens it and closes it before the log-in; it never
// closes itself and takes no input.
class w_welc1 : public rt::Window {
    Q_OBJECT
public:
    w_welc1();

    rt::widgets::PictureControl* p_1 = nullptr;

protected:
    long open() override;
};

} // namespace common
