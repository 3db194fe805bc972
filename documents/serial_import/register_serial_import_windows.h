#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::serial_import {

// The six serial import dialogs w_sjdr_*, one per calling document.
void registerSerialImportWindows(rt::WindowClasses& classes);

} // namespace documents::serial_import
