#pragma once

namespace rt {
class WindowClasses;
}

namespace production {

// w_report_scbb, the production report printing.
void registerReportWindows(rt::WindowClasses& classes);

} // namespace production
