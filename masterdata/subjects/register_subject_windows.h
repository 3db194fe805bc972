#pragma once

namespace rt {
class WindowClasses;
}

namespace masterdata {

// The expense subjects windows and the subject entry dialog.
void registerSubjectWindows(rt::WindowClasses& classes);

} // namespace masterdata
