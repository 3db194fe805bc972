#pragma once

#include "masterdata/materials/register_material_windows.h"

#include "ui/window_classes.h"
#include "value/manual_clock.h"

namespace test {

// Window classes stay registered for the whole program, so the clock of the materials
// windows outlives every test; a test sets it before it opens a window that reads it.
inline rt::ManualClock& materialsClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2026, 3, 25), QTime(9, 0))};
    return clock;
}

inline void registerMaterialWindows()
{
    masterdata::registerMaterialWindows(rt::windowClasses(), materialsClock());
}

} // namespace test
