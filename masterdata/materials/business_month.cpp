/*
 * Works out business months and the date range that the price computation takes, on "yyyymm" text.
 */
#include "business_month.h"

namespace masterdata {

QString monthBefore(const QString& ny)
{
    int year = ny.left(4).toInt();
    int month = ny.right(2).toInt() - 1;
    if (month == 0) {
        month = 12;
        year -= 1;
    }
    return QString::number(year) + (month < 10 ? QStringLiteral("0") : QString()) + QString::number(month);
}

PriceMonthArguments priceMonthArguments(const QString& ny, const QString& gsdm)
{
    const QString syny = monthBefore(ny);
    return {ny, syny, ny.left(4) + u'-' + ny.right(2) + QStringLiteral("-25"),
            syny.left(4) + u'-' + syny.right(2) + QStringLiteral("-26"), gsdm};
}

QDate lastBusinessMonth(const QDate& today)
{
    // 26 March minus 25 days is 1 March, so March has ended; 25 March still falls in February.
    return today.addDays(-25);
}

} // namespace masterdata
