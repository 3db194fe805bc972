#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::transfer {

// Registers the warehouse transfer w_ckdb_pl.
void registerTransferWindows(rt::WindowClasses& classes);
void registerTransferWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::transfer
