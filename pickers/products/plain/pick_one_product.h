#pragma once

#include <QString>

namespace pickers {

// Opens w_sel_cpxx_1 and waits: the chosen product code without its surrounding blanks, or
// "-1" when the picker was cancelled (or could not open).
QString pickOneProduct();

} // namespace pickers
