#include "purchase_lists.h"

#include "documents/family/lines/line_values.h"

namespace documents::purchase {

QString lineListFor(const QString& kpqk)
{
    return QString::fromLatin1(pricesWithTax(kpqk) ? kTaxedLineList : kPlainLineList);
}

QDate dueDateOf(const QDate& date)
{
    return QDate(date.year(), date.month(), 28);
}

} // namespace documents::purchase
