#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The partner windows: the partner list w_khxx and its entry dialogs w_khxxlr and
// w_khxxlr_sel; the supplier file w_gysxx and w_gysxxlr.
void registerPartnerWindows(rt::WindowClasses& classes);

} // namespace masterdata
