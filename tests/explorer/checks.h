#pragma once

#include "window_targets.h"

#include <QString>
#include <QStringList>

class QWindow;

namespace explorer {

class Exploration;

// Digits where the cursor lands: "7" typed into the field that has the focus, then read back.
// The field shows just "7" where it held a selected text or nothing; "7" added to an old text,
// or the key lost, is a finding. `settleFor` lets a late editor arrive before the reading.
// The key goes to the focus control, or through the window system to `window` when given.
void typeSevenAndCheck(Exploration& exploration, const QString& when, int settleFor = 0, QWindow* window = nullptr);

// Where the cursor stands in the explored window and what that field holds: the same before
// and after a key that did not move it.
QString cursorStop(Exploration& exploration);

// Typed text before a button: `text` typed into `place` (not left) before `press` is still in
// the field, or stored, or the window said something about it (a box) before it went on; a
// window that closed without a word dropped it when the place was a list's editable cell.
// A command that cancels (取消, the window's cancel button) may close the window and drop it;
// a choice made in a picker it opened may replace the field's text (`before` it was typed into)
// with the value chosen.
struct TypedText {
    Place place;
    bool editableList = false;
    QString text;
    QString before;
};
void checkTypedKept(Exploration& exploration, const TypedText& typed, const QString& press, bool boxShown,
                    bool cancels = false, const QStringList* chosen = nullptr);

// Whether `step` pressed the window's save and the window reported it as done: a box that
// says so, and none that tells a refusal or a failure.
bool savedAsDone(const QString& step, const QStringList& boxesShown);

// No document header was left without its lines beyond those in `allowed` (the fixture's, and
// those a save reported as done wrote so): a header the program wrote otherwise is half a
// document, its lines refused or failed.
void checkNothingHalfWritten(Exploration& exploration, const QStringList& allowed);

} // namespace explorer
