#pragma once

#include <QString>

namespace app {

// Rows per printed document page, from the key "printrow" of section "server" of the
// settings file: 4 when the file, the key or a whole number is missing; a number below 1
// or above 70 becomes 1 or 70, so no layout divides by zero or overflows its page.
int printRowSetting(const QString& settingsFile);

} // namespace app
