#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::sales {

// w_xsd_v, the view of a stored sales document, opened with its number.
void registerSalesViewWindows(rt::WindowClasses& classes);

} // namespace documents::sales
