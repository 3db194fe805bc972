#pragma once

class QFrame;

namespace rt::widgets {

// The border styles of the system's controls.
enum class ControlBorder { None, Box, ShadowBox, Lowered, Raised };

void applyBorder(QFrame& control, ControlBorder border);

} // namespace rt::widgets
