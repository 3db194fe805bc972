#pragma once

namespace rt {
class WindowClasses;
}

namespace documents::purchase {

// The purchase receipt view w_ysd_v: the read-only document view on the purchase lists,
// printing through the common preview w_preview.
void registerPurchaseView(rt::WindowClasses& classes);

} // namespace documents::purchase
