#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// Whether the operator uname holds the right `key`, the name of a main-menu item: 1 when
// a row of qxb names it (dm and cdqx compared without blanks at both ends; `key` is taken
// as it is). Otherwise, and when the rights cannot be read, it tells the operator
// "你没有 <key>  的权限!" under "请注意:" and returns 0. The overload without a
// transaction works on sqlca.
int gf_qx_find(rt::Transaction& transaction, const QString& key);
int gf_qx_find(const QString& key);

} // namespace common
