#include "register_assembly_windows.h"

#include "assembly_window.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::assembly {

void registerAssemblyWindows(rt::WindowClasses& classes)
{
    for (const AssemblyMember* member : {&members::split(), &members::assembly()})
        classes.add(QString::fromLatin1(member->className),
                    [member] { return std::make_unique<AssemblyWindow>(*member); });
}

} // namespace documents::assembly
