#pragma once

#include <QString>

namespace common {

// Whether a stored password is an encoded hash rather than the clear text that an
// earlier version stored. Clear-text passwords have at most 10 characters; every hash is
// longer and starts with the "$id$" of a hashing method the library knows.
bool isPasswordHash(const QString& stored);

} // namespace common
