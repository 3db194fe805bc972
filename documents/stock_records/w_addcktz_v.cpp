/*
 * Sets RecordView to match kctz.djhm; the look's last field is omitted, so leavesByKeys keeps its
 * default false.
 */
#include "w_addcktz_v.h"

namespace documents::stock_records {

w_addcktz_v::w_addcktz_v()
    : RecordView({QStringLiteral("仓库数量调整单查看"), 2862, 1224, {37, 32, 2784, 812}, {59, 80, 2693, 716}, {955, 924, 347, 104}, {1518, 924, 347, 104},
                  QStringLiteral("d_addcktz"), QStringLiteral("kctz.djhm")})
{
}

} // namespace documents::stock_records
