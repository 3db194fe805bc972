#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// The quick-copy dialog w_ksfz.
void registerQuickCopy(rt::WindowClasses& classes);

} // namespace pickers
