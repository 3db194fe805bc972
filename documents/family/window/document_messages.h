#pragma once

#include <QString>

namespace documents {

// The message boxes of the document windows.

// A check or a notice: title "提示", information icon, OK.
void notice(const QString& text);
// A refusal for want of a right: title "提示", the stop sign when `stopSign`, else as a notice.
void refusal(const QString& text, bool stopSign);
// The outcome of a save or a delete: title "请注意:", information icon, OK.
void outcome(const QString& text);
// What a save that met a row another program changed or deleted tells about document `number`.
QString changedElsewhere(const QString& number);
// A question with Yes and No (and Cancel when `withCancel`): 1 Yes, 2 No, 3 Cancel.
int ask(const QString& title, const QString& text, bool withCancel);

} // namespace documents
