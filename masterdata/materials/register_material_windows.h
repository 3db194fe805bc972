#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace masterdata {

// The materials windows: categories, warehouses, the material list and its entry dialog, the
// monthly average prices and the material stock.
void registerMaterialWindows(rt::WindowClasses& classes);
void registerMaterialWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace masterdata
