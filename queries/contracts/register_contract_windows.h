/*
 * Declares the single call that registers the contract windows.
 */
#pragma once

namespace rt {
class WindowClasses;
}

namespace queries {

void registerContractWindows(rt::WindowClasses& classes);

} // namespace queries
