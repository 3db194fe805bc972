#pragma once

#include <QString>

namespace rt {
class Transaction;
}
namespace rt::list {
class ListControl;
}

namespace common {

// Adds a typed entry to the auxiliary code table fzxx under `flag` and shows it in the
// drop-down of column `name` of `dw_s`, which lists that flag's rows: a value that is
// blank after trimming, or that the list of that flag already holds, adds nothing; the
// drop-down is read again either way. The value is
// stored as given (bound, never spliced) and committed; a refused insert is not reported
// and leaves the drop-down as the table holds it.
void f_insert(rt::Transaction& transaction, rt::list::ListControl& dw_s, const QString& name,
              const QString& value, int flag);
void f_insert(rt::list::ListControl& dw_s, const QString& name, const QString& value, int flag);

} // namespace common
