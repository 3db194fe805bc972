#pragma once

#include "dialog_provider.h"

namespace rt {

// The dialogs an operator sees: QMessageBox with the system's captions, QFileDialog for files
// and folders. Each is modal over the active window.
class QtDialogProvider : public DialogProvider {
public:
    DialogReply ask(const DialogRequest& request) override;
    void beep() override;

private:
    static DialogReply showMessage(const DialogRequest& request);
    static DialogReply showFileDialog(const DialogRequest& request);
    static DialogReply showFolderDialog(const DialogRequest& request);
};

} // namespace rt
