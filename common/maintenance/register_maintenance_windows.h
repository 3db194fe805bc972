#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

// The maintenance windows: users and rights, password, log, backup, data initialisation.
void registerMaintenanceWindows(rt::WindowClasses& classes);

} // namespace common
