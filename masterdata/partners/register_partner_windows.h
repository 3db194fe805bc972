#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The partner windows: the entry dialogs w_khxxlr and w_khxxlr_sel.
void registerPartnerWindows(rt::WindowClasses& classes);

} // namespace masterdata
