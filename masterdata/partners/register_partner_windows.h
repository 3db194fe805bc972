#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The partner windows: the partner list w_khxx and its entry dialogs w_khxxlr and
// w_khxxlr_sel.
void registerPartnerWindows(rt::WindowClasses& classes);

} // namespace masterdata
