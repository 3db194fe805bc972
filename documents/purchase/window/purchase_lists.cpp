/*
 * Picks the line grid for an invoice kind by whether that kind prices with tax.
 */
#include "purchase_lists.h"

#include "documents/family/lines/line_values.h"

namespace documents::purchase {

QString lineListFor(const QString& kpqk)
{
    return QString::fromLatin1(pricesWithTax(kpqk) ? kTaxedLineList : kPlainLineList);
}

} // namespace documents::purchase
