#pragma once

#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QString>

// Registers the window class under the name (once; later calls find it registered) and opens
// it as the scripts do; null when it did not open.
template <class W>
W* openWindow(const QString& className)
{
    rt::windowClasses().add<W>(className);
    if (rt::open(className) != 1)
        return nullptr;
    return rt::findWindow<W>(className);
}
