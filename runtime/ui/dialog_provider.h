#pragma once

#include "dialog_request.h"

namespace rt {

// Shows the modal dialogs of the program. Production uses the Qt dialogs; a test installs its own
// provider with ScopedDialogProvider and answers every dialog without showing anything.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual DialogReply ask(const DialogRequest& request) = 0;
    virtual void beep() = 0;
};

// The provider in force: the innermost ScopedDialogProvider alive, otherwise the Qt dialogs.
DialogProvider& dialogProvider();

// Installs `provider` for its own lifetime; scopes nest and restore what was there before.
class ScopedDialogProvider {
public:
    explicit ScopedDialogProvider(DialogProvider& provider);
    ~ScopedDialogProvider();
    ScopedDialogProvider(const ScopedDialogProvider&) = delete;
    ScopedDialogProvider& operator=(const ScopedDialogProvider&) = delete;

private:
    DialogProvider* m_previous;
};

} // namespace rt
