#pragma once

#include <cstdint>

namespace rt::expr {

// A number no other compiled program of this process has, so that cached aggregate
// results of one expression are never taken for another's.
std::uint64_t nextProgramSerial();

} // namespace rt::expr
