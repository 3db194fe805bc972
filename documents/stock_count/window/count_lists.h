#pragma once

namespace documents::stock_count {

// The lists of the stock-count window.
inline constexpr const char* kHeaderList = "d_ysd_pd";
inline constexpr const char* kLineList = "d_ysdmx_pd";
inline constexpr const char* kPaymentList = "d_jhfk";
inline constexpr const char* kDocumentList = "d_sel_ysd_kctz";

} // namespace documents::stock_count
