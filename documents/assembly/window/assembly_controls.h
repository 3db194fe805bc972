#pragma once

#include <array>

namespace common {
class uo_dwsort;
}
namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
}

namespace documents::assembly {

struct AssemblyMember;

struct AssemblyLists {
    common::uo_dwsort* dw_1;
    common::uo_dwsort* dw_2;
    rt::list::ListControl* dw_3;
    common::uo_dwsort* dw_4;

    // Header, product lines, parts lines and the payment form.
    std::array<rt::list::ListControl*, 4> all() const;
};

// The split and assembly windows and their views as designed: the member's title, the size,
// frame and colour, and the nineteen controls: the command buttons, the header dw_1 with its
// frame, the product lines dw_2 and the parts lines dw_4 with their frames and line buttons,
// the hidden payment form dw_3, the hidden print button cb_7 and the disabled query button
// cb_8. No list sorts on a click.
AssemblyLists buildAssemblyWindow(rt::Window& window, const AssemblyMember& member);

// Whether a line may be added under the number the header holds (its pending text taken
// first); a blank number is told ("[单据号码#]不能为空") and the focus goes to the header.
bool numberAllowsNewLine(common::uo_dwsort& header);

} // namespace documents::assembly
