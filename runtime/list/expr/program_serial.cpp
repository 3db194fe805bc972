/*
 * Counts up atomically from 1, so threads never share a number.
 */
#include "program_serial.h"

#include <atomic>

namespace rt::expr {

std::uint64_t nextProgramSerial()
{
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

} // namespace rt::expr
