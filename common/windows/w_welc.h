#pragma once

#include "ui/window.h"

namespace rt::widgets {
class PictureControl;
}

namespace common {

// A second splash with a bitmap, kept for the system's own use; the start-up shows w_welc1.
class w_welc : public rt::Window {
    Q_OBJECT
public:
    w_welc();

    rt::widgets::PictureControl* p_1 = nullptr;

protected:
    long open() override;
};

} // namespace common
