#pragma once

#include <QString>

namespace documents::serial_import {

// A serial of the file holding a character that shows nothing (below 0x20, a NUL or a tab
// among them, or DEL) is told, "手机串号:" + the serial with each such character as "?" +
// "含有不可见字符,请检查", and true given: the import leaves it, as a serial the operator skips.
bool toldHidingCharacters(const QString& serial);

} // namespace documents::serial_import
