/*
 * Picks the line grid by exact comparison: "普通票" followed by a space gets the plain grid.
 */
#include "sales_lists.h"

namespace documents::sales {

QString lineListFor(const QString& kpqk)
{
    const bool taxed = kpqk == QStringLiteral("普通票") || kpqk == QStringLiteral("增值税发票");
    return QString::fromLatin1(taxed ? kTaxedLineList : kPlainLineList);
}

} // namespace documents::sales
