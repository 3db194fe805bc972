#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The materials windows: categories, warehouses, the material list and its entry dialog, the
// monthly average prices and the material stock.
void registerMaterialWindows(rt::WindowClasses& classes);

} // namespace masterdata
