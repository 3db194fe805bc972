#pragma once

class QWidget;

namespace common {

// How the auto-resizing window treats a control of its own: a list control is recorded and
// rescaled, a line is recorded from its end points, the other input and display controls
// are recorded only; anything else (a bar, a frame drawn by hand) keeps its tag.
enum class AutosizeKind { List, Line, Recorded, PassedOver };

AutosizeKind autosizeKindOf(const QWidget* control);

} // namespace common
