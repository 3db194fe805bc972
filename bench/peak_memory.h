#pragma once

#include <QStringList>

#include <cstddef>
#include <optional>

namespace bench {

// The resident memory of this process, from /proc/self/status: now (VmRSS) and its
// high-water mark (VmHWM), in bytes; 0 where the system does not tell.
std::size_t residentBytes();
std::size_t peakResidentBytes();

// Starts the high-water mark anew from the memory resident now, so that a later peak is
// the peak of what follows; false where the system does not allow it (the mark then
// keeps the start-up's peak).
bool restartPeakResident();

// Runs this program again with `arguments`, waits for it and reads the one number it
// prints on its standard output: a side measured in a process of its own.
std::optional<double> numberFromOwnProcess(const QStringList& arguments);

} // namespace bench
