#pragma once

#include <QString>

namespace rt {

enum class MessageIcon { None, Information, Question, Exclamation, StopSign };

enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };

enum class DialogKind { Message, FileOpen, FileSave, FolderBrowse };

// What one modal dialog of the program is asked to show. Fields its kind does not use stay empty.
struct DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString title;
    QString text;               // message text exactly as given, CR/LF included
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::OK;
    int defaultButton = 1;      // 1-based position among the buttons
    QString extension;          // file dialogs: default extension without the dot ("TXT")
    QString filter;             // file dialogs: "description,pattern,..." as the scripts write it
    QString initialFolder;      // file and folder dialogs; empty = the current folder
};

// A message answers with the number of the button pressed (1..3 by position). A file or folder
// dialog answers 1 with the full path chosen, 0 when cancelled, -1 when it could not be shown.
struct DialogReply {
    int result = 0;
    QString path;
};

} // namespace rt
