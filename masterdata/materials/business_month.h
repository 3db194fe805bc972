#pragma once

#include <QDate>
#include <QString>

namespace masterdata {

// A business month "yyyymm" runs from the 26th of the month before to its own 25th.

// The month before "yyyymm": "200401" gives "200312", "200411" "200410", "200410" "200409".
QString monthBefore(const QString& ny);

// The arguments of p_getyldj for month ny: ny, the month before, the 25th of ny and the 26th
// of the month before (both "yyyy-mm-dd"), and the company code.
struct PriceMonthArguments {
    QString ny;
    QString syny;
    QString jsrq;
    QString ksrq;
    QString gsdm;
};
PriceMonthArguments priceMonthArguments(const QString& ny, const QString& gsdm);

// The business month that ended last before `today`: the month of the date 25 days earlier.
QDate lastBusinessMonth(const QDate& today);

} // namespace masterdata
