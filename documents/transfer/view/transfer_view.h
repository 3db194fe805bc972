#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::transfer {

// Registers w_ckdb_pl_v, the read-only view of one stored transfer opened by its number.
void registerTransferView(rt::WindowClasses& classes);

} // namespace documents::transfer
