/*
 * Reads the setting anew at each call and clamps it: a stored 0 gives 1, 200 gives 70.
 */
#include "print_row_setting.h"

#include "settings/profile.h"

#include <algorithm>

namespace app {

int printRowSetting(const QString& settingsFile)
{
    constexpr int kDefault = 4;
    constexpr int kFewest = 1;
    constexpr int kMost = 70;
    const int rows = rt::profileInt(settingsFile, QStringLiteral("server"), QStringLiteral("printrow"), kDefault);
    return std::clamp(rows, kFewest, kMost);
}

} // namespace app
