#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::transfer {

// Registers w_ckdb_pl_v, the read-only view of one stored transfer opened by its number.
void registerTransferView(rt::WindowClasses& classes);
void registerTransferView(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::transfer
