#pragma once

#include <QString>

namespace rt {
class Transaction;
}

namespace app {

// Makes sure the partner `kh` exists: when no yhda row has that code, inserts one with
// the name `mc` and the nature "客户" and commits. An existing row is never changed and
// nothing is committed then. Failures are not reported: a count that cannot be read
// counts as 0, and a refused insert is followed by the commit all the same.
void f_insertkh(rt::Transaction& transaction, const QString& kh, const QString& mc);

} // namespace app
