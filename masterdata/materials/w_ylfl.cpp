/*
 * Supplies the settings for a category grid and leaves its behaviour to MaterialGridWindow.
 */
#include "w_ylfl.h"

namespace masterdata {

w_ylfl::w_ylfl()
    : MaterialGridWindow({QStringLiteral("原料分类录入"), QStringLiteral("d_ylfl"), QString(),
                          QStringLiteral("原料分类信息"), true, QStringLiteral("fldm"), QString(), QString(), 30})
{
}

} // namespace masterdata
