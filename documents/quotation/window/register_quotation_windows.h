#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::quotation {

// w_bjd, on the computer's clock or on `clock`.
void registerQuotationWindows(rt::WindowClasses& classes);
void registerQuotationWindows(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::quotation
