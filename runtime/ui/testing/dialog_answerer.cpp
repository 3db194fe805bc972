/*
 * Stands in for the operator in tests: ask() records the request, then replies from the queue,
 * from the callback, or with a test failure and a default. The answer methods append to one queue
 * shared by message boxes and file dialogs, each entry marked with the kind it is for, so the
 * order between the two kinds is checked as well. The destructor reports what is left in the
 * queue.
 */
#include "dialog_answerer.h"

#include "ui/message_box.h"

#include <gtest/gtest.h>

namespace rt::testing {

namespace {

const char* kindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::FileOpen: return "file-open dialog";
    case DialogKind::FileSave: return "file-save dialog";
    case DialogKind::FolderBrowse: return "folder dialog";
    }
    return "dialog";
}

} // namespace

QString describe(const DialogRequest& request)
{
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(QString::fromLatin1(kindName(request.kind)), request.title, request.text);
}

DialogAnswerer::DialogAnswerer()
    : m_scope(*this)
{
}

DialogAnswerer::~DialogAnswerer()
{
    // A message answer is named by its button, another by its path, which is empty for a cancel or
    // a failure.
    for (const Answer& answer : m_answers)
        ADD_FAILURE() << "an answer was queued for a dialog that never came: "
                      << (answer.forMessage ? "button " + std::to_string(answer.reply.result)
                                            : "path \"" + answer.reply.path.toStdString() + "\"");
}

DialogAnswerer& DialogAnswerer::answer(int button)
{
    m_answers.push_back({true, {button, {}}});
    return *this;
}

DialogAnswerer& DialogAnswerer::answerPath(const QString& path)
{
    // Result 1 goes with a chosen path, 0 with a cancel and -1 with a dialog that cannot be shown.
    m_answers.push_back({false, {1, path}});
    return *this;
}

DialogAnswerer& DialogAnswerer::answerCancel()
{
    m_answers.push_back({false, {0, {}}});
    return *this;
}

DialogAnswerer& DialogAnswerer::answerFailure()
{
    m_answers.push_back({false, {-1, {}}});
    return *this;
}

std::vector<DialogRequest> DialogAnswerer::messages() const
{
    std::vector<DialogRequest> result;
    for (const DialogRequest& request : m_requests)
        if (request.kind == DialogKind::Message)
            result.push_back(request);
    return result;
}

QStringList DialogAnswerer::messageTexts() const
{
    QStringList texts;
    for (const DialogRequest& request : messages())
        texts << request.text;
    return texts;
}

DialogReply DialogAnswerer::ask(const DialogRequest& request)
{
    m_requests.push_back(request);
    const bool isMessage = request.kind == DialogKind::Message;
    // Comes before the queue, so an acknowledged message does not use up the answer meant for a
    // later question.
    if (isMessage && m_acknowledgeOk && request.buttons == MessageButtons::OK)
        return {1, {}};
    if (!m_answers.empty()) {
        // A copy, since pop_front() destroys the queued entry before the reply is returned.
        const Answer answer = m_answers.front();
        if (answer.forMessage != isMessage) {
            ADD_FAILURE() << "the next queued answer is for a " << (answer.forMessage ? "message box" : "file or folder dialog")
                          << ", but the program asked: " << describe(request).toStdString();
            // The answer stays queued: a later dialog of its kind may take it, else the destructor
            // reports it too.
            return unanswered(request);
        }
        m_answers.pop_front();
        const int buttons = int(messageButtonCaptions(request.buttons).size());
        // With two captions buttons 1 and 2 pass and 3 fails the test, yet the reply is returned
        // as it was queued.
        if (isMessage && (answer.reply.result < 1 || answer.reply.result > buttons))
            ADD_FAILURE() << "button " << answer.reply.result << " does not exist in " << describe(request).toStdString();
        return answer.reply;
    }
    if (m_callback)
        return m_callback(request);
    ADD_FAILURE() << "no answer was ready for " << describe(request).toStdString();
    return unanswered(request);
}

DialogReply DialogAnswerer::unanswered(const DialogRequest& request) const
{
    if (request.kind == DialogKind::Message)
        return {request.defaultButton, {}};
    return {0, {}};
}

} // namespace rt::testing
