#include "f_getyldj.h"

#include "business_month.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "ui/window_functions.h"

namespace masterdata {

bool f_getyldj(const QString& ny)
{
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("计算中......."));
    const PriceMonthArguments month = priceMonthArguments(ny, common::globals().ugsdm);
    rt::Transaction& sqlca = rt::sqlca();
    const bool computed
        = !sqlca.call(u"p_getyldj", rt::SqlParams::positional({month.ny, month.syny, month.jsrq, month.ksrq, month.gsdm}))
               .status.failed()
          && sqlca.commit().ok();
    // A failed computation is rolled back, not committed: a month half replaced would stand as
    // its prices.
    if (!computed)
        sqlca.rollback();
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    return computed;
}

} // namespace masterdata
