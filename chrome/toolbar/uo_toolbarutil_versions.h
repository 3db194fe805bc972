#pragma once

#include "uo_toolbarutil.h"

namespace chrome {

// The tool-bar text service of each version of the window runtime. Our runtime has one kind of
// fixed tool bar, so every version looks for the same class and uses the same operations.
class uo_toolbarutil6 : public uo_toolbarutil {
    Q_OBJECT
public:
    uo_toolbarutil6();
};

class uo_toolbarutil7 : public uo_toolbarutil {
    Q_OBJECT
public:
    uo_toolbarutil7();
};

class uo_toolbarutil8 : public uo_toolbarutil {
    Q_OBJECT
public:
    uo_toolbarutil8();
};

class uo_toolbarutil9 : public uo_toolbarutil {
    Q_OBJECT
public:
    uo_toolbarutil9();
};

} // namespace chrome
