#pragma once

#include "ui/window.h"

namespace chrome {

// An empty window "asdf" that the tool-bar test frames open as a sheet; centred when opened.
class w_test : public rt::Window {
    Q_OBJECT

public:
    w_test();

protected:
    long open() override;
};

} // namespace chrome
