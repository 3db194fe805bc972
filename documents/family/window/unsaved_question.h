#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace rt::list {
class ListControl;
}

namespace documents {

// The lists of a window an operator may be typing into.
using TypedLists = std::vector<rt::list::ListControl*>;

// Takes the text still being typed into each of `lists`, as a click on a button takes it when
// the list loses the focus: a command given by its access key or by the window leaves the
// editor open. A refused text is told and gives way to the value the row keeps.
void takePendingText(const TypedLists& lists);

enum class SaveQuestion {
    Plain,        // 提示: "当前记录已修改,是否保存?", Yes and No
    WithCancel,   // 保存数据？: "数据已被修改，是否保存?", Yes, No and Cancel
};

// The question a command asks before it replaces the document on screen or closes the window.
// The text still being typed into `lists` is taken first, so that no command asks without it
// and nothing typed is dropped unasked; then, where `unsaved()` holds, `question` is asked.
// 0 when nothing was asked, else the answer: 1 Yes, 2 No, 3 Cancel.
int askToSave(const TypedLists& lists, const std::function<bool()>& unsaved, SaveQuestion question);

} // namespace documents
