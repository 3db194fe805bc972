#pragma once

// Positions and sizes in the system's scripts and definitions are layout units, not pixels.
// One rule maps them everywhere: horizontally 7 pixels are 32 units, vertically 1 pixel is 4 units.
namespace rt::units {

constexpr int xToPixels(int units) { return (units * 7 + (units >= 0 ? 16 : -16)) / 32; }
constexpr int yToPixels(int units) { return (units + (units >= 0 ? 2 : -2)) / 4; }
constexpr int xFromPixels(int pixels) { return (pixels * 32 + (pixels >= 0 ? 3 : -3)) / 7; }
constexpr int yFromPixels(int pixels) { return pixels * 4; }

} // namespace rt::units
