#pragma once

namespace rt::widgets {

// The environment query of the system, answered for this platform. The screen size it
// also gives is rt::screenSizeInUnits (ui/screen.h).
enum class OsFamily { Plain, Nt };

// Fixed answers: the program runs as on a current system of the NT family. The
// version word has the major version in its low byte and the minor in the next
// (6.01), past the old versions for which start-up registers a data source.
constexpr OsFamily osFamily() { return OsFamily::Nt; }
constexpr long osVersionWord() { return 0x0106; }

} // namespace rt::widgets
