#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace explorer {

// The operator's keys and clicks, delivered through the application as the system delivers
// them (QTest's events through QApplication::notify, so shortcuts, access keys and the focus on
// a press take part), each followed by the event loop.

// Lets what the last event queued run: posted events, timers due soon, deferred deletions.
void settle();
// Lets only what is already queued run, once: no time for timers to come due.
void settleOnce();

// A key pressed in the control that has the focus (the active window when none has it) and
// released in the one that has it then.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types `text` key by key (ASCII) into whatever has the focus, without settling between keys.
void typeText(const QString& text);
// A left click at `at` in `widget` (its middle when `at` is null).
void click(QWidget* widget, QPoint at = {});
// A left double-click at `at` in `widget`.
void doubleClick(QWidget* widget, QPoint at = {});
// The close box of the top-level window or the sheet that `widget` stands in.
void pressCloseBox(QWidget* widget);

// The widget that takes keys now: the focus widget, else the active window.
QWidget* keyTarget();

} // namespace explorer
