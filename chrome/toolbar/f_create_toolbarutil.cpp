/*
 * Chooses the text service class by major version and gives the caller ownership through the
 * unique_ptr.
 */
#include "f_create_toolbarutil.h"

#include "uo_toolbarutil_versions.h"

namespace chrome {

bool f_create_toolbarutil(std::unique_ptr<uo_toolbarutil>& auo_toolbarutil, int runtimeMajorVersion)
{
    // Checked before the switch, so a repeated call cannot destroy a service that is already in
    // use.
    if (auo_toolbarutil)
        return false;
    switch (runtimeMajorVersion) {
    case 6: auo_toolbarutil = std::make_unique<uo_toolbarutil6>(); break;
    case 7: auo_toolbarutil = std::make_unique<uo_toolbarutil7>(); break;
    case 8: auo_toolbarutil = std::make_unique<uo_toolbarutil8>(); break;
    case 9: auo_toolbarutil = std::make_unique<uo_toolbarutil9>(); break;
    default: break;
    }
    return true;
}

} // namespace chrome
