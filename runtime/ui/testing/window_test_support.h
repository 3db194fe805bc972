#pragma once

#include <Qt>

#include <functional>

class QWidget;

namespace rt::testing {

// Runs what is queued: posted events, queued calls, and the deletion of closed windows.
void processEvents();

// Closes every open window without asking closequery, and deletes them: the clean slate
// between tests.
void closeAllWindows();

// Types `key` as a keyboard does: pressed in the control that has the focus and released in
// the one that has it then. QTest::keyClick releases the key only in the control it pressed it
// in, and not at all when the press deleted that control (a cell's editor that Tab leaves), so
// the key would stay held for whatever the program asks of the keyboard later.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Another window made active over the shown and active `window`, `window` hidden first when
// `hidden`; then `window` shown and made active again, as a task that shows windows of its own
// leaves it; `meanwhile`, when given, runs while the other window is active. The other window
// is opened over `window`, as its child, when `openedOver`. False when either window did not
// become active.
bool anotherWindowActiveMeanwhile(QWidget& window, bool hidden, const std::function<void()>& meanwhile = {},
                                  bool openedOver = false);

} // namespace rt::testing
