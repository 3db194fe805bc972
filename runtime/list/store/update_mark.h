#pragma once

#include "db/sql_status.h"

#include <QtGlobal>

namespace rt {
class Transaction;
}

namespace rt::list {

// A mark an update leaves in the open transaction beside the rows it wrote, in a
// temporary table of the connection: a ROLLBACK takes it away with the rows, a
// COMMIT keeps it. The next update asks whether its predecessor's mark still
// stands, and so knows whether those rows are in the database (the transaction
// is still open or was committed) or must be written again.
class UpdateMark {
public:
    // Leaves a new mark; its number, or 0 with the failure in `status`.
    static quint64 place(rt::Transaction& transaction, rt::SqlStatus* status);
    // True while the mark is in the transaction or was committed with it.
    static bool stands(rt::Transaction& transaction, quint64 mark);
};

} // namespace rt::list
