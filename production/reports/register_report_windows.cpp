/*
 * Ties two window class names to factories, so that each call of a factory builds a new window of
 * that class.
 */
#include "register_report_windows.h"

#include "w_cpflhz.h"
#include "w_report_scbb.h"

#include "ui/window_classes.h"

#include <memory>

namespace production {

void registerReportWindows(rt::WindowClasses& classes)
{
    classes.add(QStringLiteral("w_report_scbb"), [] { return std::make_unique<w_report_scbb>(); });
    classes.add(QStringLiteral("w_cpflhz"), [] { return std::make_unique<w_cpflhz>(); });
}

} // namespace production
