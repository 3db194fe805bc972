#pragma once

#include "ui/dialog_provider.h"

#include <QString>
#include <Qt>
#include <QStringList>

#include <functional>

class QWidget;

namespace test {

// What a test under the window manager (kestrava_wm_test) needs: there, activation and focus
// change when the window manager says so, some time after the program asked.

// Shows the window of `widget`, asks for its activation and waits until the window manager
// gives it; false when it does not within half a minute (a busy machine may take seconds).
bool showActive(QWidget& widget);

// Lets the window manager's answers arrive and be handled: the focus after a window closed,
// the activation of the window below it (waited for while a window shows, however long a busy
// machine makes it take).
void settle(int milliseconds = 400);

// Runs `act` on the next modal window (a message box, a dialog, a picker) once it is shown and
// active, from inside its modal loop; the code that opened it goes on when `act` closes it.
// Returns at once; the wait ends unused after `timeoutMs`.
void whenModalActive(std::function<void(QWidget& modal)> act, int timeoutMs = 30000);

// Presses `key` in the control that has the focus in the next modal window once it is active:
// Enter on a message box presses its default button.
void pressInNextModal(int key);

// Presses `key` in the control that has the focus and releases it in the one that has it then,
// if any: a message the key shows may leave no control with the focus until the window
// manager gives it back. False when no control has the focus to press it in.
bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types `text` key by key into whatever control has the focus now (QApplication::focusWidget),
// Chinese characters as an input method hands them over. False when no control has it.
bool typeIntoFocus(const QString& text);

// While it lives, every message box is shown for real over the active window, and closed by
// Enter pressed in it once the window manager has made it active, as an operator reads it and
// goes on; its text is kept. A file dialog is cancelled.
class MessagesClosedByEnter : public rt::DialogProvider {
public:
    MessagesClosedByEnter();
    rt::DialogReply ask(const rt::DialogRequest& request) override;
    void beep() override {}

    // The texts shown since the last call, joined by "|".
    QString said();

private:
    rt::ScopedDialogProvider m_scope;
    QStringList m_texts;
};

// How a control reads in a failure message: its class, object name and its parents' names.
QString describeWidget(const QWidget* widget);

} // namespace test
