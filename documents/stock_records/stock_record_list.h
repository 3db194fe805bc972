#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace documents::stock_records {

// The look the two stock record lists share: 增加 … 返回 with 查询, the hidden filter box on
// the maker's name, the save's texts under the window's title, the list following the
// window less 80 wide and 338 high.
masterdata::KeyedListLook stockRecordList(const QString& title, int width, int height, const QString& definition,
                                          const QString& logSubject, const QString& queryWindow);

} // namespace documents::stock_records
