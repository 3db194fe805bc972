#pragma once

#include <functional>

class QWidget;

namespace rt::testing {

// Runs what is queued: posted events, queued calls, and the deletion of closed windows.
void processEvents();

// Closes every open window without asking closequery, and deletes them: the clean slate
// between tests.
void closeAllWindows();

// Another window made active over the shown and active `window`, `window` hidden first when
// `hidden`; then `window` shown and made active again, as a task that shows windows of its own
// leaves it; `meanwhile`, when given, runs while the other window is active. The other window
// is opened over `window`, as its child, when `openedOver`. False when either window did not
// become active.
bool anotherWindowActiveMeanwhile(QWidget& window, bool hidden, const std::function<void()>& meanwhile = {},
                                  bool openedOver = false);

} // namespace rt::testing
