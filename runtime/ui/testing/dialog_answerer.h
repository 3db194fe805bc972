#pragma once

#include "ui/dialog_provider.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace rt::testing {

// Answers every dialog of the program while it lives (RAII), instead of showing it: message
// boxes from a queue of button numbers, file and folder dialogs from a queue of paths, or from
// a callback when the queue is empty. Records every dialog in order, so a test can assert the
// exact title, text, icon, buttons and default of each message.
//
// A dialog with no answer ready fails the test (it is recorded and answered with its default:
// the default button, or cancel), and so do answers still queued when the answerer goes away.
class DialogAnswerer : public DialogProvider {
public:
    using Callback = std::function<DialogReply(const DialogRequest&)>;

    DialogAnswerer();
    ~DialogAnswerer() override;

    // The button (1..3) the next message box is answered with.
    DialogAnswerer& answer(int button);
    // The path the next file or folder dialog chooses; relative paths are taken from the
    // current folder.
    DialogAnswerer& answerPath(const QString& path);
    // The next file or folder dialog is cancelled.
    DialogAnswerer& answerCancel();
    // The next file or folder dialog cannot be shown (result -1).
    DialogAnswerer& answerFailure();
    // Answers whatever finds the queue empty.
    void answerWith(Callback callback) { m_callback = std::move(callback); }
    // Messages with an OK button only are answered 1 and leave the queue to the questions
    // (they are still recorded).
    void acknowledgeOkMessages(bool acknowledge = true) { m_acknowledgeOk = acknowledge; }

    // Every dialog asked for, in order.
    const std::vector<DialogRequest>& requests() const { return m_requests; }
    // The message boxes among them.
    std::vector<DialogRequest> messages() const;
    // The texts of the message boxes, in order: the quick way to assert what a window said.
    QStringList messageTexts() const;
    int beeps() const { return m_beeps; }
    int pendingAnswers() const { return int(m_answers.size()); }

    DialogReply ask(const DialogRequest& request) override;
    void beep() override { ++m_beeps; }

private:
    struct Answer {
        bool forMessage;
        DialogReply reply;
    };
    DialogReply unanswered(const DialogRequest& request) const;

    ScopedDialogProvider m_scope;
    std::deque<Answer> m_answers;
    Callback m_callback;
    bool m_acknowledgeOk = false;
    std::vector<DialogRequest> m_requests;
    int m_beeps = 0;
};

// How a dialog reads in a failure message: its kind, title and text.
QString describe(const DialogRequest& request);

} // namespace rt::testing
