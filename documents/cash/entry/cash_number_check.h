#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents::cash {

// The test of a cash number typed into `form` at `row`, against every cash row of any kind:
// 1 refuses it ("该单据号码已存在!请检查!", or it cannot be tested), 0 takes it. The row's
// own stored number is accepted back.
long checkTypedCashNumber(const rt::list::ListStore& form, int row, const QString& typed);

} // namespace documents::cash
