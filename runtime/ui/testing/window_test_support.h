#pragma once

class QWidget;

namespace rt::testing {

// Runs what is queued: posted events, queued calls, and the deletion of closed windows.
void processEvents();

// Closes every open window without asking closequery, and deletes them: the clean slate
// between tests.
void closeAllWindows();

// Another window made active over the shown and active `window`, `window` hidden first when
// `hidden`; then `window` shown and made active again, as a task that shows windows of its own
// leaves it. False when either window did not become active.
bool anotherWindowActiveMeanwhile(QWidget& window, bool hidden);

} // namespace rt::testing
