#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// The bytes a typed password is hashed as: the UTF-8 form of its normalised text. The crypt
// library reads its key up to the first NUL, so a text holding a NUL is written as 0xFF
// (a byte UTF-8 never holds) followed by the hex digits of its UTF-8 form: the whole text
// counts, and no other password's key is the same. Any other text keeps the key earlier
// versions hashed, so stored hashes stay valid.
QByteArray passwordKey(const QString& typed);

} // namespace common
