#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace pickers {

// The document pick lists (w_sel_ysd, w_sel_xsd, w_sel_ckdb …) and the item picker w_sel_ylxx.
// The start date of the lists with date search counts back from `clock`'s today; the clock
// must outlive the registration (the program passes the system clock).
void registerDocumentPickers(rt::WindowClasses& classes);
void registerDocumentPickers(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace pickers
