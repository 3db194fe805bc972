#pragma once

#include "masterdata/materials/material_procedures.h"
#include "masterdata/materials/register_material_windows.h"

#include "common/globals/app_globals.h"
#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"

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

// What the materials windows work with: their procedures, the notice window and the
// operator's company "b".
inline void startMaterialsSession()
{
    masterdata::registerMaterialProcedures(rt::sqlca());
    common::registerCommonWindows(rt::windowClasses());
    registerMaterialWindows();
    common::globals().ugsdm = QStringLiteral("b");
}

} // namespace test
