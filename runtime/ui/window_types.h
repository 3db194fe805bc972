#pragma once

namespace rt {

// Main: stands on its own. Popup: modeless over the window that opened it, closes with it.
// Response: modal, the opener waits in its open call until it closes. Child: drawn inside the
// client area of the window that opened it. Frame: the MDI frame that holds sheets.
enum class WindowKind { Main, Popup, Response, Child, Frame };

enum class WindowState { Normal, Minimized, Maximized };

// How a sheet takes its place in the frame: at its own position and size, filling the sheet
// area, or cascaded with the other sheets.
enum class SheetArrangement { Original, Layered, Cascaded };

// The size types the resize event reports.
enum SizeType : unsigned long { SizeRestored = 0, SizeMinimized = 1, SizeMaximized = 2 };

} // namespace rt
