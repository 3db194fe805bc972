#pragma once

#include "dialog_request.h"

#include <QString>
#include <QStringList>

namespace rt {

// Shows a modal message and returns the number of the button pressed, 1 to 3 by position
// (OK 1; Yes 1, No 2, Cancel 3; Retry 1, Cancel 2). A default button outside the buttons
// shown becomes the first. No icon shows as Information.
int messageBox(const QString& title, const QString& text,
               MessageIcon icon = MessageIcon::Information,
               MessageButtons buttons = MessageButtons::OK,
               int defaultButton = 1);

// How many message boxes were asked for so far: whoever runs a handler can tell whether it
// told the operator something.
quint64 messagesShown();

// The captions of the buttons in their order: 确定, 取消, 是, 否, 重试.
QStringList messageButtonCaptions(MessageButtons buttons);

// Sounds the system bell; may be silent.
void beep();

} // namespace rt
