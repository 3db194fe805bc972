#pragma once

#include "window_types.h"

#include <QString>

#include <any>

namespace rt {

class FrameWindow;
class Window;

// The script-level window calls. Inside a window's own code, call them qualified (rt::close(this)):
// the window's events of the same names would hide them.

// Opens the window class by name. An open window of the class is brought to the front and its
// open event is not run again. A response window returns once it has closed; read what it handed
// back from rt::message(). The window opened finds no parameter that an earlier open or return
// left in the message object. 1 on success; -1 and one line on standard error for an unknown
// class.
int open(const QString& className);

// The same, first putting the parameter into the message object: a text into stringParm, a
// number into doubleParm, anything else (a record, a pointer to a control) into powerObjectParm.
// The window opened finds that parameter and no leftover in the other two fields.
int openWithParm(const QString& className, const QString& parm);
int openWithParm(const QString& className, const char* parm);
int openWithParm(const QString& className, double parm);
int openWithParm(const QString& className, std::any parm);

// Opens the class as a sheet of `frame` (Layered: filling the sheet area).
int openSheet(const QString& className, FrameWindow& frame,
              SheetArrangement arrangement = SheetArrangement::Layered);

// Closes the window after its closequery (and that of the windows opened over it) agreed.
// 1 closed, 0 kept open by a closequery, -1 not open.
int close(Window* window);

// Closes the window as close does and, when it closes, hands `value` back through the message
// object (text → stringParm, number → doubleParm, anything else → powerObjectParm).
int closeWithReturn(Window* window, const QString& value);
int closeWithReturn(Window* window, const char* value);
int closeWithReturn(Window* window, double value);
int closeWithReturn(Window* window, std::any value);

bool isValid(const QString& className);
// The open window of the class, or null.
Window* findWindow(const QString& className);

template <class W>
W* findWindow(const QString& className)
{
    return dynamic_cast<W*>(findWindow(className));
}

// Lets the program handle pending events (paint, input, timers) in the middle of a long loop.
void yield();

// Paints an open, visible window at once, for a window that stands over work that runs
// without the event loop (the splash over the start-up): waits a moment for the window
// system to show it, then paints it, handling no input of the operator meanwhile.
void paintNow(Window* window);

} // namespace rt
