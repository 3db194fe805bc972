#pragma once

#include "definition_library.h"

namespace rt::list {

// The list definitions the program carries as resources (:/lists), with the program's
// global functions (rt::expr::programFunctions) for their expressions. Windows load their
// lists from here.
DefinitionLibrary& programDefinitions();

} // namespace rt::list
