#pragma once

#include "ui/window.h"

#include <QEvent>
#include <QPointer>

namespace rt::widgets {
class StaticText;
}

namespace common {

// The notice shown while long work runs: one text, handed as the string parameter, on a
// light-blue panel. The caller closes it by name when the work is done. It never takes the
// activation from the window behind it; while it is shown, the key the operator presses, in
// whatever window has the keyboard, is the notice's: it closes the notice and goes no further.
// A modal dialog opened while it shows (the work's message) stands in front of it and takes its
// own keys: the notice steps out of sight until the dialog is answered, and is then there again
// for its caller to close.
class w_message : public rt::Window {
    Q_OBJECT
public:
    w_message();

    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;

protected:
    long open() override;
    long close() override;
    long key(int key, Qt::KeyboardModifiers modifiers) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `window` is a modal dialog opened over the notice, not the one it was shown over.
    bool isDialogOver(const QWidget* window) const;
    void followDialog(QWidget* window, QEvent::Type shownOrHidden);

    QPointer<QWidget> m_modalBehind;   // the modal window the work runs in, if any
    QPointer<QWidget> m_dialogOver;    // the dialog the notice stepped aside for
};

} // namespace common
