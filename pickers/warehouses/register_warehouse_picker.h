#pragma once

namespace rt {
class WindowClasses;
}

namespace pickers {

// The warehouse picker w_sel_ckxx.
void registerWarehousePicker(rt::WindowClasses& classes);

} // namespace pickers
