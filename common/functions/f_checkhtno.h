#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// Whether contract number `ls_htno` is in htb, blanks at either end of both the given and
// the stored number ignored: 0 when it is; 1 after the warning "请检查合同号，未通过数据完整性
// 检测！" when it is not, or when the count cannot be read.
int f_checkhtno(rt::Transaction& transaction, const QString& ls_htno);
int f_checkhtno(const QString& ls_htno);

} // namespace common
