#pragma once

namespace documents::stock_in {

// The lists of the stock-in window, which its view shows as well.
inline constexpr const char* kHeaderList = "d_cprkd";
inline constexpr const char* kLineList = "d_cprkdmx";
inline constexpr const char* kPaymentList = "d_jhfk";
inline constexpr const char* kDocumentList = "d_sel_cprkd";

} // namespace documents::stock_in
