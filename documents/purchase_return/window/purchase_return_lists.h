#pragma once

#include <QString>

namespace documents::purchase_return {

// The lists of the purchase return: the header form, the line grid, the refund part (the
// payment form) and the list of every stored return.
inline constexpr const char* kHeaderList = "d_jh_th";
inline constexpr const char* kLineList = "d_jhdmx_th";
inline constexpr const char* kRefundList = "d_jhfk";
inline constexpr const char* kDocumentList = "d_sel_ysd_th";

// The line grid of every invoice kind: the purchase return has one.
QString lineListFor(const QString& kpqk);

} // namespace documents::purchase_return
