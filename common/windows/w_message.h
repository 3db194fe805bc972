#pragma once

#include "ui/window.h"

#include <QPointer>

namespace rt::widgets {
class StaticText;
}

namespace common {

// The notice shown while long work runs: one text, handed as the string parameter, on a
// light-blue panel. The caller closes it by name when the work is done. It never takes the
// activation from the window behind it; while it is shown, the key the operator presses, in
// whatever window has the keyboard, is the notice's: it closes the notice and goes no further.
// A box opened over it keeps its own keys.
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
    // The modal window that stood when the notice opened, whose keys are the notice's.
    QPointer<QWidget> m_modalAtOpening;
};

} // namespace common
