#pragma once

#include <QString>

namespace rt::text {

// A number typed in an input method's full-width mode, in the characters it stands for: the
// digits "０"–"９", the point "．" and the minus "－" become 0–9, "." and "-"; every other
// character stays as it is.
QString numberInHalfWidth(const QString& text);

} // namespace rt::text
