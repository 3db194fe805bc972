#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace documents::quotation {

// w_bjd_v, on the computer's clock or on `clock`.
void registerQuotationView(rt::WindowClasses& classes);
void registerQuotationView(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace documents::quotation
