#pragma once

#include "db/sql_status.h"

#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// What the log-in learns of a name and a typed password.
struct LoginCheck {
    int matches = 0;  // rows of the name whose password the typed one opens
    QString rights;   // the greatest qxsz among those rows; null when none matched
    rt::SqlStatus status;  // of the user query; a failure leaves matches at 0

    // The global uxgqx this log-in gives: only the exact value "1" grants modifying and
    // deleting; "0", any other value and no value refuse it.
    QString modifyRight() const;
};

// Checks `typed` against every row of table password whose xm, without blanks at both
// ends, is `name` without them; the name is a bound value and the password never goes to
// the database. A row still holding a clear-text password of an earlier version that the
// typed one opens gets its hash instead, committed at once, so no clear text survives a
// successful log-in.
LoginCheck checkLogin(rt::Transaction& transaction, const QString& name, const QString& typed);

} // namespace common
