#pragma once

#include "uo_toolbarutil.h"

#include <memory>

namespace chrome {

// Creates into `auo_toolbarutil` the tool-bar text service of the runtime version. False, and
// the variable keeps its object, when it already holds one. An unknown version creates nothing
// and still gives true: the caller tests the variable as well.
bool f_create_toolbarutil(std::unique_ptr<uo_toolbarutil>& auo_toolbarutil,
                          int runtimeMajorVersion = kWindowRuntimeMajorVersion);

} // namespace chrome
