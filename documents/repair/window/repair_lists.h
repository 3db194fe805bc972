#pragma once

namespace documents::repair {

// The header form, the line grid, the hidden receipt form and the list of saved repairs.
inline constexpr const char* kHeaderList = "d_wxd";
inline constexpr const char* kLineList = "d_wxdmx";
inline constexpr const char* kReceiptList = "d_xssk";
inline constexpr const char* kSavedList = "d_sel_wxd";

} // namespace documents::repair
