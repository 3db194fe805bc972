#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The product list and the two product entry dialogs.
void registerProductWindows(rt::WindowClasses& classes);

} // namespace masterdata
