/*
 * Registers a factory for each import dialog under its class name.
 */
#include "register_serial_import_windows.h"

#include "serial_import_dialog.h"
#include "serial_import_member.h"

#include "ui/window_classes.h"

#include <memory>

namespace documents::serial_import {

void registerSerialImportWindows(rt::WindowClasses& classes)
{
    // The factory keeps a reference to its member, which stays valid because the members lie in a
    // constant array of static storage.
    for (const SerialImportMember& member : serialImportMembers())
        classes.add(QString::fromLatin1(member.className),
                    [&member] { return std::make_unique<SerialImportDialog>(member); });
}

} // namespace documents::serial_import
