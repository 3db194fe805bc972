#pragma once

namespace rt {
class WindowClasses;
}

namespace cash {

// w_qcysk, w_qcyhzh, w_qccpkc and their entry dialogs.
void registerOpeningBalanceWindows(rt::WindowClasses& classes);

} // namespace cash
