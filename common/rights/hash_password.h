#pragma once

#include <QString>

namespace common {

// The stored form of a typed password: a salted one-way hash (yescrypt, a fresh random
// salt each time) of its normalised text, encoded with its salt and parameters as
// "$y$…". A null result means no hash could be made (no random salt), and nothing may
// be stored then.
QString hashPassword(const QString& typed);

} // namespace common
