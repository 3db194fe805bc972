#pragma once

#include "ui/dialog_provider.h"

#include <QString>
#include <QStringList>

namespace explorer {

// Answers every message box and file dialog of the program while it lives, as an operator who
// turns every offer down: 取消 where the box has it, else 否, else 确定; a file or folder dialog
// is cancelled. Each box is written to the step log and kept until the next step reads them.
class BoxAnswers : public rt::DialogProvider {
public:
    BoxAnswers();

    rt::DialogReply ask(const rt::DialogRequest& request) override;
    void beep() override {}

    // The boxes shown since the last call, as "title: text → answer", and whether any of them
    // was a question turned down (取消 or 否).
    QStringList takeShown();
    bool refusedSinceTaken() const { return m_refused; }
    const QStringList& shownSinceTaken() const { return m_shown; }
    // Every message text shown in this process.
    const QStringList& allTexts() const { return m_allTexts; }

    // The button the rule above presses among `buttons`, 1-based, and its caption.
    static int answerFor(rt::MessageButtons buttons);

private:
    rt::ScopedDialogProvider m_scope;
    QStringList m_shown;
    QStringList m_allTexts;
    bool m_refused = false;
};

} // namespace explorer
