/*
 * Sets RecordView to match ckdb.djhm, its values in RecordViewLook's field order; the last true
 * sets leavesByKeys.
 */
#include "w_addckdb_v.h"

namespace documents::stock_records {

w_addckdb_v::w_addckdb_v()
    : RecordView({QStringLiteral("仓库调拨单查看"), 2862, 1348, {37, 24, 2784, 880}, {59, 64, 2720, 820}, {955, 1000, 347, 104}, {1518, 1000, 347, 104},
                  QStringLiteral("d_addckdb"), QStringLiteral("ckdb.djhm"), true})
{
}

} // namespace documents::stock_records
