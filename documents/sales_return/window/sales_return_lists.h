#pragma once

#include <QString>

namespace documents::sales_return {

// The lists of the sales return: the header form, the line grid, the refund part (the sales
// receipt form) and the list of every stored return.
inline constexpr const char* kHeaderList = "d_xsd_th";
inline constexpr const char* kLineList = "d_xsdmx_th";
inline constexpr const char* kRefundList = "d_xssk";
inline constexpr const char* kDocumentList = "d_sel_xsd_th";

// The line grid of every invoice kind: the sales return has one.
QString lineListFor(const QString& kpqk);

} // namespace documents::sales_return
