#pragma once

#include <QString>

namespace masterdata {

// Whether a code belongs to the own company: 1 when its first character is the company code
// ugsdm, in either letter case; otherwise the operator is told the company code and the
// result is 0.
int f_checkdm(const QString& dm);

} // namespace masterdata
