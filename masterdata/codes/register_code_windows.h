#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The base code tables windows w_brelundsz and w_brelundsz_sel.
void registerCodeWindows(rt::WindowClasses& classes);

} // namespace masterdata
