/*
 * Declares the registration step, with WindowClasses forward-declared to spare includers its
 * header.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace common {

void registerExportWindows(rt::WindowClasses& classes);

} // namespace common
