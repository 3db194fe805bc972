#pragma once

namespace documents::price_adjustment {

// The header form, the line grid, the payment form and the list of saved adjustments.
inline constexpr const char* kHeaderList = "d_tjd";
inline constexpr const char* kLineList = "d_ysdmx_tjd";
inline constexpr const char* kPaymentList = "d_jhfk";
inline constexpr const char* kSavedList = "d_sel_tc";

} // namespace documents::price_adjustment
