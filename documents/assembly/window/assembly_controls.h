#pragma once

namespace rt {
class Window;
}

namespace documents::assembly {

struct AssemblyMember;

// The nineteen controls of the split and assembly windows and of their views, as designed:
// the command buttons, the header dw_1 with its frame, the product lines dw_2 and the parts
// lines dw_4 with their frames and line buttons, the hidden payment form dw_3, the hidden
// print button cb_7 and the disabled query button cb_8. No list sorts on a click.
void buildAssemblyControls(rt::Window& window, const AssemblyMember& member);

} // namespace documents::assembly
