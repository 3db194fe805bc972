#include "purchase_lists.h"

namespace documents::purchase {

QString lineListFor(const QString& kpqk)
{
    const bool taxed = kpqk == QStringLiteral("普通票") || kpqk == QStringLiteral("增值税发票");
    return QString::fromLatin1(taxed ? kTaxedLineList : kPlainLineList);
}

QDate dueDateOf(const QDate& date)
{
    return QDate(date.year(), date.month(), 28);
}

} // namespace documents::purchase
