#pragma once

class QComboBox;
class QKeyEvent;

namespace rt::widgets {

// The wheel and Tab in a drop-down, as the desktop's drop-downs take them. The wheel over a
// closed box leaves its choice and the cursor alone and scrolls what lies under it. Tab and Shift+Tab in the
// open list take the row shown, as Enter does, and move on as from the closed box, so that the
// keys after them reach the next field. Call it once the box has the list view it keeps.
void takeWheelAndTabAsTheDesktopDoes(QComboBox& box);

// Tab or Shift+Tab pressed without Ctrl, Alt or Meta: a move out of the box.
bool isPlainTab(const QKeyEvent& key);

} // namespace rt::widgets
