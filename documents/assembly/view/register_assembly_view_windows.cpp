/*
 * Registers one read-only view class for each of the two members, under the member's own view
 * class name.
 */
#include "register_assembly_view_windows.h"

#include "assembly_view.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::assembly {

void registerAssemblyViewWindows(rt::WindowClasses& classes)
{
    // The factories run after this loop has ended, so each captures its pointer by value; the
    // members are function-local statics and stay valid for the views that keep a reference to
    // them.
    for (const AssemblyMember* member : {&members::split(), &members::assembly()})
        classes.add(QString::fromLatin1(member->viewClassName),
                    [member] { return std::make_unique<AssemblyView>(*member); });
}

} // namespace documents::assembly
