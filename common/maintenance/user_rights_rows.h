#pragma once

#include "db/sql_status.h"

#include <QString>
#include <QStringList>

namespace rt {
class Transaction;
}

namespace rt::list {
class ListStore;
}

namespace common {

// The rows of qxb that belong to the user `name`: those whose dm, without blanks at both
// ends, is `name` without them. Nothing is committed here.
QStringList storedRights(rt::Transaction& transaction, const QString& name);
rt::SqlStatus deleteRights(rt::Transaction& transaction, const QString& name);
// Deletes the user's rows and writes one row per right, stopping at the first refusal,
// whose status it returns.
rt::SqlStatus replaceRights(rt::Transaction& transaction, const QString& name, const QStringList& rights);

// Stores the hash of every password typed into the user list (its column "password",
// which the list itself never writes) on the row of that user, by the row's id; rows
// whose entry is empty keep their password. Run it after the list's update, which gives
// new rows their ids.
rt::SqlStatus storeTypedPasswords(rt::Transaction& transaction, const rt::list::ListStore& users);

} // namespace common
