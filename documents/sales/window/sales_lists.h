#pragma once

#include <QString>

namespace documents::sales {

// The header form, the two line grids and the receipt form of the sales window.
inline constexpr const char* kHeaderList = "d_xsd";
inline constexpr const char* kPlainLineList = "d_xsdmx";
inline constexpr const char* kTaxedLineList = "d_xsdmx_hs";
inline constexpr const char* kReceiptList = "d_xssk";

// The line grid an invoice kind prices in: "普通票" and "增值税发票" show prices with tax
// (d_xsdmx_hs), every other kind, an empty one included, the plain grid (d_xsdmx).
QString lineListFor(const QString& kpqk);

} // namespace documents::sales
