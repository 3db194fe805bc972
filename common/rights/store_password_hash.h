#pragma once

#include "db/sql_status.h"
#include "value/value.h"

#include <QString>

namespace rt {
class Transaction;
}

namespace common {

// Writes the hash of `typed` as the password of the row `id` of table password; nothing
// is committed here. An error, and nothing written, when no hash could be made.
rt::SqlStatus storePasswordHash(rt::Transaction& transaction, const rt::Value& id, const QString& typed);

} // namespace common
