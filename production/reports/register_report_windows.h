#pragma once

namespace rt {
class WindowClasses;
}

namespace production {

// w_report_scbb, the production report printing, and w_cpflhz, the class summary by warehouse.
void registerReportWindows(rt::WindowClasses& classes);

} // namespace production
