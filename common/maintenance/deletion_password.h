#pragma once

#include <QString>

namespace common {

// The password that guards the data initialisation: a setting of the settings file
// (server.ini, section "server", key "cshmm") holding a salted one-way hash of the text
// exactly as typed, blanks and letter case counting. There is no built-in value: while
// none is set, nothing matches.
bool deletionPasswordMatches(const QString& typed);

// Stores the hash of `typed` as the deletion password; false when no hash could be made
// or the settings file could not be written.
bool setDeletionPassword(const QString& typed);

} // namespace common
