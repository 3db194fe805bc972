#pragma once

#include "stand_in_document.h"

#include <span>

namespace rt {
class WindowClasses;
}

namespace test {

// One stand-in per document window that opens a product picker.
std::span<const StandInSpec> standInDocuments();
void registerStandInDocuments(rt::WindowClasses& classes);

} // namespace test
