#pragma once

#include <QDate>
#include <QString>

namespace documents::purchase {

// The header form, the two line grids and the payment form of the purchase receipt.
inline constexpr const char* kHeaderList = "d_ysd";
inline constexpr const char* kPlainLineList = "d_ysdmx";
inline constexpr const char* kTaxedLineList = "d_ysdmx_hs";
inline constexpr const char* kPaymentList = "d_jhfk";

// The line grid an invoice kind prices in: "普通票" and "增值税发票" show prices with tax
// (d_ysdmx_hs), every other kind, an empty one included, the plain grid (d_ysdmx).
QString lineListFor(const QString& kpqk);

} // namespace documents::purchase
