#pragma once

namespace rt::widgets {

// The environment query of the system, answered for this platform.
struct ScreenSize {
    int width = -1;
    int height = -1;

    bool isKnown() const { return width >= 0 && height >= 0; }
};

// The primary screen in pixels, or -1 × -1 when there is no screen.
ScreenSize screenSizeInPixels();
// The same converted to layout units by the one rule; -1 × -1 when there is none.
ScreenSize screenSizeInUnits();

enum class OsFamily { Plain, Nt };

// Fixed answers: the program runs as on a current system of the NT family. The
// version word has the major version in its low byte and the minor in the next
// (6.01), past the old versions for which start-up registers a data source.
constexpr OsFamily osFamily() { return OsFamily::Nt; }
constexpr long osVersionWord() { return 0x0106; }

} // namespace rt::widgets
