#pragma once

#include <QString>

namespace masterdata {

// Has the database compute the weighted-average prices of month ny ("yyyymm") for the
// operator's company (p_getyldj, every argument bound) under the notice "计算中.......", then
// commits. True when the procedure and the commit succeeded; a failure is rolled back.
bool f_getyldj(const QString& ny);

} // namespace masterdata
