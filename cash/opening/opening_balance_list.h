#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace cash {

// The look the two opening balance lists share: one row of five buttons, the filter box on
// the partner's name (shown only where the list has that column), the save's texts under the
// title "期初应收款" in both, the log texts `<logSubject>维护成功` and `…维护失败`.
masterdata::KeyedListLook openingBalanceList(const QString& title, const QString& definition,
                                             const QString& deleteTitle, const QString& logSubject,
                                             bool filtersOnPartnerName);

} // namespace cash
