/*
 * Sets up a keyed list over d_ckdb from the shared stock record look, with w_cx_ckdb as query
 * window.
 */
#include "w_ckdb.h"

#include "stock_record_list.h"

namespace documents::stock_records {

w_ckdb::w_ckdb()
    : KeyedListWindow(QStringLiteral("w_ckdb"), stockRecordList(QStringLiteral("仓库调拨"), 3721, 1852, QStringLiteral("d_ckdb"),
                                                                  QStringLiteral("仓库调拨"), QStringLiteral("w_cx_ckdb")))
{
}

} // namespace documents::stock_records
