#pragma once

namespace rt {
class Transaction;
}

namespace common {

// The probe of the database before it is copied: whether its company table can be read.
// A database that fails it is reported damaged and not copied.
bool databaseAnswers(rt::Transaction& transaction);

} // namespace common
