#pragma once

namespace documents::material_issue {

// The lists of the material-issue window, which its view and print show as well.
inline constexpr const char* kHeaderList = "d_lyd";
inline constexpr const char* kLineList = "d_lydmx";
inline constexpr const char* kReceiptList = "d_xssk";
inline constexpr const char* kDocumentList = "d_sel_lyd";
inline constexpr const char* kConsumptionList = "d_xsdmx_wlxh";
inline constexpr const char* kPartsList = "d_pjb";

} // namespace documents::material_issue
