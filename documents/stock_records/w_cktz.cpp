/*
 * Sets up a keyed list over d_cktz from the shared stock record look, with w_cx_cktz as query
 * window.
 */
#include "w_cktz.h"

#include "stock_record_list.h"

namespace documents::stock_records {

w_cktz::w_cktz()
    : KeyedListWindow(QStringLiteral("w_cktz"), stockRecordList(QStringLiteral("仓库数量调整"), 3831, 1888, QStringLiteral("d_cktz"),
                                                                  QStringLiteral("仓库数量调整"), QStringLiteral("w_cx_cktz")))
{
}

} // namespace documents::stock_records
