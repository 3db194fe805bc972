#pragma once

namespace documents::quotation {

// The header form, the line grid, the hidden receipt form and the list of quotations.
inline constexpr const char* kHeaderList = "d_bjd";
inline constexpr const char* kLineList = "d_xsdmx_bjd";
inline constexpr const char* kReceiptList = "d_xssk";
inline constexpr const char* kSavedList = "d_sel_bjd";

} // namespace documents::quotation
