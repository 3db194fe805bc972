#pragma once

#include <QString>

namespace common {

// Whether the typed password opens a stored one: a hash (isPasswordHash) is checked by
// hashing the typed text's normalised form with the stored salt and parameters; a
// clear-text password of an earlier version matches when both normalised texts are
// equal. A null or empty stored value is the empty password.
bool passwordMatches(const QString& typed, const QString& stored);

} // namespace common
