#pragma once

#include <QString>

namespace common {

// The text a password is compared and hashed as: white space at both ends removed and letter
// case folded, so " Pw " and "pw" are one password. A null text is the empty password.
QString normalisedPassword(const QString& password);

} // namespace common
