/*
 * Registers one picker type under two class names; the factories differ only in the list name and
 * the flag they hand to the constructor, and each call makes a new picker.
 */
#include "register_assembly_pickers.h"

#include "assembly_product_picker.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::assembly {

void registerAssemblyPickers(rt::WindowClasses& classes)
{
    classes.add(QStringLiteral("w_sel_cpxx_cpcf"), [] { return std::make_unique<AssemblyProductPicker>("dw_2", false); });
    classes.add(QStringLiteral("w_sel_cpxx_cpcf_1"), [] { return std::make_unique<AssemblyProductPicker>("dw_4", true); });
}

} // namespace documents::assembly
