/*
 * Hands the window registry one factory for each document window and product picker, so that a
 * window is built anew when its class name is asked for.
 */
#include "register_assembly_windows.h"

#include "assembly_window.h"

#include "pickers/products/assembly/assembly_product_picker.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::assembly {

void registerAssemblyWindows(rt::WindowClasses& classes)
{
    // The lambda keeps the member's address and the window a reference to it, so the members must
    // outlive both.
    for (const AssemblyMember* member : {&members::split(), &members::assembly()})
        classes.add(QString::fromLatin1(member->className),
                    [member] { return std::make_unique<AssemblyWindow>(*member); });
    classes.add(QStringLiteral("w_sel_cpxx_cpcf"), [] { return std::make_unique<pickers::AssemblyProductPicker>("dw_2", false); });
    classes.add(QStringLiteral("w_sel_cpxx_cpcf_1"), [] { return std::make_unique<pickers::AssemblyProductPicker>("dw_4", true); });
}

} // namespace documents::assembly
